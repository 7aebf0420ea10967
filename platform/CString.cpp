/*
 * Makes, grows, shares and frees the blocks of long texts, and searches, cuts and compares texts
 * of either kind. A function that changes bytes first checks that they are inline or in a block no
 * other string holds, with enough room. Otherwise it fills a new block before releasing the old
 * one, so a failed allocation leaves the text as it was.
 */
#include "CString.h"

#include <algorithm>
#include <new>
#include <stdexcept>

namespace {

// A negative start becomes 0 and one past the end becomes the end, as substr throws beyond the
// size.
size_t ClampStart(int nStart, size_t size) {
    if (nStart < 0)
        return 0;
    return std::min(static_cast<size_t>(nStart), size);
}

char FoldAscii(char ch) {
    return (ch >= 'A' && ch <= 'Z') ? static_cast<char>(ch - 'A' + 'a') : ch;
}

int Sign(int n) {
    return (n > 0) - (n < 0);
}

} // namespace

CString::Block* CString::NewBlock(size_t nCapacity) {
    if (nCapacity > kMaxLength)
        throw std::length_error("CString: text too long");
    // One allocation holds the header, the bytes and the closing NUL; the count starts at 1 for
    // the string that asked.
    void* pMemory = ::operator new(sizeof(Block) + nCapacity + 1);
    return new (pMemory) Block{1, nCapacity};
}

void CString::FreeBlock(Block* pBlock) noexcept {
    ::operator delete(pBlock);
}

// Releases nothing the object held before, so it is only for an object without a block, as in a
// constructor.
void CString::AssignLong(const char* p, size_t nSize) {
    Block* pBlock = NewBlock(nSize);
    std::memcpy(pBlock->Bytes(), p, nSize);
    SetLong(pBlock, 0, nSize);
}

void CString::AppendGrowing(const char* p, size_t nAdded) {
    const size_t nSize = Size();
    if (nAdded > kMaxLength - nSize)
        throw std::length_error("CString: text too long");
    const size_t nNeeded = nSize + nAdded;
    // The bytes may be this string's own: a block they lie in is given back only once they are
    // copied.
    // A long run gets room for exactly what the text then holds, a long text an eighth more:
    // doubling would leave as much again unused, and a text may be as long as its file. A short
    // one doubles its own room, as the standard string does; a shared block's room is not its
    // own, so a copy made to change doubles its length.
    size_t nCapacity = 0;
    // For example, 80,000 bytes and 8 more get room for 80,008 + 10,000 = 90,008; 10 inline bytes
    // and 10 more get 30, twice the object's 15.
    if (nNeeded >= kLongRun)
        nCapacity = nAdded >= kLongRun ? nNeeded : nNeeded + nSize / 8;
    else if (IsLong() && !IsAlone())
        nCapacity = std::max(nNeeded, 2 * nSize);
    else
        nCapacity = std::max(nNeeded, 2 * GetAllocLength());
    nCapacity = std::min(nCapacity, kMaxLength);
    Block* pGrown = NewBlock(nCapacity);
    std::memcpy(pGrown->Bytes(), Data(), nSize);
    std::memcpy(pGrown->Bytes() + nSize, p, nAdded);
    Release();
    SetLong(pGrown, 0, nNeeded);
}

// nKept may exceed neither the present length nor nCapacity, and nSize must fit nCapacity, since
// the closing NUL goes to byte nSize. Bytes from nKept to nSize stay unset.
void CString::Reallocate(size_t nCapacity, size_t nKept, size_t nSize) {
    Block* pBlock = NewBlock(nCapacity);
    std::memcpy(pBlock->Bytes(), Data(), nKept);
    Release();
    SetLong(pBlock, 0, nSize);
}

void CString::Preallocate(int nLength) {
    const size_t nRoom = nLength > 0 ? static_cast<size_t>(nLength) : 0;
    const size_t nSize = Size();
    if (!IsLong()) {
        if (nRoom > kInlineLength)
            Reallocate(nRoom, nSize, nSize);
        return;
    }
    // A shared text gets bytes of its own, as changing it would.
    if (!IsAlone() || LongRoom() < nRoom)
        Reallocate(std::max(nRoom, nSize), nSize, nSize);
}

void CString::FreeExtra() {
    if (!IsLong() || !IsAlone())
        return;
    const size_t nSize = Size();
    if (nSize <= kInlineLength) {
        Block* pBlock = GetBlock();
        // This overwrites the block's address in the object, so pBlock has to be read first.
        std::memmove(m_raw, LongBytes(), nSize);
        SetInlineSize(nSize);
        FreeBlock(pBlock);
    } else if (GetBlock()->nCapacity > nSize) {
        Reallocate(nSize, nSize, nSize);
    }
}

char* CString::GetBufferSetLength(int nLength) {
    const size_t nSize = nLength > 0 ? static_cast<size_t>(nLength) : 0;
    const bool bOwnRoom = IsLong() ? IsAlone() && LongRoom() >= nSize : nSize <= kInlineLength;
    if (!bOwnRoom) {
        Reallocate(nSize, std::min(Size(), nSize), nSize);
        return LongBytes();
    }
    if (IsLong()) {
        SetLongSize(nSize);
        return LongBytes();
    }
    SetInlineSize(nSize);
    return reinterpret_cast<char*>(m_raw);
}

CString CString::ShareRun(size_t nFirst, size_t nCount) {
    const size_t nSize = Size();
    // In a text of 100 bytes, 30 from 20 can share, with the NUL put at byte 50; 80 from 20 leave
    // no byte after them to give up, so they are copied.
    if (nFirst >= nSize || nCount >= nSize - nFirst)
        return {str().substr(std::min(nFirst, nSize), nCount)};
    if (nCount <= kInlineLength || !IsLong() || Offset() + nFirst > kMaxOffset)
        return {std::string_view(Data() + nFirst, nCount)};
    CString run;
    // The run's destructor takes this count off again. Until then this string is not alone in the
    // block, so an append to it moves to a new one.
    ++GetBlock()->nRefs;
    run.SetLong(GetBlock(), Offset() + nFirst, nCount);
    return run;
}

char CString::GetAt(int nIndex) const {
    if (nIndex < 0 || static_cast<size_t>(nIndex) >= Size())
        throw std::out_of_range("CString::GetAt: index out of range");
    return Data()[nIndex];
}

int CString::Find(char ch, int nStart) const {
    const std::string_view text = str();
    const size_t pos = text.find(ch, ClampStart(nStart, text.size()));
    return pos == std::string_view::npos ? -1 : static_cast<int>(pos);
}

int CString::Find(std::string_view sub, int nStart) const {
    // Without this test, clamping would let an empty sub match at the end for a start beyond it.
    if (nStart > GetLength())
        return -1;
    const std::string_view text = str();
    const size_t pos = text.find(sub, ClampStart(nStart, text.size()));
    return pos == std::string_view::npos ? -1 : static_cast<int>(pos);
}

CString CString::Mid(int nFirst) const {
    return Mid(nFirst, GetLength());
}

CString CString::Mid(int nFirst, int nCount) const {
    const std::string_view text = str();
    const size_t first = ClampStart(nFirst, text.size());
    const size_t count = nCount > 0 ? static_cast<size_t>(nCount) : 0;
    // The whole text is shared, not copied.
    if (first == 0 && count >= text.size())
        return *this;
    return {text.substr(first, count)};
}

CString CString::Left(int nCount) const {
    return Mid(0, nCount);
}

CString CString::Right(int nCount) const {
    const int n = std::clamp(nCount, 0, GetLength());
    return Mid(GetLength() - n, n);
}

int CString::Compare(const CString& other) const {
    return Sign(str().compare(other.str()));
}

int CString::CompareNoCase(const CString& other) const {
    const std::string_view a = str();
    const std::string_view b = other.str();
    const auto [itA, itB] =
        std::mismatch(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return FoldAscii(x) == FoldAscii(y); });
    if (itA == a.end())
        return itB == b.end() ? 0 : -1;
    if (itB == b.end())
        return 1;
    // Unsigned, so that bytes from 0x80 up come after ASCII even where char is signed. Letters
    // compare as lower case, so '_' comes before 'A'.
    const auto x = static_cast<unsigned char>(FoldAscii(*itA));
    const auto y = static_cast<unsigned char>(FoldAscii(*itB));
    return x < y ? -1 : 1;
}
