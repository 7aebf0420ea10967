#pragma once

#include "CFile.h"
#include "CString.h"
#include "Types.h"

#include <memory>

// One runeword as read from the runewords file.
struct RunewordInfo {
    static constexpr int kMaxRunes = 6;

    CString strName;
    // Rune indices in placing order; -1 marks an empty slot and the first -1 ends the list.
    int nRune[kMaxRunes] = {-1, -1, -1, -1, -1, -1};
    // Item-type names and keywords separated by '/', exactly as read.
    CString strItems;
    // Lines joined by CR LF, with no line end after the last.
    CString strDescription;
};

// One item type as read from the item-types file.
struct ItemTypeInfo {
    CString strName;
    // Most runes an item of this type takes; -1 for defence types, -2 in an empty record.
    int nMaxRunes = -2;
    // 1 defence, 2 melee weapons, 3 missile weapons (counted from the file); 0 when empty.
    int nGroup = 0;
};

// The program's whole data model: fixed-capacity arrays of rune names, runewords and item
// types. Slots no file line filled keep their defaults, and the validity tests of GetRuneword
// and GetItemType tell them from filled ones.
class CRuneData {
public:
    CRuneData(int nRuneCount, int nRunewordCount, int nItemTypeCount);
    virtual ~CRuneData();
    CRuneData(const CRuneData&) = delete;
    CRuneData& operator=(const CRuneData&) = delete;

    // First index whose name equals the given one byte for byte, or -1. Empty slots take part.
    [[nodiscard]] int FindRune(const CString& strName) const;
    [[nodiscard]] int FindRuneword(const CString& strName) const;
    [[nodiscard]] int FindItemType(const CString& strName) const;

    [[nodiscard]] CString GetRuneName(int nIndex) const;
    [[nodiscard]] CString GetItemTypeName(int nIndex) const;

    // Copy the record into the caller's and return TRUE only when it passes its validity test;
    // otherwise return FALSE and leave the caller's record untouched.
    BOOL GetRuneword(int nIndex, RunewordInfo* pInfo) const;
    BOOL GetItemType(int nIndex, ItemTypeInfo* pInfo) const;

    // The runeword's rune names joined by single spaces, up to its first empty slot.
    [[nodiscard]] CString GetRuneOrder(int nIndex) const;

    // Each opens its file, fills the records by the format's byte rules and returns TRUE; a file
    // that cannot be opened costs one error box and FALSE, and changes nothing.
    BOOL LoadRuneNames(const CString& strPath);
    BOOL LoadRunewords(const CString& strPath);
    BOOL LoadItemTypes(const CString& strPath);

    // The same byte rules applied to a file the caller has opened.
    void ReadRuneNames(CFile& file);
    void ReadRunewords(CFile& file);
    void ReadItemTypes(CFile& file);

    [[nodiscard]] int GetRuneCount() const { return m_nRuneCount; }
    [[nodiscard]] int GetRunewordCount() const { return m_nRunewordCount; }
    [[nodiscard]] int GetItemTypeCount() const { return m_nItemTypeCount; }

private:
    BOOL LoadFile(const CString& strPath, void (CRuneData::*pfnRead)(CFile&));

    int m_nRuneCount;
    int m_nRunewordCount;
    int m_nItemTypeCount;
    std::unique_ptr<CString[]> m_pRuneNames;
    std::unique_ptr<RunewordInfo[]> m_pRunewords;
    std::unique_ptr<ItemTypeInfo[]> m_pItemTypes;
};
