#pragma once

#include <string>
#include <vector>

namespace check {

// The 8-bit encoding a UTF-16 file is saved in: the one the other files use, so that names
// saved in two files still compare equal byte for byte.
enum class EightBitEncoding { Cp1252, Utf8 };

// A data file with the faults mended that a machine can mend without guessing what was meant:
// UTF-16 text whose every character has an 8-bit form, a UTF-8 byte-order mark, and line ends
// an editor shows that the program does not read as such (LF alone, or CR alone in a file
// without any LF). A lone CR among LF line ends, a misspelt name or a blank line too many
// could mean more than one thing, and is left to the checker to explain.
struct MendedText {
    std::string bytes;
    // What was done, one phrase each ("removed the UTF-8 byte-order mark").
    std::vector<std::string> changes;
    // A fault of those kinds that had to stay, and why.
    std::vector<std::string> notMended;
};

[[nodiscard]] MendedText MendText(const std::string& bytes,
                                  EightBitEncoding target = EightBitEncoding::Cp1252);

// Utf8 when some text of the files is UTF-8 beyond ASCII and none is in another 8-bit
// encoding; UTF-16 files tell nothing.
[[nodiscard]] EightBitEncoding EncodingOfTheOthers(const std::vector<const std::string*>& files);

} // namespace check
