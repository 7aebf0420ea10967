#include "LineReader.h"
#include "MessageBox.h"
#include "RuneData.h"
#include "RuneNameIndex.h"

#include <cstring>
#include <string_view>
#include <utility>

using namespace DataFile;

namespace {

// Opens a data file, or tells the user it could not be opened.
bool OpenDataFile(CFile& file, const CString& strPath) {
    if (file.Open(strPath, CFile::modeRead, nullptr))
        return true;
    const CString strText = "File not found: '" + strPath + "'";
    MessageBoxA(nullptr, strText.GetString(), "Error...", MB_ICONERROR);
    return false;
}

// The description when it and the bytes that end it are at hand, taken in one look; false,
// taking nothing, otherwise. The bytes are as in the file but for the byte after each line's CR,
// which is dropped and stands as LF.
bool TakeBufferedDescription(CFile& file, CString& strText) {
    const std::string_view bytes = file.Buffered();
    // The line ends so far: the CR of each, whose next byte is dropped and whose next but one
    // starts the next line, or is the CR of the blank line that ends the description.
    constexpr size_t kFewLines = 16;
    size_t lineEnds[kFewLines];
    size_t nLineEnds = 0;
    for (size_t nFrom = 0;;) {
        const size_t nCR = bytes.find(CR, nFrom);
        if (nCR == std::string_view::npos || nCR + 2 >= bytes.size() || nLineEnds == kFewLines)
            return false;
        if (bytes[nCR + 2] == CR) {
            // The blank line's CR and the byte after it are taken too.
            if (nCR + 3 >= bytes.size())
                return false;
            // The file's own buffer is changed where it lies and the text shares it; bytes that
            // are not the file's are copied first.
            char* pBuffer = file.BufferedToChange();
            char* pText = pBuffer ? pBuffer : strText.GetBufferSetLength(static_cast<int>(nCR));
            if (!pBuffer)
                std::memcpy(pText, bytes.data(), nCR);
            for (size_t i = 0; i < nLineEnds; ++i)
                pText[lineEnds[i] + 1] = '\n';
            if (pBuffer)
                strText = file.TakeBufferedText(nCR, nCR + 4);
            else
                file.TakeBuffered(nCR + 4);
            return true;
        }
        lineEnds[nLineEnds++] = nCR;
        nFrom = nCR + 2;
    }
}

// The description runs from the line after the rune line up to a blank line or the end of the
// file; its lines are joined by CR LF.
CString ReadDescription(CFile& file) {
    CString strFast;
    if (TakeBufferedDescription(file, strFast)) [[likely]]
        return strFast;
    // Room for a few lines at once, so that a long description grows in few steps.
    constexpr int kTypicalLength = 256;
    CString strText;
    strText.Preallocate(kTypicalLength);
    char ch = 0;
    for (;;) {
        if (!file.ReadUntil(CR, strText))
            break;
        SkipByte(file);
        if (!ReadByte(file, ch))
            break;
        if (ch == CR) {
            SkipByte(file);
            break;
        }
        strText += CR;
        strText += '\n';
        strText += ch;
    }
    FitLongText(strText);
    return strText;
}

} // namespace

BOOL CRuneData::LoadFile(const CString& strPath, void (CRuneData::*pfnRead)(CFile&)) {
    CFile file;
    if (!OpenDataFile(file, strPath))
        return FALSE;
    (this->*pfnRead)(file);
    file.Close();
    return TRUE;
}

BOOL CRuneData::LoadRuneNames(const CString& strPath) {
    return LoadFile(strPath, &CRuneData::ReadRuneNames);
}

BOOL CRuneData::LoadRunewords(const CString& strPath) {
    return LoadFile(strPath, &CRuneData::ReadRunewords);
}

BOOL CRuneData::LoadItemTypes(const CString& strPath) {
    return LoadFile(strPath, &CRuneData::ReadItemTypes);
}

void CRuneData::ReadRuneNames(CFile& file) {
    // No end-of-file test: past the end every line reads as empty, so every slot is assigned.
    for (int n = 0; n < m_nRuneCount; ++n)
        m_pRuneNames[n] = ReadLine(file);
}

void CRuneData::ReadRunewords(CFile& file) {
    const RuneNameIndex runes(m_pRuneNames.get(), m_nRuneCount);
    // The rune line is only looked through, where it lies or in one buffer for every record.
    CString strRunes;
    for (int k = 0; k < m_nRunewordCount; ++k) {
        RunewordInfo& rec = m_pRunewords[k];
        rec.strName = ReadLine(file);
        rec.strItems = ReadLine(file);

        // Space-separated rune names; an empty token (doubled or edge space) is looked up too.
        std::string_view line;
        if (!TakeBufferedLine(file, line)) {
            strRunes.Empty();
            AppendLine(file, strRunes);
            line = strRunes.str();
        }
        size_t nPos = 0;
        for (int& nSlot : rec.nRune) {
            const size_t nSpace = line.find(' ', nPos);
            nSlot = runes.Find(line.substr(nPos, nSpace - nPos));
            if (nSpace == std::string_view::npos)
                break;
            nPos = nSpace + 1;
        }

        rec.strDescription = ReadDescription(file);
        if (file.GetPosition() == file.GetLength())
            break;
    }
}

void CRuneData::ReadItemTypes(CFile& file) {
    int nGroup = kDefenceGroup;
    int k = 0;
    char ch = 0;
    while (k < m_nItemTypeCount) {
        if (!ReadByte(file, ch))
            break;
        if (ch == kGroupSeparator) {
            // A separator: only the two bytes after the '*' are skipped.
            ++nGroup;
            SkipByte(file);
            SkipByte(file);
            continue;
        }
        ItemTypeInfo& rec = m_pItemTypes[k];
        ItemLine line = ReadItemLine(file, ch, nGroup);
        rec.strName = std::move(line.strName);
        rec.nMaxRunes = line.nMaxRunes;
        rec.nGroup = nGroup;
        ++k;
    }
}
