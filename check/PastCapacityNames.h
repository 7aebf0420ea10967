#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <unordered_map>

namespace check {

// Where each text first stands among the lines the program reads no further: a name a user
// wrote there is a likely reason why it names nothing. A bounded number of distinct texts is
// kept, so that a file of endless different lines costs little; a text first seen past that
// bound gets no hint.
class PastCapacityNames {
public:
    static constexpr size_t kMaxNames = size_t{1} << 16;

    // The text is a view of the loaded file's bytes and must live as long as this.
    void Add(std::string_view text, std::uint64_t offset) {
        if (!text.empty() && m_first.size() < kMaxNames)
            m_first.emplace(text, offset);
    }

    [[nodiscard]] std::optional<std::uint64_t> Find(std::string_view text) const {
        const auto found = m_first.find(text);
        if (found == m_first.end())
            return std::nullopt;
        return found->second;
    }

private:
    std::unordered_map<std::string_view, std::uint64_t> m_first;
};

} // namespace check
