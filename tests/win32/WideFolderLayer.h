#pragma once

#include <string>
#include <vector>

// The layer's side of the wide-folder test, apart from the system's headers, whose types the
// layer's own stand in for. Paths are the layer's host paths (UTF-8).
namespace wide_folder {

// The first line of a file opened with the layer's CFile, or "(not opened)".
[[nodiscard]] std::string FirstLine(const std::string& path);
// The names the layer's letter-case match finds for a path.
[[nodiscard]] std::vector<std::string> CaseMatches(const std::string& path);
// The whole of a small file, or "" when it does not open.
[[nodiscard]] std::string WholeFile(const std::string& path);
// Where the running executable finds its folder, and whether its help page is there.
[[nodiscard]] std::string ExecutableFolder();
[[nodiscard]] bool HelpPageBeside(const std::string& folder);

} // namespace wide_folder
