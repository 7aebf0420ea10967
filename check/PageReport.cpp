/*
 * Builds the JSON answers for a web page: a report on a folder of data files, and the outcome of
 * writing mended copies. For the report, the checker's findings are sorted by severity and joined
 * with lines of text around them, taken from a separate load of the folder; the same load feeds
 * the list of possible fixes. Writing mends the folder anew, creates the target folder and returns
 * either a failure or the names written. Small helpers assemble the JSON by hand, with JsonString
 * doing the escaping.
 */
#include "PageReport.h"

#include "Checker.h"
#include "DisplayText.h"
#include "FixedCopies.h"
#include "LineContext.h"
#include "LoadedData.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <iterator>
#include <string_view>
#include <system_error>

namespace check {

namespace {

// Lines shown before and after a finding's own.
constexpr int kContextRadius = 2;

// A JSON string of the bytes as the page shows text: UTF-8 when they are, code page 1252
// otherwise.
std::string JsonString(const std::string& bytes) {
    std::string out = "\"";
    for (const char ch : ToUtf8(DecodeDisplayText(bytes))) {
        const auto byte = static_cast<unsigned char>(ch);
        if (ch == '"' || ch == '\\') {
            out += '\\';
            out += ch;
        } else if (byte < 0x20) {
            char escaped[16];
            std::snprintf(escaped, sizeof escaped, "\\u%04X", byte);
            out += escaped;
        } else {
            out += ch;
        }
    }
    return out + "\"";
}

// The parts one after the other, built in one string.
std::string Joined(std::initializer_list<std::string_view> parts) {
    // The parts are views, often of temporaries in the caller's expression; those live until that
    // full expression ends, so the bytes must be copied here.
    std::string out;
    for (const std::string_view part : parts)
        out += part;
    return out;
}

template <typename Item, typename Write>
std::string JsonArray(const std::vector<Item>& items, Write&& write) {
    std::string out = "[";
    for (const Item& item : items) {
        // Anything beyond the opening bracket means that an item was written before this one.
        if (out.size() > 1)
            out += ',';
        out += write(item);
    }
    return out + "]";
}

// The name in the folder, without the folder: the page's user knows only their files.
std::string NameInFolder(const std::string& path, const std::string& folder) {
    // With folder "data", "data/runewords.txt" becomes "runewords.txt", while
    // "data2/runewords.txt" stays whole because no separator follows the prefix.
    if (!folder.empty() && path.starts_with(folder) && path.size() > folder.size() &&
        (path[folder.size()] == '/' || path[folder.size()] == '\\'))
        return path.substr(folder.size() + 1);
    return path;
}

// Matches the path exactly as the load stored it; null when a finding names none of the three
// files.
const DataFileSource* SourceNamed(const LoadedData& loaded, const std::string& path) {
    const std::array sources{&loaded.runeNames, &loaded.runewords, &loaded.itemTypes};
    const auto found =
        std::find_if(sources.begin(), sources.end(),
                     [&](const DataFileSource* pSource) { return pSource->path == path; });
    return found == sources.end() ? nullptr : *found;
}

std::string ContextJson(const DataFileSource* pSource, int line) {
    // A finding without a file that could be read, or without a line of its own, still gets a
    // valid, empty context.
    if (!pSource || !pSource->readable || line < 1)
        return "[]";
    return JsonArray(LinesAround(pSource->text.Bytes(), line, kContextRadius), [](const ShownLine&
                                                                                      shown) {
        const std::string pieces = JsonArray(shown.pieces, [](const ShownPiece& piece) {
            const std::string text = JsonString(piece.text);
            // The inner array is what lets the page tell a marked byte from the same letters in
            // plain text.
            return piece.mark ? Joined({"[", text, "]"}) : text;
        });
        return Joined({"{\"line\":", std::to_string(shown.number), ",\"pieces\":", pieces, "}"});
    });
}

} // namespace

std::string FolderReportJson(const std::string& folder) {
    Report report = CheckDataFiles(folder);
    // Stable, so that errors move to the front while both groups keep the checker's order.
    std::stable_partition(report.diagnostics.begin(), report.diagnostics.end(),
                          [](const Diagnostic& d) { return d.severity == Severity::Error; });
    const auto loaded = LoadDataFiles(folder);
    const std::string findings = JsonArray(report.diagnostics, [&](const Diagnostic& d) {
        return Joined({"{\"file\":", JsonString(NameInFolder(d.file, folder)),
                       ",\"line\":", std::to_string(std::max(d.line, 1)),
                       ",\"error\":", d.severity == Severity::Error ? "true" : "false",
                       ",\"message\":", JsonString(d.message),
                       ",\"context\":", ContextJson(SourceNamed(*loaded, d.file), d.line), "}"});
    });
    std::vector<FixedCopy> fixes;
    std::vector<std::string> notFixed;
    for (FixedCopy& copy : MendDataFiles(*loaded)) {
        std::transform(copy.mended.notMended.begin(), copy.mended.notMended.end(),
                       std::back_inserter(notFixed),
                       [&](const std::string& reason) { return copy.name + ": " + reason; });
        // Moved from last: the reasons above still need the copy's name and notes.
        if (!copy.mended.changes.empty())
            fixes.push_back(std::move(copy));
    }
    const auto quoted = [](const std::string& text) { return JsonString(text); };
    const std::string fixesJson = JsonArray(fixes, [&](const FixedCopy& copy) {
        return Joined({"{\"file\":", JsonString(copy.name),
                       ",\"changes\":", JsonArray(copy.mended.changes, quoted), "}"});
    });
    return Joined({"{\"summary\":", JsonString(report.Summary()), ",\"findings\":", findings,
                   ",\"fixes\":", fixesJson, ",\"notFixed\":", JsonArray(notFixed, quoted), "}"});
}

std::string WriteFixedCopiesJson(const std::string& folder, const std::string& intoDir) {
    const std::vector<FixedCopy> copies = MendDataFiles(folder);
    std::error_code error;
    std::string failure;
    // create_directory also returns false for a folder that already exists, so copies go only into
    // one made here. It does not create missing parent folders either.
    if (!std::filesystem::create_directory(intoDir, error))
        failure = intoDir + ": cannot create the folder";
    else if (!WriteFixedCopies(copies, intoDir, failure))
        failure = NameInFolder(failure, intoDir);
    if (!failure.empty())
        return Joined({"{\"failure\":", JsonString(failure), "}"});
    std::vector<std::string> written;
    for (const FixedCopy& copy : copies) {
        // Unchanged files are left out of the answer, even though they are among the copies handed
        // to WriteFixedCopies.
        if (copy.readable && !copy.mended.changes.empty())
            written.push_back(copy.name);
    }
    const std::string writtenJson =
        JsonArray(written, [](const std::string& name) { return JsonString(name); });
    return Joined({"{\"written\":", writtenJson, "}"});
}

} // namespace check
