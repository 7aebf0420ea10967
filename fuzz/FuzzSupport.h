#pragma once

#include "CFile.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz_support {

// Stops the run with a message when a rule does not hold; libFuzzer keeps the input. The index,
// when given, names the row, record or step concerned.
void Require(bool bHolds, std::string_view what, int nIndex = -1);

// Holds the bytes as an in-memory file and opens them as the program opens its data files.
class ByteFile {
public:
    ByteFile();
    ~ByteFile();
    ByteFile(const ByteFile&) = delete;
    ByteFile& operator=(const ByteFile&) = delete;

    // Replaces the contents and opens a fresh CFile from the first byte.
    void Open(std::string_view bytes, CFile& file, UINT nOpenFlags);

private:
    int m_fd = -1;
    std::string m_strPath;
};

// A folder of its own for the three files of each input, in memory where the system has one.
class DataFolder {
public:
    DataFolder();
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    [[nodiscard]] const std::filesystem::path& Path() const { return m_path; }
    void Write(const char* pszName, std::string_view bytes) const;

private:
    std::filesystem::path m_path;
};

// Splits the input on the separator line "\n#####\n", so that one input can carry several
// files (and a tail of actions) and still be read and edited as text.
std::vector<std::string_view> SplitInput(const uint8_t* data, size_t size);

inline constexpr std::string_view kSeparator = "\n#####\n";

} // namespace fuzz_support
