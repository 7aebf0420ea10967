#pragma once

#include "CFile.h"
#include "CString.h"
#include "RuneData.h"

#include <string_view>

// The byte rules shared by the three data-file readers.
namespace DataFile {

inline constexpr char CR = '\r';

// Reads one byte into ch; false at the end of the file.
inline bool ReadByte(CFile& file, char& ch) {
    return file.Read(&ch, 1) == 1;
}

// Takes one byte and drops it, whatever it is (the LF of a CR LF). Nothing at the end of file.
inline void SkipByte(CFile& file) {
    char ignored = 0;
    ReadByte(file, ignored);
}

// A long text may hold room its reading made for more (CFile::ReadUntil): room much larger than
// the text is given back, at the cost of one copy.
inline constexpr size_t kLongText = size_t{64} * 1024;

inline void FitLongText(CString& strText) {
    const auto nLength = static_cast<size_t>(strText.GetLength());
    const size_t nSpare = strText.GetAllocLength() - nLength;
    if (nSpare > kLongText && nSpare > nLength / 8)
        strText.FreeExtra();
}

// Appends bytes to strText until a CR, whose following byte is dropped, or the end of the
// file. Every other byte, LF included, belongs to the line.
inline void AppendLine(CFile& file, CString& strText) {
    if (file.ReadUntil(CR, strText))
        SkipByte(file);
    FitLongText(strText);
}

// Where the next line's CR lies among the bytes at hand, when the byte after it is at hand too;
// npos otherwise. Such a line is what AppendLine would take, found in one look.
inline size_t BufferedLineEnd(const CFile& file) {
    const std::string_view bytes = file.Buffered();
    const size_t nCR = bytes.find(CR);
    return nCR != std::string_view::npos && nCR + 1 < bytes.size() ? nCR : std::string_view::npos;
}

// The text of the next line when it and the byte after its CR are at hand, taking them; false,
// taking nothing, otherwise.
inline bool TakeBufferedLine(CFile& file, std::string_view& line) {
    const size_t nCR = BufferedLineEnd(file);
    if (nCR == std::string_view::npos)
        return false;
    line = file.Buffered().substr(0, nCR);
    file.TakeBuffered(nCR + 2);
    return true;
}

inline CString ReadLine(CFile& file) {
    if (const size_t nCR = BufferedLineEnd(file); nCR != std::string_view::npos) [[likely]]
        return file.TakeBufferedText(nCR, nCR + 2);
    CString strText;
    AppendLine(file, strText);
    return strText;
}

// Takes one line as ReadLine does but keeps none of it, for readers that only need to know where
// it lies; returns the length of its text.
inline ULONGLONG SkipLine(CFile& file) {
    const ULONGLONG nStart = file.GetPosition();
    if (!file.SkipUntil(CR))
        return file.GetPosition() - nStart;
    const ULONGLONG nLength = file.GetPosition() - 1 - nStart;
    SkipByte(file);
    return nLength;
}

// A line of the item-types file that starts with this byte ends a group.
inline constexpr char kGroupSeparator = '*';

// A weapon line's rune count: its first byte as a digit, 0 for any other byte.
inline int DigitValue(char ch) {
    return (ch >= '0' && ch <= '9') ? ch - '0' : 0;
}

struct ItemLine {
    CString strName;
    int nMaxRunes = ItemTypeInfo::kEmptyMaxRunes;
};

// A defence line is all name; in the weapon groups the first byte is the rune count and the name
// follows it.
inline bool FirstByteIsName(int nGroup) {
    return nGroup == kDefenceGroup;
}

inline int ItemLineMaxRunes(char chFirst, int nGroup) {
    return FirstByteIsName(nGroup) ? ItemTypeInfo::kDefenceMaxRunes : DigitValue(chFirst);
}

// The rest of an item line whose first byte has been read.
inline ItemLine ReadItemLine(CFile& file, char chFirst, int nGroup) {
    ItemLine line;
    line.nMaxRunes = ItemLineMaxRunes(chFirst, nGroup);
    if (FirstByteIsName(nGroup))
        line.strName += chFirst;
    AppendLine(file, line.strName);
    return line;
}

} // namespace DataFile
