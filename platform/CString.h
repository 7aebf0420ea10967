#pragma once

#include <compare>
#include <memory>
#include <string>
#include <string_view>

// An 8-bit string held by value. It keeps every byte as given (NUL and 0xFF included) and
// compares byte for byte: no locale, no case folding, no trimming. Copies share the bytes until
// one of them changes, so that a text as long as its file is held once however many records,
// rows and windows hold it.
class CString {
public:
    CString() = default;
    CString(const char* psz) : CString(std::string(psz ? psz : "")) {}
    CString(const char* p, int nLength) : CString(std::string(p, nLength > 0 ? nLength : 0)) {}
    CString(std::string s)
        : m_pText(s.empty() ? nullptr : std::make_shared<std::string>(std::move(s))) {}
    CString(std::string_view s) : CString(std::string(s)) {}

    [[nodiscard]] int GetLength() const { return static_cast<int>(str().size()); }
    // The length the text can grow to without being moved.
    [[nodiscard]] size_t GetAllocLength() const { return str().capacity(); }
    [[nodiscard]] bool IsEmpty() const { return str().empty(); }
    [[nodiscard]] const char* GetString() const { return str().c_str(); }
    [[nodiscard]] const std::string& str() const { return m_pText ? *m_pText : NoText(); }
    [[nodiscard]] char GetAt(int nIndex) const { return str().at(static_cast<size_t>(nIndex)); }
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

    void Empty() { m_pText.reset(); }
    void Preallocate(int nLength) { Own().reserve(nLength > 0 ? nLength : 0); }
    // Gives back the room beyond the length that growing in runs may have left.
    void FreeExtra() {
        if (m_pText && m_pText.use_count() == 1)
            m_pText->shrink_to_fit();
    }

    // Appends nLength bytes as they are, NUL bytes included.
    CString& Append(const char* p, int nLength) {
        if (p && nLength > 0) {
            std::string& text = Own();
            const auto nAdded = static_cast<size_t>(nLength);
            // A long run gets room for exactly what the text then holds, a long text an eighth
            // more: doubling would leave as much again unused, and a text may be as long as its
            // file.
            const size_t nNeeded = text.size() + nAdded;
            if (nNeeded > text.capacity() && nNeeded >= kLongRun)
                GrowTo(text, nAdded >= kLongRun ? nNeeded : nNeeded + text.size() / 8);
            text.append(p, nAdded);
        }
        return *this;
    }

    CString& operator+=(char ch) {
        std::string& text = Own();
        // A long text grows by an eighth, not by doubling: its next run may need no more.
        if (text.size() == text.capacity() && text.size() >= kLongRun)
            GrowTo(text, text.size() + text.size() / 8);
        text.push_back(ch);
        return *this;
    }
    CString& operator+=(const CString& other) {
        if (!other.IsEmpty()) {
            // Read before this one changes: other may be this, or share its bytes.
            const std::shared_ptr<std::string> pKeep = other.m_pText;
            Own() += *pKeep;
        }
        return *this;
    }
    CString& operator+=(const char* psz) {
        if (psz && *psz)
            Own() += psz;
        return *this;
    }

    friend CString operator+(CString lhs, const CString& rhs) { return lhs += rhs; }
    friend CString operator+(CString lhs, const char* rhs) { return lhs += rhs; }
    friend CString operator+(const char* lhs, const CString& rhs) { return CString(lhs) += rhs; }

    friend bool operator==(const CString& a, const CString& b) {
        return a.m_pText == b.m_pText || a.str() == b.str();
    }
    friend bool operator==(const CString& a, const char* b) { return a.str() == (b ? b : ""); }
    friend std::strong_ordering operator<=>(const CString& a, const CString& b) {
        // Byte order; spelt out because not every standard library has <=> on strings yet.
        const int nOrder = a.str().compare(b.str());
        return nOrder < 0
                   ? std::strong_ordering::less
                   : (nOrder > 0 ? std::strong_ordering::greater : std::strong_ordering::equal);
    }

private:
    static constexpr size_t kLongRun = size_t{64} * 1024;

    // Exactly this much room: a reserve would round it up to twice the old.
    static void GrowTo(std::string& text, size_t nRoom) {
        std::string grown;
        grown.reserve(nRoom);
        grown += text;
        text.swap(grown);
    }

    static const std::string& NoText() {
        static const std::string kNone;
        return kNone;
    }
    // The bytes to change, this string's own: shared ones are copied first.
    std::string& Own() {
        if (!m_pText)
            m_pText = std::make_shared<std::string>();
        else if (m_pText.use_count() > 1)
            m_pText = std::make_shared<std::string>(*m_pText);
        return *m_pText;
    }

    std::shared_ptr<std::string> m_pText; // null for the empty string
};
