#include "LineReader.h"
#include "MessageBox.h"
#include "RuneData.h"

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

// The description runs from the line after the rune line up to a blank line or the end of the
// file; its lines are joined by CR LF.
CString ReadDescription(CFile& file) {
    CString strText;
    char ch = 0;
    for (;;) {
        if (!ReadByte(file, ch))
            return strText;
        if (ch != CR) {
            strText += ch;
            continue;
        }
        SkipByte(file);
        if (!ReadByte(file, ch))
            return strText;
        if (ch == CR) {
            SkipByte(file);
            return strText;
        }
        strText += "\r\n";
        strText += ch;
    }
}

int DigitValue(char ch) {
    return (ch >= '0' && ch <= '9') ? ch - '0' : 0;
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
    for (int k = 0; k < m_nRunewordCount; ++k) {
        RunewordInfo& rec = m_pRunewords[k];
        rec.strName = ReadLine(file);
        rec.strItems = ReadLine(file);

        // Space-separated rune names; an empty token (doubled or edge space) is looked up too.
        const CString strRunes = ReadLine(file);
        int nPos = 0;
        for (int& nSlot : rec.nRune) {
            const int nSpace = strRunes.Find(' ', nPos);
            const CString strToken =
                nSpace < 0 ? strRunes.Mid(nPos) : strRunes.Mid(nPos, nSpace - nPos);
            nSlot = FindRune(strToken);
            if (nSpace < 0)
                break;
            nPos = nSpace + 1;
        }

        rec.strDescription = ReadDescription(file);
        if (file.GetPosition() == file.GetLength())
            break;
    }
}

void CRuneData::ReadItemTypes(CFile& file) {
    int nGroup = 1;
    int k = 0;
    char ch = 0;
    while (k < m_nItemTypeCount) {
        if (!ReadByte(file, ch))
            break;
        if (ch == '*') {
            // A separator: only the two bytes after the '*' are skipped.
            ++nGroup;
            SkipByte(file);
            SkipByte(file);
            continue;
        }
        ItemTypeInfo& rec = m_pItemTypes[k];
        CString strName;
        if (nGroup == 1) {
            rec.nMaxRunes = -1;
            strName += ch;
        } else {
            rec.nMaxRunes = DigitValue(ch);
        }
        AppendLine(file, strName);
        rec.strName = strName;
        rec.nGroup = nGroup;
        ++k;
    }
}
