#pragma once

#include "CFile.h"
#include "LineReader.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

namespace check {

// A line as the program reads it, and where in the file it starts. The text is a view of the
// file's bytes, which the loaded data keeps: a line as long as its file is not copied.
struct ProgramLine {
    std::uint64_t offset = 0;
    std::string_view text;
};

// Reads with the program's own line rule, so that texts and positions agree with its records.
// The file reads bytes, which hold what it reads.
inline ProgramLine ReadProgramLine(CFile& file, std::string_view bytes) {
    ProgramLine line;
    line.offset = file.GetPosition();
    const ULONGLONG length = DataFile::SkipLine(file);
    const auto start = static_cast<size_t>(std::min<std::uint64_t>(line.offset, bytes.size()));
    line.text = bytes.substr(start, static_cast<size_t>(length));
    return line;
}

// The layouts read a snapshot of the file read to its end (LoadedData), so its length is what
// was read, whatever the file on disk does meanwhile.
inline bool AtEnd(const CFile& file) {
    return file.GetPosition() >= file.GetLength();
}

} // namespace check
