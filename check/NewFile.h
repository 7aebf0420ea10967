#pragma once

#include <string>
#include <string_view>

namespace check {

// Creates the file and writes the bytes into it. The file must not exist yet: one that does,
// even one made a moment ago by another program, is never opened, let alone overwritten.
// False, with the reason in words, when the file cannot be created or written whole.
[[nodiscard]] bool WriteNewFile(const std::string& hostPath, std::string_view bytes,
                                std::string& failure);

} // namespace check
