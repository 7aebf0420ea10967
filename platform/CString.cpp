#include "CString.h"

#include <algorithm>

namespace {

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

int CString::Find(char ch, int nStart) const {
    const size_t pos = str().find(ch, ClampStart(nStart, str().size()));
    return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

int CString::Find(std::string_view sub, int nStart) const {
    if (nStart > GetLength())
        return -1;
    const size_t pos = str().find(sub, ClampStart(nStart, str().size()));
    return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

CString CString::Mid(int nFirst) const {
    return Mid(nFirst, GetLength());
}

CString CString::Mid(int nFirst, int nCount) const {
    const size_t first = ClampStart(nFirst, str().size());
    const size_t count = nCount > 0 ? static_cast<size_t>(nCount) : 0;
    return {str().substr(first, count)};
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
    const auto [a, b] =
        std::mismatch(str().begin(), str().end(), other.str().begin(), other.str().end(),
                      [](char x, char y) { return FoldAscii(x) == FoldAscii(y); });
    if (a == str().end())
        return b == other.str().end() ? 0 : -1;
    if (b == other.str().end())
        return 1;
    const auto x = static_cast<unsigned char>(FoldAscii(*a));
    const auto y = static_cast<unsigned char>(FoldAscii(*b));
    return x < y ? -1 : 1;
}
