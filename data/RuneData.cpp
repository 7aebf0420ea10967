#include "RuneData.h"

namespace {

template <typename Name> int FindByName(int nCount, const CString& strName, Name&& nameAt) {
    for (int i = 0; i < nCount; ++i) {
        if (nameAt(i) == strName)
            return i;
    }
    return -1;
}

bool InRange(int nIndex, int nCount) {
    return nIndex >= 0 && nIndex < nCount;
}

} // namespace

CRuneData::CRuneData(int nRuneCount, int nRunewordCount, int nItemTypeCount)
    : m_nRuneCount(nRuneCount), m_nRunewordCount(nRunewordCount), m_nItemTypeCount(nItemTypeCount),
      m_pRuneNames(std::make_unique<CString[]>(static_cast<size_t>(nRuneCount))),
      m_pRunewords(std::make_unique<RunewordInfo[]>(static_cast<size_t>(nRunewordCount))),
      m_pItemTypes(std::make_unique<ItemTypeInfo[]>(static_cast<size_t>(nItemTypeCount))) {
    // The records' own initialisers give every slot its empty defaults: no runes (-1),
    // nMaxRunes -2, nGroup 0, empty strings.
}

CRuneData::~CRuneData() = default;

int CRuneData::FindRune(const CString& strName) const {
    return FindByName(m_nRuneCount, strName,
                      [this](int i) -> const CString& { return m_pRuneNames[i]; });
}

int CRuneData::FindRuneword(const CString& strName) const {
    return FindByName(m_nRunewordCount, strName,
                      [this](int i) -> const CString& { return m_pRunewords[i].strName; });
}

int CRuneData::FindItemType(const CString& strName) const {
    return FindByName(m_nItemTypeCount, strName,
                      [this](int i) -> const CString& { return m_pItemTypes[i].strName; });
}

CString CRuneData::GetRuneName(int nIndex) const {
    return InRange(nIndex, m_nRuneCount) ? m_pRuneNames[nIndex] : CString();
}

CString CRuneData::GetItemTypeName(int nIndex) const {
    return InRange(nIndex, m_nItemTypeCount) ? m_pItemTypes[nIndex].strName : CString();
}

BOOL CRuneData::GetRuneword(int nIndex, RunewordInfo* pInfo) const {
    if (!pInfo || !InRange(nIndex, m_nRunewordCount))
        return FALSE;
    const RunewordInfo& rec = m_pRunewords[nIndex];
    if (rec.strName.IsEmpty() || rec.strItems.IsEmpty() || rec.nRune[0] == -1 ||
        rec.strDescription.IsEmpty())
        return FALSE;
    *pInfo = rec;
    return TRUE;
}

BOOL CRuneData::GetItemType(int nIndex, ItemTypeInfo* pInfo) const {
    if (!pInfo || !InRange(nIndex, m_nItemTypeCount))
        return FALSE;
    const ItemTypeInfo& rec = m_pItemTypes[nIndex];
    if (rec.strName.IsEmpty() || rec.nMaxRunes == -2 || rec.nGroup == 0)
        return FALSE;
    *pInfo = rec;
    return TRUE;
}

CString CRuneData::GetRuneOrder(int nIndex) const {
    CString strOrder;
    if (!InRange(nIndex, m_nRunewordCount))
        return strOrder;
    const RunewordInfo& rec = m_pRunewords[nIndex];
    for (int slot = 0; slot < RunewordInfo::kMaxRunes; ++slot) {
        const int nRune = rec.nRune[slot];
        if (nRune == -1)
            break;
        if (slot > 0)
            strOrder += ' ';
        strOrder += GetRuneName(nRune);
    }
    return strOrder;
}
