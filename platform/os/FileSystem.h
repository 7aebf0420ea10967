#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The operating system's side of CFile and of the layer's other file names: opening a regular
// file for reading, reading and closing it, the host's form of a path, whether a name exists and
// what a folder holds. On Windows a host path is UTF-8, or the system's code page
// where it is not UTF-8, and reaches the system through its wide-character calls. One
// implementation per system (os/posix, os/win32); errors come back as the errno values the layer's
// own error table knows, so that the words a user reads are the same everywhere.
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

// Whether anything exists at the path; true also when that cannot be told.
[[nodiscard]] bool Exists(const std::string& hostPath);

// The names in a folder ("" for the current one) but "." and "..", in no given order; false
// when the folder cannot be read.
[[nodiscard]] bool ListFolder(const std::string& hostFolder, std::vector<std::string>& names);
// Whether the path names a regular file, or a link to one.
[[nodiscard]] bool IsRegularFile(const std::string& hostPath);

// The last part of a host path without its extension: "tavorin" for "/usr/bin/tavorin" or
// "C:\Tavorin\tavorin.exe". A leading dot is no extension; "." and ".." stay as they are.
[[nodiscard]] std::string FileStem(const std::string& hostPath);

#ifdef _WIN32
// A host path in the system's wide characters, and the UTF-8 host path of a wide one.
[[nodiscard]] std::wstring WidePath(const std::string& hostPath);
[[nodiscard]] std::string Utf8Path(const std::wstring& widePath);
#endif

// FileStem for a host whose paths separate their parts by any of these bytes.
[[nodiscard]] inline std::string FileStemAfter(const std::string& hostPath,
                                               const char* pszSeparators) {
    const size_t nStart = hostPath.find_last_of(pszSeparators);
    const std::string name = nStart == std::string::npos ? hostPath : hostPath.substr(nStart + 1);
    if (name == "." || name == "..")
        return name;
    const size_t nDot = name.rfind('.');
    return nDot == std::string::npos || nDot == 0 ? name : name.substr(0, nDot);
}

} // namespace os
