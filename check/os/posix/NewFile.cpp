/*
 * Creates a file that must not exist yet and writes the given bytes to it; a failed open, write or
 * close returns false with the reason in failure.
 */
#include "NewFile.h"

#include "Exceptions.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace check {

namespace {

std::string Reason(int error) {
    return error == EEXIST ? "the file exists already"
                           : std::string(CFileException::OsErrorText(error).str());
}

} // namespace

bool WriteNewFile(const std::string& hostPath, std::string_view bytes, std::string& failure) {
    const int fd = ::open(hostPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        failure = "cannot create: " + Reason(errno);
        return false;
    }
    // One write may take fewer bytes than asked: after 3 of 10, the next call gets the remaining
    // 7.
    while (!bytes.empty()) {
        const ssize_t wrote = ::write(fd, bytes.data(), bytes.size());
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0) {
            // A write that returns 0 sets no errno, so EIO stands in for it.
            failure = "cannot write: " + Reason(wrote < 0 ? errno : EIO);
            ::close(fd);
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(wrote));
    }
    if (::close(fd) != 0) {
        failure = "cannot write: " + Reason(errno);
        return false;
    }
    return true;
}

} // namespace check
