#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace check {

// The raw bytes of one data file, with line numbers as a text editor shows them: an LF ends a
// line (so CR LF is one line end) and a lone CR ends none. The program's own line rule differs
// (it ends a line at every CR), which is exactly what many diagnostics have to explain.
class SourceText {
public:
    SourceText() = default;
    explicit SourceText(std::string bytes);

    [[nodiscard]] const std::string& Bytes() const { return m_bytes; }
    [[nodiscard]] std::uint64_t Size() const { return m_bytes.size(); }
    // The editor line, from 1, that holds the byte at offset; the end of the file counts as the
    // line after the last line end.
    [[nodiscard]] int LineAt(std::uint64_t offset) const;

private:
    std::string m_bytes;
    std::vector<std::uint64_t> m_lineFeeds; // offsets of every LF, ascending
};

} // namespace check
