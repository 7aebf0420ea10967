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
    // One count per block rather than one offset per line, so that a file of nothing but line
    // ends costs a small fraction of its size; a lookup counts within one block.
    static constexpr std::uint64_t kBlockSize = 4096;

    std::string m_bytes;
    std::vector<std::uint32_t> m_lineFeedsBefore; // LFs before the start of each block
};

} // namespace check
