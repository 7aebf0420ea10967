#include "TempDir.h"

#include "DataSet.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <unistd.h>

namespace testing_support {

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tavorin-test-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("cannot create a temporary directory");
    m_path = pattern;
}

TempDir::~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

std::filesystem::path TempDir::Write(std::string_view name, std::string_view bytes) const {
    const auto file = m_path / name;
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out)
        throw std::runtime_error("cannot write " + file.string());
    return file;
}

void TempDir::WriteDataFiles(const std::optional<std::string>& runeNames,
                             const std::optional<std::string>& runewords,
                             const std::optional<std::string>& itemTypes) const {
    if (runeNames)
        Write(kRuneNamesFile, *runeNames);
    if (runewords)
        Write(kRunewordsFile, *runewords);
    if (itemTypes)
        Write(kItemTypesFile, *itemTypes);
}

CurrentDirScope::CurrentDirScope(const std::filesystem::path& dir)
    : m_previous(std::filesystem::current_path()) {
    std::filesystem::current_path(dir);
}

CurrentDirScope::~CurrentDirScope() {
    std::error_code ignored;
    std::filesystem::current_path(m_previous, ignored);
}

std::string CrLf(std::initializer_list<std::string_view> lines) {
    std::string text;
    for (std::string_view line : lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

std::filesystem::path SampleDir() {
    return TAVORIN_SAMPLE_DIR;
}

} // namespace testing_support
