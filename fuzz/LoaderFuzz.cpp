/*
 * Runs one program reader and its plain counterpart over the same bytes and requires equal
 * results, once buffered and, for inputs of up to 4096 bytes, once unbuffered.
 */
#include "LoaderFuzz.h"

#include "FuzzSupport.h"
#include "LoaderCheck.h"

namespace fuzz_support {

namespace {
constexpr size_t kUnbufferedLimit = 4096;
} // namespace

void FuzzReader(std::string_view runeNames, std::string_view bytes, Reader reader) {
    // One in-memory file serves all calls; each Open replaces what the last one left.
    static ByteFile source;
    reference::Data expected;
    reference::ReadRuneNames(expected, runeNames);
    reader.readPlainly(expected, bytes);

    for (const bool bBuffered : {true, false}) {
        if (!bBuffered && bytes.size() > kUnbufferedLimit)
            continue;
        // A new database for each pass keeps records of the buffered pass from hiding a fault in
        // the unbuffered one.
        CRuneData data(reference::kRunes, reference::kRunewords, reference::kItemTypes);
        auto readInto = [&](std::string_view fileBytes, UINT nFlags, auto read) {
            CFile file;
            source.Open(fileBytes, file, nFlags);
            (data.*read)(file);
        };
        readInto(runeNames, CFile::modeRead, &CRuneData::ReadRuneNames);
        readInto(bytes, bBuffered ? CFile::modeRead : CFile::osNoBuffer, reader.read);
        RequireSameData(data, expected);
    }
}

} // namespace fuzz_support
