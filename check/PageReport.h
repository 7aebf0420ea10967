#pragma once

#include <string>

namespace check {

// What the checker tells a web page about a folder of data files, as JSON text:
//   {"summary": "1 error, 0 warnings",
//    "findings": [{"file": "runewords.txt", "line": 9, "error": true, "message": "...",
//                  "context": [{"line": 8, "pieces": ["Ashen Vow", ["CR"], ["LF"]]}, ...]}],
//    "fixes": [{"file": "runewords.txt", "changes": ["removed the UTF-8 byte-order mark"]}],
//    "notFixed": ["runenames.txt: ..."]}
// Findings come errors first, then in the order the checker gives; files are named as in the
// folder; a piece that is an array is a marked byte (LineContext.h). "fixes" names each file
// that --fix-into would change.
[[nodiscard]] std::string FolderReportJson(const std::string& folder);

// Writes the fixed copies of folder's files into the new folder intoDir, as --fix-into does,
// and says how that went: {"written": ["runewords.txt", ...]} or {"failure": "..."}; written
// names the copies that differ from their originals.
[[nodiscard]] std::string WriteFixedCopiesJson(const std::string& folder,
                                               const std::string& intoDir);

} // namespace check
