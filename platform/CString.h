#pragma once

#include <compare>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

// An 8-bit string held by value. It keeps every byte as given (NUL and 0xFF included) and
// compares byte for byte: no locale, no case folding, no trimming.
//
// Sixteen bytes on every target. A text of up to kInlineLength bytes lives in the object itself,
// so names cost no allocation and a copy is a copy of the object. A longer one lives in one
// counted block that copies share until one of them changes, so that a text as long as its file
// is held once however many records, rows and windows hold it. The count is a plain one: the
// layer and everything it runs run on one thread.
class CString {
public:
    // The most bytes held in the object itself.
    static constexpr size_t kInlineLength = 15;

    CString() noexcept { SetEmpty(); }
    CString(const char* psz) : CString(std::string_view(psz ? psz : "")) {}
    CString(const char* p, int nLength)
        : CString(
              std::string_view(p ? p : "", p && nLength > 0 ? static_cast<size_t>(nLength) : 0)) {}
    CString(const std::string& s) : CString(std::string_view(s)) {}
    [[gnu::always_inline]] CString(std::string_view s) { Assign(s.data(), s.size()); }

    CString(const CString& other) noexcept {
        // The source's tag is read, not the copy's, so that the bytes go across in one move.
        if (other.IsLong())
            ++other.GetBlock()->nRefs;
        std::memcpy(m_raw, other.m_raw, sizeof m_raw);
    }
    CString(CString&& other) noexcept {
        std::memcpy(m_raw, other.m_raw, sizeof m_raw);
        other.SetEmpty();
    }
    CString& operator=(const CString& other) noexcept {
        if (this != &other) {
            if (other.IsLong())
                ++other.GetBlock()->nRefs;
            Release();
            std::memcpy(m_raw, other.m_raw, sizeof m_raw);
        }
        return *this;
    }
    CString& operator=(CString&& other) noexcept {
        if (this != &other) {
            Release();
            std::memcpy(m_raw, other.m_raw, sizeof m_raw);
            other.SetEmpty();
        }
        return *this;
    }
    ~CString() { Release(); }

    [[nodiscard]] int GetLength() const { return static_cast<int>(Size()); }
    // The length the text can grow to without being moved.
    [[nodiscard]] size_t GetAllocLength() const { return IsLong() ? LongRoom() : kInlineLength; }
    [[nodiscard]] bool IsEmpty() const { return Size() == 0; }
    // The bytes, always followed by a NUL that is not part of them.
    [[nodiscard]] const char* GetString() const { return Data(); }
    [[nodiscard]] std::string_view str() const { return {Data(), Size()}; }
    [[nodiscard]] char GetAt(int nIndex) const;
    [[nodiscard]] char operator[](int nIndex) const { return GetAt(nIndex); }

    // Index of the first match at or after nStart, or -1.
    [[nodiscard]] int Find(char ch, int nStart = 0) const;
    [[nodiscard]] int Find(std::string_view sub, int nStart = 0) const;

    // Substrings clamp their range to the string, as the platform's do.
    [[nodiscard]] CString Mid(int nFirst) const;
    [[nodiscard]] CString Mid(int nFirst, int nCount) const;
    [[nodiscard]] CString Left(int nCount) const;
    [[nodiscard]] CString Right(int nCount) const;

    // Byte order; ties and prefixes as std::string orders them.
    [[nodiscard]] int Compare(const CString& other) const;
    // ASCII letters folded, every other byte as it is.
    [[nodiscard]] int CompareNoCase(const CString& other) const;

    void Empty() noexcept {
        Release();
        SetEmpty();
    }
    // Room for nLength bytes in a block of this string's own.
    void Preallocate(int nLength);
    // Gives back the room beyond the length that growing in runs may have left.
    void FreeExtra();
    // Makes the text nLength bytes long in bytes of its own and returns them for the caller to
    // write: the bytes it had are kept up to the new length, any more are unset. Valid until the
    // string next changes.
    char* GetBufferSetLength(int nLength);

    // The nCount bytes at nFirst as a text, sharing this string's block rather than copying them
    // when they are long: for a reader taking texts from a buffer it fills. The byte after them
    // must lie in this string and becomes the NUL that ends them, so it is the caller's to give
    // up, and so are the bytes themselves: this string must not change them after.
    [[nodiscard]] CString ShareRun(size_t nFirst, size_t nCount);

    // Appends nLength bytes as they are, NUL bytes included. The bytes may be this string's own.
    [[gnu::always_inline]] CString& Append(const char* p, int nLength) {
        if (p && nLength > 0)
            AppendBytes(p, static_cast<size_t>(nLength));
        return *this;
    }

    [[gnu::always_inline]] CString& operator+=(char ch) {
        AppendBytes(&ch, 1);
        return *this;
    }
    [[gnu::always_inline]] CString& operator+=(const CString& other) {
        if (!other.IsEmpty())
            AppendBytes(other.Data(), other.Size());
        return *this;
    }
    [[gnu::always_inline]] CString& operator+=(const char* psz) {
        if (psz && *psz)
            AppendBytes(psz, std::strlen(psz));
        return *this;
    }

    friend CString operator+(CString lhs, const CString& rhs) { return lhs += rhs; }
    friend CString operator+(CString lhs, const char* rhs) { return lhs += rhs; }
    friend CString operator+(const char* lhs, const CString& rhs) { return CString(lhs) += rhs; }

    // Whether this is a copy of other, or other of this, and neither changed since: the same
    // text, known without reading it. A false answer says nothing.
    [[nodiscard]] bool IsCopyOf(const CString& other) const noexcept {
        std::uint64_t nA[2];
        std::uint64_t nB[2];
        std::memcpy(nA, m_raw, sizeof nA);
        std::memcpy(nB, other.m_raw, sizeof nB);
        return nA[0] == nB[0] && nA[1] == nB[1];
    }

    friend bool operator==(const CString& a, const CString& b) {
        const size_t nSize = a.Size();
        if (nSize != b.Size())
            return false;
        if (nSize == 0)
            return true;
        const char* pA = a.Data();
        const char* pB = b.Data();
        return pA == pB || std::memcmp(pA, pB, nSize) == 0;
    }
    friend bool operator==(const CString& a, const char* b) {
        return a.str() == std::string_view(b ? b : "");
    }
    friend std::strong_ordering operator<=>(const CString& a, const CString& b) {
        // Byte order; spelt out because not every standard library has <=> on strings yet.
        const int nOrder = a.str().compare(b.str());
        return nOrder < 0
                   ? std::strong_ordering::less
                   : (nOrder > 0 ? std::strong_ordering::greater : std::strong_ordering::equal);
    }

private:
    // The bytes of long texts, with room for nCapacity of them and a NUL after. A text may start
    // further in (ShareRun); a NUL follows every text in it.
    struct Block {
        size_t nRefs;
        size_t nCapacity;
        [[nodiscard]] char* Bytes() { return reinterpret_cast<char*>(this + 1); }
    };

    // The object's bytes. Inline: the text from byte 0, then a NUL, and in the last byte the room
    // left (kInlineLength - length), which is itself the NUL of a full text. Long: the block's
    // address from byte 0, the length in bytes kSizeAt.., where the text starts in the block in
    // the three bytes from kOffsetAt, and kLongTag in the last byte.
    static constexpr size_t kTagAt = 15;
    static constexpr size_t kSizeAt = 8;
    static constexpr size_t kOffsetAt = 12;
    static constexpr size_t kMaxOffset = 0xFFFFFF;
    static constexpr unsigned char kLongTag = 0x80;
    static constexpr size_t kLongRun = size_t{64} * 1024;
    static constexpr size_t kMaxLength = 0x7FFFFFFF; // lengths are ints

    [[nodiscard]] bool IsLong() const { return (m_raw[kTagAt] & kLongTag) != 0; }
    [[nodiscard]] Block* GetBlock() const {
        std::uintptr_t nAddress = 0;
        std::memcpy(&nAddress, m_raw, sizeof nAddress);
        return reinterpret_cast<Block*>(nAddress);
    }
    [[nodiscard]] size_t Offset() const {
        return m_raw[kOffsetAt] | (size_t{m_raw[kOffsetAt + 1]} << 8) |
               (size_t{m_raw[kOffsetAt + 2]} << 16);
    }
    [[nodiscard]] size_t Size() const {
        if (!IsLong())
            return kInlineLength - m_raw[kTagAt];
        std::uint32_t nSize = 0;
        std::memcpy(&nSize, m_raw + kSizeAt, sizeof nSize);
        return nSize;
    }
    // A long text's bytes.
    [[nodiscard]] char* LongBytes() const { return GetBlock()->Bytes() + Offset(); }
    [[nodiscard]] const char* Data() const {
        return IsLong() ? LongBytes() : reinterpret_cast<const char*>(m_raw);
    }
    // Whether a long text may change its bytes in place, up to how many.
    [[nodiscard]] bool IsAlone() const { return GetBlock()->nRefs == 1; }
    [[nodiscard]] size_t LongRoom() const { return GetBlock()->nCapacity - Offset(); }

    void SetEmpty() noexcept {
        m_raw[0] = 0;
        m_raw[kTagAt] = kInlineLength;
    }
    void SetInlineSize(size_t nSize) {
        m_raw[nSize] = 0;
        m_raw[kTagAt] = static_cast<unsigned char>(kInlineLength - nSize);
    }
    void SetLong(Block* pBlock, size_t nOffset, size_t nSize) {
        const auto nAddress = reinterpret_cast<std::uintptr_t>(pBlock);
        std::memcpy(m_raw, &nAddress, sizeof nAddress);
        m_raw[kOffsetAt] = static_cast<unsigned char>(nOffset);
        m_raw[kOffsetAt + 1] = static_cast<unsigned char>(nOffset >> 8);
        m_raw[kOffsetAt + 2] = static_cast<unsigned char>(nOffset >> 16);
        m_raw[kTagAt] = kLongTag;
        SetLongSize(nSize);
    }
    void SetLongSize(size_t nSize) {
        const auto n32 = static_cast<std::uint32_t>(nSize);
        std::memcpy(m_raw + kSizeAt, &n32, sizeof n32);
        LongBytes()[nSize] = '\0';
    }
    void Release() noexcept {
        if (IsLong()) {
            Block* pBlock = GetBlock();
            if (--pBlock->nRefs == 0)
                FreeBlock(pBlock);
        }
    }

    static Block* NewBlock(size_t nCapacity);
    static void FreeBlock(Block* pBlock) noexcept;
    // Texts that need no new block are made and grown here, calling nothing that can throw: the
    // common case costs no call, and the page's code no trip through its script (a call that may
    // throw goes through it).
    [[gnu::always_inline]] void Assign(const char* p, size_t nSize) {
        if (nSize > kInlineLength) {
            AssignLong(p, nSize);
            return;
        }
        if (nSize > 0)
            std::memcpy(m_raw, p, nSize);
        SetInlineSize(nSize);
    }
    void AssignLong(const char* p, size_t nSize);
    [[gnu::always_inline]] void AppendBytes(const char* p, size_t nAdded) {
        // The bytes may be this string's own: they lie before the end, where the new ones go.
        const size_t nSize = Size();
        if (!IsLong()) {
            // An inline text is never longer than kInlineLength; said so for the compilers that
            // check the object's bounds after inlining this.
            if (nSize <= kInlineLength && nAdded <= kInlineLength - nSize) {
                std::memmove(m_raw + nSize, p, nAdded);
                SetInlineSize(nSize + nAdded);
                return;
            }
        } else if (nAdded <= LongRoom() - nSize && IsAlone()) {
            std::memmove(LongBytes() + nSize, p, nAdded);
            SetLongSize(nSize + nAdded);
            return;
        }
        AppendGrowing(p, nAdded);
    }
    // Appends the bytes in a new block, as AppendBytes does when its room is too small or not
    // its own.
    void AppendGrowing(const char* p, size_t nAdded);
    // Moves the first nKept bytes into a block of its own with room for nCapacity bytes, and
    // makes the text nSize bytes long.
    void Reallocate(size_t nCapacity, size_t nKept, size_t nSize);

    alignas(8) unsigned char m_raw[16];
};

static_assert(sizeof(CString) == 16);
