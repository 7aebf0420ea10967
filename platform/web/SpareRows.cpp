#include "SpareRows.h"

#include "KeptRows.h"

#include <algorithm>
#include <cstddef>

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
        m_buckets.assign(kBuckets, -1);
        m_nColumns = nColumns;
    }
    // A row of other columns is never alike: not kept.
    if (nColumns != m_nColumns)
        return -1;
    int nPlace = m_nFree;
    if (nPlace >= 0) {
        m_nFree = m_next[static_cast<size_t>(nPlace)];
    } else if (m_nUsed < kPlaces) {
        nPlace = m_nUsed++;
        m_texts.resize(static_cast<size_t>(m_nUsed) * m_nColumns);
        m_hashes.resize(static_cast<size_t>(m_nUsed));
        m_next.resize(static_cast<size_t>(m_nUsed));
    } else {
        return -1;
    }
    const auto nAt = static_cast<size_t>(nPlace);
    std::copy(pTexts, pTexts + nColumns,
              m_texts.begin() + static_cast<std::ptrdiff_t>(nAt * nColumns));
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
        std::fill_n(m_texts.begin() + static_cast<std::ptrdiff_t>(nAt * nColumns), nColumns,
                    CString());
        return nPlace;
    }
    return -1;
}
