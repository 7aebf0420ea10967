#pragma once

#include <cstdint>
#include <string>

// The operating system's side of CFile: opening a regular file for reading, reading and
// closing it, and the host's form of a path. One implementation per system (os/posix,
// os/win32); errors come back as the errno values the layer's own error table knows, so that
// the words a user reads are the same everywhere.
namespace os {

using FileHandle = std::intptr_t;
inline constexpr FileHandle kNoFile = -1;

enum class OpenFailure { none, notFound, denied, notRegular };

struct OpenedFile {
    FileHandle handle = kNoFile;
    unsigned long long nLength = 0;
    OpenFailure failure = OpenFailure::none;
    int nError = 0;
};

// A path in the platform's form ('\' or '/' between folders) in the host's form.
[[nodiscard]] std::string HostPath(std::string path);

// Opens an existing regular file for reading, or says why not. Only regular files are
// accepted; nothing here can block on a device or a pipe.
[[nodiscard]] OpenedFile OpenForReading(const std::string& hostPath);

struct ReadResult {
    unsigned nBytes = 0;
    int nError = 0; // non-zero: the read failed
};

[[nodiscard]] ReadResult ReadFile(FileHandle handle, void* pBuffer, unsigned nCount);
void CloseFile(FileHandle handle);

} // namespace os
