/*
 * Answers lookups by name and by index over three arrays whose sizes are fixed at construction.
 * Name lookups scan from index 0 and compare bytes; index lookups test the range first and give an
 * empty name, a null pointer or FALSE outside it. The copying getters go through the record
 * getters, so both forms apply one validity test. A runeword holds indices into the rune names,
 * resolved while it is read, so the rune names must be loaded before the runewords.
 */
#include "RuneData.h"

namespace {

// Names are short: a plain loop beats a call to the library's compare.
bool SameBytes(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i] != b[i])
            return false;
    }
    return true;
}

// The first match wins, and unfilled slots are compared like the rest: an empty strName finds the
// first empty name. The callers' lambdas spell out a const CString& return type because a deduced
// one would copy a CString at each step.
template <typename Name> int FindByName(int nCount, std::string_view strName, Name&& nameAt) {
    for (int i = 0; i < nCount; ++i) {
        if (SameBytes(nameAt(i).str(), strName))
            return i;
    }
    return CRuneData::kNotFound;
}

bool InRange(int nIndex, int nCount) {
    return nIndex >= 0 && nIndex < nCount;
}

} // namespace

// The counts must not be negative: the cast to size_t would turn -1 into an enormous array size.
CRuneData::CRuneData(int nRuneCount, int nRunewordCount, int nItemTypeCount)
    : m_nRuneCount(nRuneCount), m_nRunewordCount(nRunewordCount), m_nItemTypeCount(nItemTypeCount),
      m_pRuneNames(std::make_unique<CString[]>(static_cast<size_t>(nRuneCount))),
      m_pRunewords(std::make_unique<RunewordInfo[]>(static_cast<size_t>(nRunewordCount))),
      m_pItemTypes(std::make_unique<ItemTypeInfo[]>(static_cast<size_t>(nItemTypeCount))) {
    // The records' own initialisers give every slot its empty defaults: no runes, the empty
    // record's rune count and group, empty strings.
}

CRuneData::~CRuneData() = default;

int CRuneData::FindRune(const CString& strName) const {
    return FindRuneView(strName.str());
}

int CRuneData::FindRuneword(const CString& strName) const {
    return FindRunewordView(strName.str());
}

int CRuneData::FindItemType(const CString& strName) const {
    return FindItemTypeView(strName.str());
}

int CRuneData::FindRuneView(std::string_view strName) const {
    return FindByName(m_nRuneCount, strName,
                      [this](int i) -> const CString& { return m_pRuneNames[i]; });
}

int CRuneData::FindRunewordView(std::string_view strName) const {
    return FindByName(m_nRunewordCount, strName,
                      [this](int i) -> const CString& { return m_pRunewords[i].strName; });
}

int CRuneData::FindItemTypeView(std::string_view strName) const {
    return FindByName(m_nItemTypeCount, strName,
                      [this](int i) -> const CString& { return m_pItemTypes[i].strName; });
}

std::string_view CRuneData::GetRuneNameView(int nIndex) const {
    return InRange(nIndex, m_nRuneCount) ? std::string_view(m_pRuneNames[nIndex].str())
                                         : std::string_view();
}

std::string_view CRuneData::GetItemTypeNameView(int nIndex) const {
    return InRange(nIndex, m_nItemTypeCount) ? std::string_view(m_pItemTypes[nIndex].strName.str())
                                             : std::string_view();
}

const CString& CRuneData::GetRuneName(int nIndex) const {
    // Static, so that the reference returned for a bad index still refers to a living object after
    // the call.
    static const CString kNone;
    return InRange(nIndex, m_nRuneCount) ? m_pRuneNames[nIndex] : kNone;
}

const CString& CRuneData::GetItemTypeName(int nIndex) const {
    static const CString kNone;
    return InRange(nIndex, m_nItemTypeCount) ? m_pItemTypes[nIndex].strName : kNone;
}

const RunewordInfo* CRuneData::GetRunewordRecord(int nIndex) const {
    if (!InRange(nIndex, m_nRunewordCount))
        return nullptr;
    const RunewordInfo& rec = m_pRunewords[nIndex];
    // Testing the first rune slot is enough, as an empty slot ends the list. A rune name that was
    // not found is stored as -1, the same value as kNoRune: an unknown first rune makes the whole
    // record invalid, while an unknown third one leaves it valid with two runes.
    if (rec.strName.IsEmpty() || rec.strItems.IsEmpty() || rec.nRune[0] == RunewordInfo::kNoRune ||
        rec.strDescription.IsEmpty())
        return nullptr;
    return &rec;
}

const ItemTypeInfo* CRuneData::GetItemTypeRecord(int nIndex) const {
    if (!InRange(nIndex, m_nItemTypeCount))
        return nullptr;
    const ItemTypeInfo& rec = m_pItemTypes[nIndex];
    // A defence type's rune count of -1 passes, since only -2 marks an empty record.
    if (rec.strName.IsEmpty() || rec.nMaxRunes == ItemTypeInfo::kEmptyMaxRunes ||
        rec.nGroup == kNoItemGroup)
        return nullptr;
    return &rec;
}

BOOL CRuneData::GetRuneword(int nIndex, RunewordInfo* pInfo) const {
    const RunewordInfo* pRecord = GetRunewordRecord(nIndex);
    if (!pInfo || !pRecord)
        return FALSE;
    *pInfo = *pRecord;
    return TRUE;
}

BOOL CRuneData::GetItemType(int nIndex, ItemTypeInfo* pInfo) const {
    const ItemTypeInfo* pRecord = GetItemTypeRecord(nIndex);
    if (!pInfo || !pRecord)
        return FALSE;
    *pInfo = *pRecord;
    return TRUE;
}

// Applies the range test but not the validity test, so a record without a description still gives
// its rune order.
CString CRuneData::GetRuneOrder(int nIndex) const {
    CString strOrder;
    if (!InRange(nIndex, m_nRunewordCount))
        return strOrder;
    const RunewordInfo& rec = m_pRunewords[nIndex];
    const int nRuneCount = rec.RuneCount();
    // Starts at one byte per rune for the separators, one more than needed. Names of 2, 3 and 3
    // bytes reserve 3 + 8 = 11, and the finished text takes 10.
    int nLength = nRuneCount;
    for (int slot = 0; slot < nRuneCount; ++slot) {
        if (InRange(rec.nRune[slot], m_nRuneCount))
            nLength += m_pRuneNames[rec.nRune[slot]].GetLength();
    }
    strOrder.Preallocate(nLength);
    for (int slot = 0; slot < nRuneCount; ++slot) {
        if (slot > 0)
            strOrder += ' ';
        // A rune index out of range names nothing, as GetRuneName says.
        if (InRange(rec.nRune[slot], m_nRuneCount))
            strOrder += m_pRuneNames[rec.nRune[slot]];
    }
    return strOrder;
}
