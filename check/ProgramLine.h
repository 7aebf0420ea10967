#pragma once

#include "CFile.h"
#include "LineReader.h"

#include <cstdint>
#include <string>

namespace check {

// A line as the program reads it, and where in the file it starts.
struct ProgramLine {
    std::uint64_t offset = 0;
    std::string text;
};

// Reads with the program's own line rule, so that texts and positions agree with its records.
inline ProgramLine ReadProgramLine(CFile& file) {
    ProgramLine line;
    line.offset = file.GetPosition();
    line.text = DataFile::ReadLine(file).str();
    return line;
}

inline bool AtEnd(const CFile& file) {
    return file.GetPosition() == file.GetLength();
}

} // namespace check
