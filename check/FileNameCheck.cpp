/*
 * Warns when letter case plays a part in which file is read, either because no candidate has
 * exactly the requested name or because others stand beside the one that has.
 */
#include "Checks.h"
#include "QuotedText.h"

#include <algorithm>

namespace check {

namespace {

std::string QuotedList(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names)
        text += (text.empty() ? "" : ", ") + Quote(name);
    return text;
}

} // namespace

void CheckFileName(const DataFileSource& source, DiagnosticList& out) {
    const FileNameMatch& match = source.nameMatch;
    // With no candidate there is no spelling to compare; CheckFile reports a source that cannot be
    // read by itself.
    if (match.candidates.empty())
        return;
    const std::string wanted = Quote(source.requestedName);
    if (!match.bExact) {
        // The first candidate is the file read only in this branch; with an exact match the
        // requested name is read, wherever it stands in the list.
        const std::string read = Quote(match.candidates.front());
        if (match.candidates.size() == 1) {
            out.Warning(0, "no file is named " + wanted + "; the program reads " + read +
                               ", whose name differs only in letter case");
        } else {
            out.Warning(0, "no file is named " + wanted + ", but " +
                               std::to_string(match.candidates.size()) +
                               " differ from it only in letter case (" +
                               QuotedList(match.candidates) + "): the program reads " + read +
                               ", the first in byte order");
        }
        return;
    }
    // One candidate with the exact name is the normal case and gets no finding.
    if (match.candidates.size() > 1) {
        std::vector<std::string> others;
        // The exact name is itself a candidate, so it is left out: of runewords.txt and
        // Runewords.txt only the second is listed.
        std::copy_if(match.candidates.begin(), match.candidates.end(), std::back_inserter(others),
                     [&](const std::string& name) { return name != source.requestedName; });
        out.Warning(0, "other files differ from " + wanted + " only in letter case (" +
                           QuotedList(others) + "): the program reads " + wanted +
                           "; where file names ignore case only one of them can exist");
    }
}

} // namespace check
