// The data-file checker on the three files at once. The input holds the rune-names, runewords and
// item-types files, separated by separator lines. The checker's layouts must cut every file as
// the plain second reading does, and its report must be one it could print: every finding on
// one line of bounded length, about one of the three files, at a line the file has, and an exit
// status that follows from the findings.

#include "Checker.h"
#include "FuzzSupport.h"
#include "LoadedData.h"
#include "ReferenceData.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace {

using fuzz_support::Require;

// A finding quotes a few short pieces of the files: far less than this.
constexpr size_t kMaxMessageBytes = 4096;

// One more than the number of LFs, so an empty file has 1 line and a file ending in its only LF
// has 2. This is the upper bound for a finding's line.
int EditorLines(std::string_view bytes) {
    return 1 + static_cast<int>(std::count(bytes.begin(), bytes.end(), '\n'));
}

// Holds the checker's layouts and the loaded database against the reference reading, so a
// difference in either one is caught.
void RequireLayoutsAgree(const check::LoadedData& loaded, const reference::Data& want) {
    const auto& runeLines = loaded.runeNamesLayout.lines;
    for (int i = 0; i < reference::kRunes; ++i) {
        // The layout may hold fewer lines than there are rune slots. A slot without a line counts
        // as empty, which is what the database reader stores past the end of the file.
        const std::string_view located =
            i < static_cast<int>(runeLines.size()) ? runeLines[i].text : std::string_view();
        Require(located == want.runes[static_cast<size_t>(i)], "rune name layout", i);
        Require(loaded.data.GetRuneNameView(i) == want.runes[static_cast<size_t>(i)], "rune name",
                i);
    }
    const auto& records = loaded.runewordsLayout.records;
    // Comes before the loop because k also indexes want.words, which must not be passed.
    Require(records.size() <= static_cast<size_t>(reference::kRunewords), "runeword records");
    for (size_t k = 0; k < records.size(); ++k) {
        const reference::Runeword& w = want.words[k];
        const check::RunewordLayout& r = records[k];
        const int index = static_cast<int>(k);
        // Validity is compared for each record, the invalid ones included; only the texts of
        // invalid records are left out below.
        Require((loaded.data.GetRunewordRecord(index) != nullptr) == w.IsValid(),
                "runeword validity", index);
        if (!w.IsValid())
            continue;
        Require(r.name.text == w.name, "runeword name layout", index);
        Require(r.items.text == w.items, "runeword items layout", index);
        // The layout locates the description within the file, so the file's bytes are passed in to
        // get its text.
        Require(r.DescriptionText(loaded.runewords.text.Bytes()) == w.description,
                "runeword description layout", index);
    }
    const auto& items = loaded.itemTypesLayout.items;
    Require(items.size() <= static_cast<size_t>(reference::kItemTypes), "item records");
    for (size_t k = 0; k < items.size(); ++k) {
        const reference::ItemType& t = want.items[k];
        // The name must agree even when the item is invalid; the rune count and group are compared
        // only for valid items.
        Require(items[k].name == t.name, "item name layout", static_cast<int>(k));
        if (t.IsValid()) {
            Require(items[k].maxRunes == t.maxRunes, "item rune count layout", static_cast<int>(k));
            Require(items[k].group == t.group, "item group layout", static_cast<int>(k));
        }
    }
}

void RequirePrintableReport(const check::Report& report, const fuzz_support::DataFolder& folder,
                            const std::string_view files[3]) {
    const char* const names[] = {kRuneNamesFile, kRunewordsFile, kItemTypesFile};
    for (const check::Diagnostic& d : report.diagnostics) {
        // A finding names its file by full path, so the path is rebuilt here in the same way. The
        // position of the match then picks the bytes whose lines are counted.
        const auto which = std::find_if(std::begin(names), std::end(names), [&](const char* n) {
            return d.file == (folder.Path() / n).string();
        });
        Require(which != std::end(names), "a finding about another file: " + d.file);
        const auto file = static_cast<size_t>(which - std::begin(names));
        Require(d.line >= 0 && d.line <= EditorLines(files[file]), "a finding's line", d.line);
        Require(!d.message.empty(), "an empty finding");
        Require(d.message.size() <= kMaxMessageBytes, "a finding too long to read",
                static_cast<int>(d.message.size()));
        Require(d.message.find_first_of("\r\n") == std::string::npos,
                "a finding of more than one line: " + d.message);
    }
    Require(!report.unreadable, "a file the checker could not read");
    // With unreadable files ruled out just above, the status depends on errors alone: 1 for one or
    // more, otherwise 0, even if there are other findings.
    Require(report.ExitStatus() == (report.ErrorCount() > 0 ? 1 : 0), "exit status");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // One folder serves all inputs of the process, so each run writes all three files again, even
    // when a part is empty.
    static fuzz_support::DataFolder folder;
    const auto parts = fuzz_support::SplitInput(data, size);
    // An input with fewer than three parts is still used: with two parts, the item-types file is
    // empty.
    auto part = [&](size_t i) { return i < parts.size() ? parts[i] : std::string_view(); };
    const std::string_view files[3] = {part(0), part(1), part(2)};
    folder.Write(kRuneNamesFile, files[0]);
    folder.Write(kRunewordsFile, files[1]);
    folder.Write(kItemTypesFile, files[2]);

    // The reference reads the input's bytes directly, while the checker reads the files written
    // from them.
    reference::Data want;
    reference::ReadRuneNames(want, files[0]);
    reference::ReadRunewords(want, files[1]);
    reference::ReadItemTypes(want, files[2]);

    const auto loaded = check::LoadDataFiles(folder.Path().string());
    Require(loaded->runeNames.readable && loaded->runewords.readable && loaded->itemTypes.readable,
            "a file the checker could not read");
    RequireLayoutsAgree(*loaded, want);
    // The report comes from a separate call that is given the folder, not the data loaded above.
    RequirePrintableReport(check::CheckDataFiles(folder.Path().string()), folder, files);
    return 0;
}
