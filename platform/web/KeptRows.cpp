#include "KeptRows.h"

#include "DisplayText.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <utility>

namespace {

// How many old rows a new row looks through before the others are looked up: a list filled
// again mostly loses or gains a few rows at a time, and those are found without a table.
constexpr size_t kLookAhead = 8;

// The part of a text that decides what is shown: mostly the whole text, found without a call.
std::string_view ShownBytes(const CString& text) {
    const std::string_view bytes = text.str();
    return bytes.size() > kShownPartBytes ? ShownPart(bytes) : bytes;
}

bool TextsShowAlike(const CString& a, const CString& b) {
    // Mostly the list still holds the very texts the page was given.
    if (a.IsCopyOf(b))
        return true;
    const std::string_view x = ShownBytes(a);
    const std::string_view y = ShownBytes(b);
    return x.size() == y.size() &&
           (x.data() == y.data() || std::memcmp(x.data(), y.data(), x.size()) == 0);
}

} // namespace

bool RowsShowAlike(const CString* pA, const CString* pB, size_t nColumns) {
    for (size_t i = 0; i < nColumns; ++i) {
        if (!TextsShowAlike(pA[i], pB[i]))
            return false;
    }
    return true;
}

// Over the bytes the texts show, four at a time.
uint32_t RowHash(const CString* pTexts, size_t nColumns) {
    uint32_t nHash = 0x811C9DC5u;
    for (size_t nColumn = 0; nColumn < nColumns; ++nColumn) {
        const std::string_view bytes = ShownBytes(pTexts[nColumn]);
        nHash = (nHash ^ static_cast<uint32_t>(bytes.size())) * 0x9E3779B1u;
        const char* p = bytes.data();
        size_t nLeft = bytes.size();
        for (; nLeft >= 4; p += 4, nLeft -= 4) {
            uint32_t nWord = 0;
            std::memcpy(&nWord, p, 4);
            nHash = (nHash ^ nWord) * 0x9E3779B1u;
            nHash ^= nHash >> 15;
        }
        for (; nLeft > 0; ++p, --nLeft)
            nHash = (nHash ^ static_cast<unsigned char>(*p)) * 0x01000193u;
    }
    return nHash ^ (nHash >> 16);
}

namespace {

// The old rows by their texts: for each row shown, the first old row showing it that is not
// passed yet, and for each old row the next one showing the same. An open table in two arrays,
// so that a list of a few hundred rows costs two allocations, not one per row.
class AlikeRows {
public:
    explicit AlikeRows(const RowTexts& oldRows) : m_oldRows(oldRows) {}

    [[nodiscard]] bool IsFilled() const { return !m_slots.empty(); }

    // pHashes has each old row's hash.
    void Fill(const uint32_t* pHashes) {
        const RowTexts& oldRows = m_oldRows;
        m_nextAlike.assign(oldRows.Rows(), -1);
        size_t nSlots = 4;
        while (nSlots < 2 * oldRows.Rows())
            nSlots *= 2;
        m_slots.assign(nSlots, Slot{});
        for (size_t i = oldRows.Rows(); i-- > 0;) {
            const uint32_t nHash = pHashes[i];
            Slot& slot = SlotOf(oldRows.texts.data() + i * oldRows.nColumns, nHash);
            if (slot.nKey < 0) {
                slot.nKey = static_cast<int>(i);
                slot.nHash = nHash;
            } else {
                m_nextAlike[i] = slot.nFirst;
            }
            slot.nFirst = static_cast<int>(i);
        }
    }

    // The first old row from nPassed on that shows alike, or -1; passed from then on.
    int TakeFirst(const CString* pRow, uint32_t nHash, int nPassed) {
        Slot& slot = SlotOf(pRow, nHash);
        // Each text's rows are passed once, in order, as the old rows are.
        int nAlike = slot.nFirst;
        while (nAlike >= 0 && nAlike < nPassed)
            nAlike = m_nextAlike[static_cast<size_t>(nAlike)];
        slot.nFirst = nAlike < 0 ? -1 : m_nextAlike[static_cast<size_t>(nAlike)];
        return nAlike;
    }

private:
    struct Slot {
        int nKey = -1;   // an old row showing the slot's texts, or -1: the slot is free
        int nFirst = -1; // the first of them not passed yet
        // The texts' hash, so that a slot of other texts is passed without reading its row.
        uint32_t nHash = 0;
    };

    // The row's slot, or the free one where it would be.
    Slot& SlotOf(const CString* pRow, uint32_t nHash) {
        const size_t nMask = m_slots.size() - 1;
        const size_t nColumns = m_oldRows.nColumns;
        for (size_t i = nHash & nMask;; i = (i + 1) & nMask) {
            Slot& slot = m_slots[i];
            if (slot.nKey < 0 ||
                (slot.nHash == nHash &&
                 RowsShowAlike(m_oldRows.texts.data() + static_cast<size_t>(slot.nKey) * nColumns,
                               pRow, nColumns)))
                return slot;
        }
    }

    const RowTexts& m_oldRows;
    std::vector<int> m_nextAlike;
    std::vector<Slot> m_slots;
};

} // namespace

std::vector<int> KeptRows(const RowTexts& oldRows, RowTexts& newRows) {
    const size_t nNew = newRows.Rows();
    const size_t nOld = oldRows.Rows();
    const size_t nColumns = newRows.nColumns;
    // Until the end, -2 for a row not kept whose hash is worked out already.
    std::vector<int> kept(nNew, -1);
    std::vector<uint32_t> hashes(nNew);
    // Rows of other columns show nothing alike.
    const bool bComparable = oldRows.nColumns == nColumns;
    const CString* pOld = oldRows.texts.data();
    const CString* pNew = newRows.texts.data();
    // The old rows' hashes: those given, or worked out here once they are needed.
    std::vector<uint32_t> oldHashes;
    const uint32_t* pOldHashes = oldRows.hashes.size() == nOld ? oldRows.hashes.data() : nullptr;
    // Old rows before this one are kept or gone already.
    size_t nPassed = 0;
    // Filled only when a row is not found a few rows on, so that each new row costs a few
    // comparisons and one look-up at most: linear in the rows, however many come or go.
    AlikeRows alike(oldRows);
    for (size_t i = 0; bComparable && i < nNew && nPassed < nOld; ++i) {
        const CString* pRow = pNew + i * nColumns;
        // Mostly the next old row.
        if (RowsShowAlike(pOld + nPassed * nColumns, pRow, nColumns)) {
            kept[i] = static_cast<int>(nPassed++);
            continue;
        }
        // Then a few rows on: only a row of the same hash can be alike, where the old rows'
        // hashes are known.
        hashes[i] = RowHash(pRow, nColumns);
        kept[i] = -2;
        const size_t nNear = std::min(nOld, nPassed + kLookAhead);
        int nAlike = -1;
        for (size_t j = nPassed + 1; j < nNear && nAlike < 0; ++j) {
            if ((!pOldHashes || pOldHashes[j] == hashes[i]) &&
                RowsShowAlike(pOld + j * nColumns, pRow, nColumns))
                nAlike = static_cast<int>(j);
        }
        if (nAlike < 0 && nNear < nOld) {
            if (!pOldHashes) {
                oldHashes.resize(nOld);
                for (size_t j = 0; j < nOld; ++j)
                    oldHashes[j] = RowHash(pOld + j * nColumns, nColumns);
                pOldHashes = oldHashes.data();
            }
            if (!alike.IsFilled())
                alike.Fill(pOldHashes);
            nAlike = alike.TakeFirst(pRow, hashes[i], static_cast<int>(nNear));
        }
        if (nAlike >= 0) {
            kept[i] = nAlike;
            nPassed = static_cast<size_t>(nAlike) + 1;
        }
    }
    // A row kept shows what the old row did, and hashes alike.
    for (size_t i = 0; i < nNew; ++i) {
        if (kept[i] == -2)
            kept[i] = -1;
        else if (kept[i] >= 0 && pOldHashes)
            hashes[i] = pOldHashes[static_cast<size_t>(kept[i])];
        else
            hashes[i] = RowHash(pNew + i * nColumns, nColumns);
    }
    newRows.hashes = std::move(hashes);
    return kept;
}
