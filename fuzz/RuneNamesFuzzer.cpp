// Any bytes as the rune-names file.

#include "LoaderFuzz.h"

#include <cstdint>

// Hands the raw input, unsplit, to the rune-name reader and its reference counterpart, with no
// rune names supplied beforehand.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    fuzz_support::FuzzReader({}, bytes, {&CRuneData::ReadRuneNames, reference::ReadRuneNames});
    return 0;
}
