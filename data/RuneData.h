#pragma once

#include "CFile.h"
#include "CString.h"
#include "Types.h"

#include <memory>
#include <string_view>

// The item-type groups, counted from the item-types file: defence types first, then melee and
// missile weapons. An empty record has none.
inline constexpr int kNoItemGroup = 0;
inline constexpr int kDefenceGroup = 1;
inline constexpr int kMeleeGroup = 2;
inline constexpr int kMissileGroup = 3;

// One runeword as read from the runewords file.
struct RunewordInfo {
    static constexpr int kMaxRunes = 6;
    static constexpr int kNoRune = -1;

    CString strName;
    // Rune indices in placing order; kNoRune marks an empty slot and the first one ends the list.
    int nRune[kMaxRunes] = {kNoRune, kNoRune, kNoRune, kNoRune, kNoRune, kNoRune};
    // Item-type names and keywords separated by '/', exactly as read.
    CString strItems;
    // Lines joined by CR LF, with no line end after the last.
    CString strDescription;

    // The runes up to the first empty slot.
    [[nodiscard]] int RuneCount() const {
        int nCount = 0;
        while (nCount < kMaxRunes && nRune[nCount] != kNoRune)
            ++nCount;
        return nCount;
    }
};

// One item type as read from the item-types file.
struct ItemTypeInfo {
    // What a defence type's line gives in place of a rune count, and what an empty record holds.
    static constexpr int kDefenceMaxRunes = -1;
    static constexpr int kEmptyMaxRunes = -2;

    CString strName;
    // Most runes an item of this type takes.
    int nMaxRunes = kEmptyMaxRunes;
    int nGroup = kNoItemGroup;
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

    static constexpr int kNotFound = -1;

    // First index whose name equals the given one byte for byte, or kNotFound. Empty slots take
    // part.
    [[nodiscard]] int FindRune(const CString& strName) const;
    [[nodiscard]] int FindRuneword(const CString& strName) const;
    [[nodiscard]] int FindItemType(const CString& strName) const;
    // The same lookups for bytes held elsewhere, which need not be copied into a CString first:
    // a name can be as long as its file.
    [[nodiscard]] int FindRuneView(std::string_view strName) const;
    [[nodiscard]] int FindRunewordView(std::string_view strName) const;
    [[nodiscard]] int FindItemTypeView(std::string_view strName) const;

    // The stored name, an empty one out of range; callers that keep it copy it.
    [[nodiscard]] const CString& GetRuneName(int nIndex) const;
    [[nodiscard]] const CString& GetItemTypeName(int nIndex) const;
    // The stored bytes themselves, valid while the database lives; empty out of range.
    [[nodiscard]] std::string_view GetRuneNameView(int nIndex) const;
    [[nodiscard]] std::string_view GetItemTypeNameView(int nIndex) const;

    // Copy the record into the caller's and return TRUE only when it passes its validity test;
    // otherwise return FALSE and leave the caller's record untouched.
    BOOL GetRuneword(int nIndex, RunewordInfo* pInfo) const;
    BOOL GetItemType(int nIndex, ItemTypeInfo* pInfo) const;

    // The record itself when it passes the same validity test, else nullptr: for readers that
    // look at a field or two and need no copy.
    [[nodiscard]] const RunewordInfo* GetRunewordRecord(int nIndex) const;
    [[nodiscard]] const ItemTypeInfo* GetItemTypeRecord(int nIndex) const;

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
