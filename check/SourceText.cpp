/*
 * Turns byte offsets into editor line numbers. The constructor stores how many LFs precede each
 * block, and LineAt adds those between the block's start and the offset, so a lookup scans less
 * than one block.
 */
#include "SourceText.h"

#include <algorithm>

namespace check {

SourceText::SourceText(std::string bytes) : m_bytes(std::move(bytes)) {
    // A count for every block start up to and including the end of the file.
    m_lineFeedsBefore.reserve(m_bytes.size() / kBlockSize + 1);
    std::uint32_t count = 0;
    // The end itself can start a block: 8192 bytes give starts 0, 4096 and 8192, and LineAt(8192)
    // reads the third count.
    for (std::uint64_t start = 0; start <= Size(); start += kBlockSize) {
        m_lineFeedsBefore.push_back(count);
        const auto begin = m_bytes.begin() + static_cast<std::ptrdiff_t>(start);
        const auto end =
            m_bytes.begin() + static_cast<std::ptrdiff_t>(std::min(start + kBlockSize, Size()));
        count += static_cast<std::uint32_t>(std::count(begin, end, '\n'));
    }
}

int SourceText::LineAt(std::uint64_t offset) const {
    offset = std::min(offset, Size());
    const std::uint64_t block = offset / kBlockSize;
    const auto begin = m_bytes.begin() + static_cast<std::ptrdiff_t>(block * kBlockSize);
    const auto at = m_bytes.begin() + static_cast<std::ptrdiff_t>(offset);
    return 1 + static_cast<int>(m_lineFeedsBefore[block] + std::count(begin, at, '\n'));
}

} // namespace check
