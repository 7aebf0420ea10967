#pragma once

#include "CString.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

// The rune names in a small open-addressing hash table, for the runewords reader, which looks up
// every rune of every runeword. Finds what CRuneData::FindRune finds: the first index whose name
// equals the token byte for byte, or kNotFound. The names must outlive the index.
class RuneNameIndex {
public:
    static constexpr int kNotFound = -1;

    RuneNameIndex(const CString* pNames, int nCount) {
        size_t nSlots = 8;
        while (nSlots < 2 * static_cast<size_t>(std::max(nCount, 0)))
            nSlots *= 2;
        m_nMask = nSlots - 1;
        m_slots.assign(nSlots, kNotFound);
        m_keys.reserve(static_cast<size_t>(std::max(nCount, 0)));
        for (int i = 0; i < nCount; ++i) {
            m_keys.push_back(KeyOf(pNames[i].str()));
            // A repeated name keeps its first index.
            size_t nSlot = SlotOf(m_keys.back());
            for (; m_slots[nSlot] != kNotFound; nSlot = (nSlot + 1) & m_nMask) {
                if (Equal(m_keys[static_cast<size_t>(m_slots[nSlot])], m_keys.back()))
                    break;
            }
            if (m_slots[nSlot] == kNotFound)
                m_slots[nSlot] = i;
        }
    }

    [[nodiscard]] int Find(std::string_view strToken) const {
        const Key wanted = KeyOf(strToken);
        for (size_t nSlot = SlotOf(wanted); m_slots[nSlot] != kNotFound;
             nSlot = (nSlot + 1) & m_nMask) {
            if (Equal(m_keys[static_cast<size_t>(m_slots[nSlot])], wanted))
                return m_slots[nSlot];
        }
        return kNotFound;
    }

private:
    static constexpr size_t kHeadBytes = sizeof(std::uint64_t);

    struct Key {
        size_t nLength = 0;
        std::uint64_t nHead = 0; // the first bytes, zero-padded
        std::string_view strName;
    };

    static Key KeyOf(std::string_view strName) {
        // Built in a register: a short copy to memory read back whole would stall the load.
        std::uint64_t nHead = 0;
        const size_t nBytes = std::min(strName.size(), kHeadBytes);
        for (size_t i = 0; i < nBytes; ++i)
            nHead |= std::uint64_t{static_cast<unsigned char>(strName[i])} << (8 * i);
        return Key{strName.size(), nHead, strName};
    }

    static bool Equal(const Key& a, const Key& b) {
        return a.nLength == b.nLength && a.nHead == b.nHead &&
               (a.nLength <= kHeadBytes || a.strName == b.strName);
    }

    [[nodiscard]] size_t SlotOf(const Key& key) const {
        constexpr std::uint64_t kMix = 0x9E3779B97F4A7C15ULL;
        const std::uint64_t nHash = (key.nHead ^ (key.nLength * kMix)) * kMix;
        return static_cast<size_t>(nHash >> 32) & m_nMask;
    }

    std::vector<Key> m_keys;
    std::vector<int> m_slots; // indices into m_keys, kNotFound where empty
    size_t m_nMask = 0;
};
