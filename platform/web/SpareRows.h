#pragma once

#include "CString.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// The rows a list on the page took away and keeps aside, each in a numbered place, so that a
// later refill's new row that shows the same texts is one of them: a rune ticked again brings
// back the rows unticking it took, and the page then needs neither their texts nor their cells.
// The presenter decides which row goes where, as it knows the texts and their hashes already;
// the page only keeps the rows in the places it is told.
class SpareRows {
public:
    // As many as the page keeps for a list at most.
    static constexpr int kPlaces = 512;

    // All taken away: the rows are made with other columns from now on.
    void Clear();
    // The place a row taken away is kept in (nColumns texts, their RowHash), or -1: none is free.
    int Keep(const CString* pTexts, size_t nColumns, uint32_t nHash);
    // The place of a row kept aside that shows alike, which is free from then on, or -1.
    int Take(const CString* pTexts, size_t nColumns, uint32_t nHash);

private:
    static constexpr size_t kBuckets = 1024;

    size_t m_nColumns = 0;
    // Per place its row's texts and hash, and the next place of its bucket (or of the free
    // places); per bucket its first place, -1 for none.
    std::vector<CString> m_texts;
    std::vector<uint32_t> m_hashes;
    std::vector<int> m_next;
    std::vector<int> m_buckets;
    int m_nFree = -1;
    int m_nUsed = 0; // places used once, from the first on
};
