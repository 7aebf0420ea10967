#include "TempDir.h"

#include "DataSet.h"

#include <cstdlib>
#include <fstream>
#include <random>
#include <stdexcept>

namespace testing_support {

TempDir::TempDir() {
    // create_directory says whether it made the folder, so a name another run took is skipped;
    // the same on every system, which mkdtemp is not.
    std::random_device seed;
    std::mt19937_64 random(seed());
    const std::filesystem::path base = std::filesystem::temp_directory_path();
    for (int attempt = 0; attempt < 100; ++attempt) {
        const auto candidate = base / ("tavorin-test-" + std::to_string(random() % 1000000000));
        std::error_code error;
        if (std::filesystem::create_directory(candidate, error)) {
            m_path = candidate;
            return;
        }
    }
    throw std::runtime_error("cannot create a temporary directory");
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

// Appended to the prefix rather than written as "R" + std::to_string(n): from that form mingw's
// g++ 12 warns, wrongly, of a copy that may overlap.
std::string Numbered(std::string_view prefix, int number) {
    std::string text(prefix);
    text += std::to_string(number);
    return text;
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
    // Under wine each test has a copy of its own (tavorin_windows_sample_copy).
    if (const char* dir = std::getenv("TAVORIN_TEST_SAMPLE_DIR"); dir != nullptr && *dir != '\0')
        return dir;
    return TAVORIN_SAMPLE_DIR;
}

} // namespace testing_support
