// Any bytes as the runewords file. An input with a separator line carries its own rune names
// before it; otherwise the bundled names are used, so that rune lines can match.

#include "FuzzSupport.h"
#include "LoaderCheck.h"
#include "LoaderFuzz.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto parts = fuzz_support::SplitInput(data, size);
    const std::string_view runeNames =
        parts.size() > 1 ? parts[0] : fuzz_support::SampleRuneNames();
    const std::string_view runewords = parts.size() > 1 ? parts[1] : parts[0];
    fuzz_support::FuzzReader(runeNames, runewords,
                             {&CRuneData::ReadRunewords, reference::ReadRunewords});
    return 0;
}
