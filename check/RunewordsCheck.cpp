/*
 * Checks the runewords file record by record and explains what the program makes of each fault.
 * CheckRunewords leaves out blank records at the end, runs PassesValidity on all the others, hands
 * each to CheckRecord and finishes with the capacity. The validity of every record is settled
 * before the first report, because the message for the first invalid one counts the valid ones
 * after it. Checks that need rune names or item types are skipped when those files could not be
 * read.
 */
#include "Checks.h"
#include "DataFileNames.h"
#include "QuotedText.h"
#include "RunewordRecord.h"

#include <algorithm>

namespace check {

namespace {

// The program's validity test. Without rune names every first rune is unknown, so the test
// is then made on the other fields alone rather than condemning every record.
bool PassesValidity(const RunewordRecord& record) {
    if (record.loaded.runeNames.readable)
        return record.loaded.data.GetRunewordRecord(record.index) != nullptr;
    const RunewordLayout& r = record.layout;
    // tokens[0] exists even for an empty rune line, since SplitRuneLine gives at least one token.
    return !r.name.text.empty() && !r.items.text.empty() &&
           !SplitRuneLine(r.runes.text).tokens[0].empty() && r.HasDescriptionText();
}

// Two blank lines in a row: the second is read as the name of the next record, and the
// record's own lines slide down into the fields after it.
std::string DescribeShift(const RunewordRecord& record) {
    const RunewordLayout& r = record.layout;
    const char* fields[] = {"allowed items", "rune line", "description"};
    const ProgramLine* lines[] = {&r.items, &r.runes, &r.description[0]};
    // A record that does not start the file follows the blank line that ended the description
    // before it, so an empty name there means a second blank line.
    std::string what = record.layout.name.offset == 0 ? "a blank line at the start of the file"
                                                      : "two blank lines in a row";
    what += ": the program reads this blank line as the name of a runeword, which is empty";
    // The first field with text shows best where the lines went. After two blank lines that is the
    // allowed items; after three, the items are empty as well and the next line turns up as the
    // rune line.
    for (int i = 0; i < 3; ++i) {
        if (!lines[i]->text.empty())
            return what + ", so " + Quote(lines[i]->text) + " (" +
                   LineRef(record.LineOf(*lines[i])) + ") becomes its " + fields[i];
    }
    return what;
}

// The first field that fails the validity test, in the test's order, and where it lies.
struct Failure {
    int line;
    std::string reason;
};

// Call this only for a record that failed PassesValidity: the last return blames the description
// without testing it. The two must test the same fields in the same way, or a failure would be put
// down to the wrong one.
Failure FindFailure(const RunewordRecord& record) {
    const RunewordLayout& r = record.layout;
    const std::uint64_t end = record.loaded.runewords.text.Size();
    if (r.name.text.empty())
        return {record.LineOf(r.name), DescribeShift(record)};
    const std::string title = record.Title();
    if (r.items.text.empty()) {
        // An offset equal to the file's size means that nothing was left to read, which tells a
        // file cut short from a line that is there but blank.
        return {record.LineOf(r.items), r.items.offset == end
                                            ? "the file ends after the name of " + title
                                            : "the allowed-items line of " + title + " is empty"};
    }
    const std::string_view first = SplitRuneLine(r.runes.text).tokens[0];
    // Without rune names FindRuneView could not tell a good name from a bad one, so only an empty
    // name fails, as in PassesValidity.
    const bool firstRuneFails = record.loaded.runeNames.readable
                                    ? record.loaded.data.FindRuneView(first) < 0
                                    : first.empty();
    if (firstRuneFails) {
        const int line = record.LineOf(r.runes);
        if (r.runes.text.empty())
            return {line, r.runes.offset == end ? "the file ends before the rune line of " + title
                                                : "the rune line of " + title + " is empty"};
        // The line has text but its first token is empty, so a space comes first: " ab" is cut
        // into "" and "ab".
        if (first.empty())
            return {line, "the rune line of " + title +
                              " begins with a space, so its first rune name is empty and names "
                              "no rune"};
        return {line, "the first rune " + Quote(first) + " of " + title + " " +
                          WhyNoRune(record.loaded, first)};
    }
    return {record.LineOf(r.description[0]),
            title + " has no description: a blank line or the end of the file follows its rune "
                    "line"};
}

// Only the first invalid record carries the count of hidden ones. With validity yes, no, yes, no,
// yes the second record reports two valid runewords after it, and the fourth speaks just for
// itself.
std::string Consequence(const RunewordRecord& record, bool first, int validAfter) {
    if (first && validAfter > 0) {
        return "; the program lists no runeword from this record on, so " +
               (validAfter == 1
                    ? std::string("the valid runeword after it is")
                    : "the " + std::to_string(validAfter) + " valid runewords after it are") +
               " never listed";
    }
    if (record.layout.name.text.empty())
        return "; the record is not valid";
    return "; it is never listed";
}

void CheckDescription(const RunewordRecord& record, DiagnosticList& out) {
    const auto& lines = record.layout.description;
    // An empty first line with no second is a missing description, which FindFailure reports. With
    // a second line the record has description text and can pass as valid, so the swallowed lines
    // would go unnoticed without this check. ReadDescription keeps that second line, so lines[1]
    // exists below.
    if (!lines[0].text.empty() || record.layout.descriptionLines < 2)
        return;
    out.Error(record.LineOf(lines[0]),
              record.Title() +
                  " has an empty description: the program reads on to the next blank line, so "
                  "its description takes in " +
                  Quote(lines[1].text) + " (" + LineRef(record.LineOf(lines[1])) +
                  ") and the lines after it; if they were meant as the next runeword, that "
                  "one is not read");
}

void CheckDuplicateName(const RunewordRecord& record, const RunewordsLayout& layout,
                        DiagnosticList& out) {
    // A result equal to the record's own index is the record itself. Only a smaller one means that
    // an earlier record has the name, so the warning falls on the later records.
    const int first = record.loaded.data.FindRunewordView(record.layout.name.text);
    if (first < 0 || first >= record.index)
        return;
    out.Warning(record.LineOf(record.layout.name),
                record.Title() + " comes already at " +
                    LineRef(record.LineOf(layout.records[static_cast<size_t>(first)].name)) +
                    ": the program finds runewords by name, so it shows the first one's "
                    "description for both");
}

void CheckRecord(const RunewordRecord& record, bool valid, bool firstInvalid, int validAfter,
                 DiagnosticList& out) {
    if (!valid) {
        const Failure failure = FindFailure(record);
        out.Error(failure.line, failure.reason + Consequence(record, firstInvalid, validAfter));
    }
    // A record without a name is another record's lines slid out of place: its fields mean
    // nothing on their own.
    if (record.layout.name.text.empty())
        return;
    // These checks run for invalid records too, so a record can get its failure and further faults
    // reported in one run.
    CheckDescription(record, out);
    CheckDuplicateName(record, record.loaded.runewordsLayout, out);
    if (record.loaded.runeNames.readable)
        CheckRuneLine(record, out);
    if (!record.loaded.itemTypes.readable)
        return;
    CheckAllowedItemTokens(record, out);
    if (!record.loaded.runeNames.readable)
        return;
    // The pointer is null for a record that fails the program's test, so only valid records are
    // checked for being listable.
    if (const RunewordInfo* pInfo = record.loaded.data.GetRunewordRecord(record.index))
        CheckListable(record, *pInfo, out);
}

void CheckCapacity(const LoadedData& loaded, DiagnosticList& out) {
    const RunewordsLayout& layout = loaded.runewordsLayout;
    const auto count = static_cast<long long>(layout.unreadWithText);
    // Blank records past the capacity are not counted, so blank lines alone raise no error there.
    // The first unread name can still belong to a blank record, which is why the message quotes it
    // only when it has text.
    if (count == 0 || !layout.firstUnreadName)
        return;
    const ProgramLine& next = *layout.firstUnreadName;
    out.Error(loaded.runewords.text.LineAt(next.offset),
              "the program reads at most " + std::to_string(kRunewordCount) +
                  " runewords and stops here: the " + CountOf(count, "record", "records") +
                  " from this line on" + (next.text.empty() ? "" : ", first " + Quote(next.text)) +
                  ", are not read");
}

} // namespace

void CheckRunewords(const LoadedData& loaded, DiagnosticList& out) {
    const auto& records = loaded.runewordsLayout.records;
    // Blank lines after the last runeword are read as empty records; one is the record's own
    // end, and more hide nothing since nothing follows.
    size_t count = records.size();
    // Only the blank records at the end go. One between other records stays in the count and is
    // reported as a record without a name.
    while (count > 0 && records[count - 1].IsBlank())
        --count;
    if (count == 0) {
        out.Error(1, "the file holds no runeword, so the program lists none");
        return;
    }
    if (count < records.size()) {
        const size_t extra = records.size() - count;
        out.Warning(loaded.runewords.text.LineAt(records[count].name.offset),
                    "a blank line too many after the last runeword: the program reads the "
                    "blank lines from here on as " +
                        CountOf(static_cast<long long>(extra), "more runeword", "more runewords") +
                        " with an empty name; nothing follows, so nothing is lost");
    }

    std::vector<bool> valid;
    for (size_t k = 0; k < count; ++k)
        valid.push_back(PassesValidity({loaded, static_cast<int>(k), records[k]}));
    // When all are valid, find returns the end and firstInvalid equals count, which no k below
    // matches.
    const auto firstInvalid =
        static_cast<size_t>(std::find(valid.begin(), valid.end(), false) - valid.begin());
    // Counting can start at the invalid record, since its own entry is false. For true, false,
    // true, true, firstInvalid is 1 and validAfter is 2.
    const int validAfter =
        firstInvalid < count
            ? static_cast<int>(
                  std::count(valid.begin() + static_cast<long>(firstInvalid), valid.end(), true))
            : 0;
    for (size_t k = 0; k < count; ++k) {
        CheckRecord({loaded, static_cast<int>(k), records[k]}, valid[k], k == firstInvalid,
                    validAfter, out);
    }
    CheckCapacity(loaded, out);
}

} // namespace check
