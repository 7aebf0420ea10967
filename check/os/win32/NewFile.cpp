#include "NewFile.h"

#include "Exceptions.h"
#include "os/FileSystem.h"

#include <windows.h>

#include <cerrno>

namespace check {

namespace {

std::string Reason(DWORD error) {
    switch (error) {
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
        return "the file exists already";
    case ERROR_PATH_NOT_FOUND:
        return std::string(CFileException::OsErrorText(ENOENT).str());
    case ERROR_ACCESS_DENIED:
        return std::string(CFileException::OsErrorText(EACCES).str());
    default:
        return std::string(CFileException::OsErrorText(EIO).str());
    }
}

} // namespace

bool WriteNewFile(const std::string& hostPath, std::string_view bytes, std::string& failure) {
    // CREATE_NEW fails on any file of that name, so nothing is ever overwritten. The name is
    // read as the layer reads the names of the files it opens.
    HANDLE file = ::CreateFileW(os::WidePath(hostPath).c_str(), GENERIC_WRITE, 0, nullptr,
                                CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        failure = "cannot create: " + Reason(::GetLastError());
        return false;
    }
    while (!bytes.empty()) {
        const DWORD chunk = bytes.size() > 1u << 30 ? 1u << 30 : static_cast<DWORD>(bytes.size());
        DWORD wrote = 0;
        if (!::WriteFile(file, bytes.data(), chunk, &wrote, nullptr) || wrote == 0) {
            failure = "cannot write: " + Reason(::GetLastError());
            ::CloseHandle(file);
            return false;
        }
        bytes.remove_prefix(wrote);
    }
    if (!::CloseHandle(file)) {
        failure = "cannot write: " + Reason(::GetLastError());
        return false;
    }
    return true;
}

} // namespace check
