#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace testing_support {

// A fresh directory under the system's temporary folder, removed with everything in it.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    [[nodiscard]] const std::filesystem::path& path() const { return m_path; }
    // Writes the bytes exactly as given, and returns the file's full path.
    std::filesystem::path Write(std::string_view name, std::string_view bytes) const;
    // Writes the program's three data files; a missing text leaves that file out.
    void WriteDataFiles(const std::optional<std::string>& runeNames,
                        const std::optional<std::string>& runewords,
                        const std::optional<std::string>& itemTypes) const;

private:
    std::filesystem::path m_path;
};

// Makes a directory the current one for the life of the object.
class CurrentDirScope {
public:
    explicit CurrentDirScope(const std::filesystem::path& dir);
    ~CurrentDirScope();
    CurrentDirScope(const CurrentDirScope&) = delete;
    CurrentDirScope& operator=(const CurrentDirScope&) = delete;

private:
    std::filesystem::path m_previous;
};

// Joins lines with CR LF, ending the last one too.
std::string CrLf(std::initializer_list<std::string_view> lines);

// "R7" from ("R", 7): the name of a generated rune, item type or runeword.
std::string Numbered(std::string_view prefix, int number);

// The folder of the bundled sample data in the source tree.
std::filesystem::path SampleDir();

} // namespace testing_support
