/*
 * Passes the wide-folder test's questions on to the layer's file, name-matching and native
 * functions, and gives the answers as plain strings and flags.
 */
#include "WideFolderLayer.h"

#include "CFile.h"
#include "FileNameCase.h"
#include "NativeDialog.h"

namespace wide_folder {

std::string FirstLine(const std::string& path) {
    CFile file;
    if (!file.Open(CString(path), CFile::modeRead))
        return "(not opened)";
    CString strLine;
    file.ReadUntil('\r', strLine);
    return std::string(strLine.str());
}

std::vector<std::string> CaseMatches(const std::string& path) {
    return MatchFileNameCase(path).candidates;
}

std::string WholeFile(const std::string& path) {
    CFile file;
    CString strText;
    if (file.Open(CString(path), CFile::modeRead))
        file.ReadUntil('\0', strText);
    return std::string(strText.str());
}

std::string ExecutableFolder() {
    return native::ExecutableFolder();
}

bool HelpPageBeside(const std::string& folder) {
    // The folder must already end in a backslash, since none is added here.
    return native::FileExists(folder + "help\\index.html");
}

} // namespace wide_folder
