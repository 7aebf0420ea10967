#pragma once

#include <compare>
#include <string>
#include <string_view>

// An 8-bit string held by value. It keeps every byte as given (NUL and 0xFF included) and
// compares byte for byte: no locale, no case folding, no trimming.
class CString {
public:
    CString() = default;
    CString(const char* psz) : m_str(psz ? psz : "") {}
    CString(const char* p, int nLength) : m_str(p, nLength > 0 ? nLength : 0) {}
    CString(std::string s) : m_str(std::move(s)) {}
    CString(std::string_view s) : m_str(s) {}

    [[nodiscard]] int GetLength() const { return static_cast<int>(m_str.size()); }
    // The length the text can grow to without being moved.
    [[nodiscard]] size_t GetAllocLength() const { return m_str.capacity(); }
    [[nodiscard]] bool IsEmpty() const { return m_str.empty(); }
    [[nodiscard]] const char* GetString() const { return m_str.c_str(); }
    [[nodiscard]] const std::string& str() const { return m_str; }
    [[nodiscard]] char GetAt(int nIndex) const { return m_str.at(static_cast<size_t>(nIndex)); }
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

    void Empty() { m_str.clear(); }
    void Preallocate(int nLength) { m_str.reserve(nLength > 0 ? nLength : 0); }
    // Gives back the room beyond the length that growing in runs may have left.
    void FreeExtra() { m_str.shrink_to_fit(); }

    // Appends nLength bytes as they are, NUL bytes included.
    CString& Append(const char* p, int nLength) {
        if (p && nLength > 0)
            m_str.append(p, static_cast<size_t>(nLength));
        return *this;
    }

    CString& operator+=(char ch) {
        m_str.push_back(ch);
        return *this;
    }
    CString& operator+=(const CString& other) {
        m_str += other.m_str;
        return *this;
    }
    CString& operator+=(const char* psz) {
        if (psz)
            m_str += psz;
        return *this;
    }

    friend CString operator+(CString lhs, const CString& rhs) { return lhs += rhs; }
    friend CString operator+(CString lhs, const char* rhs) { return lhs += rhs; }
    friend CString operator+(const char* lhs, const CString& rhs) { return CString(lhs) += rhs; }

    friend bool operator==(const CString& a, const CString& b) { return a.m_str == b.m_str; }
    friend bool operator==(const CString& a, const char* b) { return a.m_str == (b ? b : ""); }
    friend std::strong_ordering operator<=>(const CString& a, const CString& b) {
        // Byte order; spelt out because not every standard library has <=> on strings yet.
        const int nOrder = a.m_str.compare(b.m_str);
        return nOrder < 0
                   ? std::strong_ordering::less
                   : (nOrder > 0 ? std::strong_ordering::greater : std::strong_ordering::equal);
    }

private:
    std::string m_str;
};
