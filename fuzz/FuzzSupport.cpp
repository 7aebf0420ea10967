/*
 * Turns raw fuzz input into files the program can open, and ends the run when a check fails.
 * ByteFile keeps one in-memory file and refills it on each Open, while DataFolder makes a
 * directory on disk or in shared memory and deletes it with its contents when destroyed.
 * System-call failures go through Require too, so they abort instead of passing for a result.
 */
#include "FuzzSupport.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sys/mman.h>
#include <unistd.h>

namespace fuzz_support {

void Require(bool bHolds, std::string_view what, int nIndex) {
    if (bHolds)
        return;
    // A string_view need not end in a null byte, so its length is passed as the precision.
    std::fprintf(stderr, "rule broken: %.*s (index %d)\n", static_cast<int>(what.size()),
                 what.data(), nIndex);
    std::abort();
}

DataFolder::DataFolder() {
    const std::filesystem::path base = std::filesystem::is_directory("/dev/shm")
                                           ? "/dev/shm"
                                           : std::filesystem::temp_directory_path();
    std::string pattern = (base / "tavorin-fuzz-XXXXXX").string();
    // mkdtemp replaces the X characters inside the string itself, so pattern holds the real path
    // only after this call.
    Require(::mkdtemp(pattern.data()) != nullptr, "mkdtemp");
    m_path = pattern;
}

DataFolder::~DataFolder() {
    // With an error code, remove_all reports failure without throwing a filesystem error out of
    // the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

void DataFolder::Write(const char* pszName, std::string_view bytes) const {
    std::ofstream out(m_path / pszName, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    Require(out.good(), pszName);
}

ByteFile::ByteFile() : m_fd(::memfd_create("tavorin-fuzz", MFD_CLOEXEC)) {
    Require(m_fd >= 0, "memfd_create");
    m_strPath = "/proc/self/fd/" + std::to_string(m_fd);
}

ByteFile::~ByteFile() {
    ::close(m_fd);
}

void ByteFile::Open(std::string_view bytes, CFile& file, UINT nOpenFlags) {
    // Without this cut, an input shorter than the previous one would keep the old tail.
    Require(::ftruncate(m_fd, 0) == 0, "ftruncate");
    size_t done = 0;
    while (done < bytes.size()) {
        // pwrite may store fewer bytes than asked, so the loop resumes at done.
        const ssize_t n =
            ::pwrite(m_fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
        Require(n > 0, "pwrite");
        done += static_cast<size_t>(n);
    }
    Require(file.Open(m_strPath.c_str(), nOpenFlags) != FALSE, "open the in-memory file");
}

std::vector<std::string_view> SplitInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (;;) {
        // The parts are views into data, which must outlive them. N separators give N + 1 parts,
        // so empty input yields one empty part.
        const size_t sep = input.find(kSeparator, start);
        if (sep == std::string_view::npos) {
            parts.push_back(input.substr(start));
            return parts;
        }
        parts.push_back(input.substr(start, sep - start));
        start = sep + kSeparator.size();
    }
}

} // namespace fuzz_support
