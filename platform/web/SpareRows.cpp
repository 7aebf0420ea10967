#include "SpareRows.h"

#include "KeptRows.h"

void SpareRows::Clear() {
    m_nColumns = 0;
    m_texts.clear();
    m_hashes.clear();
    m_next.clear();
    m_buckets.clear();
    m_nFree = -1;
    m_nUsed = 0;
}

int SpareRows::Keep(const CString* pTexts, size_t nColumns, uint32_t nHash) {
    if (m_buckets.empty()) {
        // Made whole once: a list keeps a few hundred rows aside at most.
        m_nColumns = nColumns;
        m_texts = std::vector<CString>(static_cast<size_t>(kPlaces) * nColumns);
        m_hashes = std::vector<uint32_t>(static_cast<size_t>(kPlaces));
        m_next = std::vector<int>(static_cast<size_t>(kPlaces));
        m_buckets = std::vector<int>(kBuckets, -1);
    }
    // A row of other columns is never alike: not kept.
    if (nColumns != m_nColumns)
        return -1;
    int nPlace = m_nFree;
    if (nPlace >= 0)
        m_nFree = m_next[static_cast<size_t>(nPlace)];
    else if (m_nUsed < kPlaces)
        nPlace = m_nUsed++;
    else
        return -1;
    const auto nAt = static_cast<size_t>(nPlace);
    for (size_t i = 0; i < nColumns; ++i)
        m_texts[nAt * nColumns + i] = pTexts[i];
    m_hashes[nAt] = nHash;
    int& nFirst = m_buckets[nHash % kBuckets];
    m_next[nAt] = nFirst;
    nFirst = nPlace;
    return nPlace;
}

int SpareRows::Take(const CString* pTexts, size_t nColumns, uint32_t nHash) {
    if (m_buckets.empty() || nColumns != m_nColumns)
        return -1;
    for (int* pLink = &m_buckets[nHash % kBuckets]; *pLink >= 0;
         pLink = &m_next[static_cast<size_t>(*pLink)]) {
        const int nPlace = *pLink;
        const auto nAt = static_cast<size_t>(nPlace);
        if (m_hashes[nAt] != nHash ||
            !RowsShowAlike(m_texts.data() + nAt * nColumns, pTexts, nColumns))
            continue;
        *pLink = m_next[nAt];
        m_next[nAt] = m_nFree;
        m_nFree = nPlace;
        // The texts are no longer needed: a long one's bytes are not held for nothing.
        for (size_t i = 0; i < nColumns; ++i)
            m_texts[nAt * nColumns + i].Empty();
        return nPlace;
    }
    return -1;
}
