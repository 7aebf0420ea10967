#include "SourceText.h"

#include <algorithm>

namespace check {

SourceText::SourceText(std::string bytes) : m_bytes(std::move(bytes)) {
    for (std::uint64_t i = 0; i < m_bytes.size(); ++i) {
        if (m_bytes[i] == '\n')
            m_lineFeeds.push_back(i);
    }
}

int SourceText::LineAt(std::uint64_t offset) const {
    const auto before = std::lower_bound(m_lineFeeds.begin(), m_lineFeeds.end(), offset);
    return 1 + static_cast<int>(before - m_lineFeeds.begin());
}

} // namespace check
