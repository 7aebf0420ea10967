#pragma once

#include "LoadedData.h"
#include "Mending.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace check {

// One of the three files as its fixed copy would be: under the name the program asks for.
struct FixedCopy {
    std::string name;       // the name the program asks for, which the copy is saved under
    std::string sourcePath; // the file read, as diagnostics name it
    bool readable = false;
    std::string failure; // why it could not be read
    MendedText mended;
};

// The three files of dataDir (the current directory when empty), mended in memory; the files
// themselves are only read.
[[nodiscard]] std::vector<FixedCopy> MendDataFiles(const std::string& dataDir);
[[nodiscard]] std::vector<FixedCopy> MendDataFiles(const LoadedData& loaded);

// Writes each readable copy into intoDir under the name the program asks for, creating no file
// that exists already. False, with the reason, at the first file that cannot be written.
[[nodiscard]] bool WriteFixedCopies(const std::vector<FixedCopy>& copies,
                                    const std::string& intoDir, std::string& failure);

// The whole of --fix-into: intoDir must not exist yet, or be an empty folder. Prints what was
// changed in each file and then the check of the copies; returns the exit status: 0 when the
// copies have none of the faults that are mended, 1 when one had to stay, 2 when a file could
// not be read or written, or intoDir is not free.
int FixInto(const std::string& intoDir, const std::string& dataDir, std::ostream& out,
            std::ostream& err);

} // namespace check
