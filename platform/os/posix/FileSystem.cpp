/*
 * Carries out the layer's file calls with POSIX system calls. OpenForReading yields a descriptor
 * that ReadFile reads from and that the caller must give back through CloseFile; the path and
 * folder queries leave nothing open. Open and read failures carry the errno value, and FailureOf
 * sorts those of a failed open into the broader OpenFailure kinds.
 */
#include "os/FileSystem.h"

#include "FileNameCase.h"

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace os {

namespace {

OpenFailure FailureOf(int error) {
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return OpenFailure::notFound;
    case EACCES:
    case EPERM:
        return OpenFailure::denied;
    default:
        return OpenFailure::notRegular;
    }
}

} // namespace

std::string HostPath(std::string path) {
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

OpenedFile OpenForReading(const std::string& hostPath) {
    // Non-blocking so that opening a FIFO cannot hang; only regular files are accepted, whose
    // reads the flag does not change. The exact name first; only a name that does not exist is
    // looked for in another letter case.
    constexpr int kFlags = O_RDONLY | O_CLOEXEC | O_NONBLOCK;
    int fd = ::open(hostPath.c_str(), kFlags);
    if (fd < 0 && errno == ENOENT)
        fd = ::open(PathToOpen(hostPath).c_str(), kFlags);
    if (fd < 0)
        return {kNoFile, 0, FailureOf(errno), errno};
    // Zeroed, so that when fstat itself fails S_ISDIR is false below and the error becomes EINVAL.
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        const int error = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
        ::close(fd);
        return {kNoFile, 0, OpenFailure::notRegular, error};
    }
    return {fd, static_cast<unsigned long long>(st.st_size), OpenFailure::none, 0};
}

ReadResult ReadFile(FileHandle handle, void* pBuffer, unsigned nCount) {
    // A signal can interrupt the read before data arrives, so EINTR repeats the call. Zero bytes
    // without an error mean the end of the file.
    for (;;) {
        const ssize_t got = ::read(static_cast<int>(handle), pBuffer, nCount);
        if (got >= 0)
            return {static_cast<unsigned>(got), 0};
        if (errno != EINTR)
            return {0, errno};
    }
}

void CloseFile(FileHandle handle) {
    ::close(static_cast<int>(handle));
}

bool Exists(const std::string& hostPath) {
    struct stat st {};
    if (::stat(hostPath.c_str(), &st) == 0)
        return true;
    // Only these two errors say that the name is absent. Others, such as EACCES on a parent
    // folder, leave it open and count as existing.
    return errno != ENOENT && errno != ENOTDIR;
}

bool ListFolder(const std::string& hostFolder, std::vector<std::string>& names) {
    // opendir does not accept an empty name, so the current folder is spelled out. Names are
    // appended to what the vector already holds.
    DIR* pDir = ::opendir(hostFolder.empty() ? "." : hostFolder.c_str());
    if (!pDir)
        return false;
    while (const dirent* pEntry = ::readdir(pDir)) {
        const std::string name = pEntry->d_name;
        if (name != "." && name != "..")
            names.push_back(name);
    }
    ::closedir(pDir);
    return true;
}

bool IsRegularFile(const std::string& hostPath) {
    struct stat st {};
    // stat follows links, so a link to a regular file passes and a dangling one does not.
    return ::stat(hostPath.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string FileStem(const std::string& hostPath) {
    return FileStemAfter(hostPath, "/");
}

} // namespace os
