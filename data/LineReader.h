#pragma once

#include "CFile.h"
#include "CString.h"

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

// Appends bytes to strText until a CR, whose following byte is dropped, or the end of the
// file. Every other byte, LF included, belongs to the line.
inline void AppendLine(CFile& file, CString& strText) {
    char ch = 0;
    while (ReadByte(file, ch)) {
        if (ch == CR) {
            SkipByte(file);
            return;
        }
        strText += ch;
    }
}

inline CString ReadLine(CFile& file) {
    CString strText;
    AppendLine(file, strText);
    return strText;
}

} // namespace DataFile
