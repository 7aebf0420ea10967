#include "os/FileSystem.h"

#include <windows.h>

#include <algorithm>
#include <cerrno>

namespace os {

namespace {

// The system's error codes in the errno values of the layer's error table.
OpenedFile FailureOf(DWORD error) {
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_NETPATH:
    case ERROR_INVALID_DRIVE:
        return {kNoFile, 0, OpenFailure::notFound, ENOENT};
    case ERROR_ACCESS_DENIED:
        return {kNoFile, 0, OpenFailure::denied, EACCES};
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        return {kNoFile, 0, OpenFailure::denied, EBUSY};
    default:
        return {kNoFile, 0, OpenFailure::notRegular, EINVAL};
    }
}

} // namespace

std::string HostPath(std::string path) {
    std::replace(path.begin(), path.end(), '/', '\\');
    return path;
}

OpenedFile OpenForReading(const std::string& hostPath) {
    // A folder opens with CreateFile only with backup semantics, but say what it is.
    const DWORD attributes = ::GetFileAttributesA(hostPath.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
        return {kNoFile, 0, OpenFailure::notRegular, EISDIR};
    // Share mode 0: while we read, no other program writes the file, and a file another
    // program holds open fails to open here.
    HANDLE file = ::CreateFileA(hostPath.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return FailureOf(::GetLastError());
    LARGE_INTEGER size{};
    if (::GetFileType(file) != FILE_TYPE_DISK || !::GetFileSizeEx(file, &size)) {
        ::CloseHandle(file);
        return {kNoFile, 0, OpenFailure::notRegular, EINVAL};
    }
    return {reinterpret_cast<FileHandle>(file), static_cast<unsigned long long>(size.QuadPart),
            OpenFailure::none, 0};
}

ReadResult ReadFile(FileHandle handle, void* pBuffer, unsigned nCount) {
    DWORD got = 0;
    if (!::ReadFile(reinterpret_cast<HANDLE>(handle), pBuffer, nCount, &got, nullptr))
        return {0, EIO};
    return {static_cast<unsigned>(got), 0};
}

void CloseFile(FileHandle handle) {
    ::CloseHandle(reinterpret_cast<HANDLE>(handle));
}

} // namespace os
