#pragma once

// Windows has neither FIFOs nor the null device as a file.
#ifndef _WIN32

#include <filesystem>
#include <sys/stat.h>
#include <system_error>

namespace testing_support {

// Makes a name that exists but is no regular file, the kind a reader must refuse without
// hanging: a FIFO where the host's file system has them, otherwise (node's file system, under
// which mkfifo makes a plain file) a link to the null device. True when it is in place.
inline bool MakeNonRegularFile(const std::filesystem::path& path) {
    if (::mkfifo(path.c_str(), 0600) == 0 && !std::filesystem::is_regular_file(path))
        return true;
    std::error_code error;
    std::filesystem::remove(path, error);
    std::filesystem::create_symlink("/dev/null", path, error);
    return !error && std::filesystem::exists(path) && !std::filesystem::is_regular_file(path);
}

} // namespace testing_support

#endif
