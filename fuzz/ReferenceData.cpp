/*
 * Reads the three data formats from memory into fixed-size tables and answers lookups by name. The
 * readers share the Bytes cursor, which moves only forward and yields nothing at the end, so
 * truncated input gives short or empty fields instead of an error. Rune names have to be read
 * before runewords, because a runeword stores rune indexes found by name. Records the input does
 * not reach keep their defaults and count as invalid.
 */
#include "ReferenceData.h"

namespace reference {

namespace {

constexpr char kCR = '\r';

// The file as a stream of bytes; reading past the end gives nothing.
class Bytes {
public:
    explicit Bytes(std::string_view bytes) : m_bytes(bytes) {}

    bool Next(char& ch) {
        if (m_pos >= m_bytes.size())
            return false;
        ch = m_bytes[m_pos++];
        return true;
    }
    void Skip() {
        char ignored = 0;
        Next(ignored);
    }
    [[nodiscard]] bool AtEnd() const { return m_pos >= m_bytes.size(); }

    // Up to a CR, whose next byte is dropped, or to the end of the file.
    std::string Line() {
        // Only a CR ends the line, and the byte after it is dropped whatever it is; a lone LF
        // stays in the text.
        std::string text;
        char ch = 0;
        while (Next(ch)) {
            if (ch == kCR) {
                Skip();
                break;
            }
            text += ch;
        }
        return text;
    }

private:
    std::string_view m_bytes;
    size_t m_pos = 0;
};

template <typename Records, typename Name>
int FindFirst(const Records& records, std::string_view name, Name nameOf) {
    for (size_t i = 0; i < records.size(); ++i) {
        if (nameOf(records[i]) == name)
            return static_cast<int>(i);
    }
    return -1;
}

// Lines joined by CR LF up to a blank line or the end of the file.
std::string Description(Bytes& in) {
    // A line break is added only once a further byte is known to follow, so a final CR LF leaves
    // no trace. "a", CR LF, "b", CR LF, CR LF gives "a", CR LF, "b", with the cursor at the next
    // record.
    std::string text;
    char ch = 0;
    while (in.Next(ch)) {
        if (ch != kCR) {
            text += ch;
            continue;
        }
        in.Skip();
        if (!in.Next(ch))
            break;
        if (ch == kCR) {
            in.Skip();
            break;
        }
        text += "\r\n";
        text += ch;
    }
    return text;
}

} // namespace

int Data::FindRune(std::string_view name) const {
    return FindFirst(runes, name, [](const std::string& rune) { return rune; });
}

int Data::FindRuneword(std::string_view name) const {
    return FindFirst(words, name, [](const Runeword& word) { return word.name; });
}

int Data::FindItemType(std::string_view name) const {
    return FindFirst(items, name, [](const ItemType& item) { return item.name; });
}

const ItemType* Data::ValidItemType(std::string_view name) const {
    const int index = FindItemType(name);
    if (index < 0 || !items[static_cast<size_t>(index)].IsValid())
        return nullptr;
    return &items[static_cast<size_t>(index)];
}

std::string Data::RuneOrder(int word) const {
    std::string order;
    const Runeword& w = words[static_cast<size_t>(word)];
    // The first -1 ends the order, so runes stored after an unknown one are left out.
    for (int slot = 0; slot < kSlots && w.runes[static_cast<size_t>(slot)] != -1; ++slot) {
        if (slot > 0)
            order += ' ';
        order += runes[static_cast<size_t>(w.runes[static_cast<size_t>(slot)])];
    }
    return order;
}

void ReadRuneNames(Data& data, std::string_view bytes) {
    Bytes in(bytes);
    for (std::string& rune : data.runes)
        rune = in.Line();
}

void ReadRunewords(Data& data, std::string_view bytes) {
    Bytes in(bytes);
    for (Runeword& word : data.words) {
        word.name = in.Line();
        word.items = in.Line();
        const std::string runes = in.Line();
        size_t pos = 0;
        // For "Ral Tir" the first pass takes bytes 0 to 2 and sets pos to 4, and the second takes
        // the rest. Names past the sixth are ignored, an unknown name stores -1, and a trailing
        // space causes a lookup of the empty name.
        for (int& slot : word.runes) {
            const size_t space = runes.find(' ', pos);
            const size_t end = space == std::string::npos ? runes.size() : space;
            slot = data.FindRune(std::string_view(runes).substr(pos, end - pos));
            if (space == std::string::npos)
                break;
            pos = space + 1;
        }
        word.description = Description(in);
        // Going on at the end would look up an empty rune line for the remaining records and could
        // put the index of an unnamed rune in their first slot.
        if (in.AtEnd())
            break;
    }
}

void ReadItemTypes(Data& data, std::string_view bytes) {
    Bytes in(bytes);
    int group = 1;
    size_t k = 0;
    char first = 0;
    while (k < data.items.size() && in.Next(first)) {
        // A star line moves on to the next group without using up a record; the two skips drop its
        // line end.
        if (first == '*') {
            ++group;
            in.Skip();
            in.Skip();
            continue;
        }
        ItemType& item = data.items[k++];
        item.group = group;
        // In group 1 the first byte belongs to the name. In later groups it is the rune limit:
        // "4Axe" gives limit 4 and name "Axe", and a first byte that is no digit gives limit 0 and
        // is still consumed.
        if (group == 1) {
            item.maxRunes = -1;
            item.name = first + in.Line();
        } else {
            item.maxRunes = first >= '0' && first <= '9' ? first - '0' : 0;
            item.name = in.Line();
        }
    }
}

} // namespace reference
