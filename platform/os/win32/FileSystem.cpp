/*
 * Carries out the layer's file calls with the wide-character Windows API. Paths go through
 * WidePath on their way to the system, and names found by ListFolder come back through Utf8Path,
 * so they can be passed in again. OpenForReading stores the system handle as an integer, which
 * ReadFile and CloseFile cast back; the caller must close it. Open and read failures are turned
 * into errno values.
 */
#include "os/FileSystem.h"

#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <string_view>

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
    // Another program holds the file. EBUSY keeps this apart from missing rights, although both
    // count as denied.
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        return {kNoFile, 0, OpenFailure::denied, EBUSY};
    default:
        return {kNoFile, 0, OpenFailure::notRegular, EINVAL};
    }
}

} // namespace

std::wstring WidePath(const std::string& hostPath) {
    // UTF-8 first: what the system's wide calls give back comes as UTF-8. Bytes that are not
    // UTF-8 are in the system's code page, as the narrow calls took them.
    for (const UINT codePage : {UINT{CP_UTF8}, UINT{CP_ACP}}) {
        // Without this flag the system would replace bad bytes instead of failing, and the code
        // page would never get its turn. A lone byte 0xE9 fails as UTF-8 and is then read in the
        // system's code page.
        const DWORD flags = codePage == CP_UTF8 ? MB_ERR_INVALID_CHARS : 0;
        const int nSize = static_cast<int>(hostPath.size());
        // The first call only measures. The length is passed explicitly, so no terminator is
        // counted in the result.
        const int nWide =
            ::MultiByteToWideChar(codePage, flags, hostPath.data(), nSize, nullptr, 0);
        // An empty path also measures as 0, so it is told apart from a failed conversion here and
        // returns an empty string.
        if (nWide > 0 || hostPath.empty()) {
            std::wstring wide(static_cast<size_t>(nWide), L'\0');
            ::MultiByteToWideChar(codePage, flags, hostPath.data(), nSize, wide.data(), nWide);
            return wide;
        }
    }
    return {};
}

std::string Utf8Path(const std::wstring& widePath) {
    const int nSize = static_cast<int>(widePath.size());
    const int nBytes =
        ::WideCharToMultiByte(CP_UTF8, 0, widePath.data(), nSize, nullptr, 0, nullptr, nullptr);
    // A failed measurement gives 0 and thus an empty result. Sizes differ between the forms: one
    // wide "é" takes two bytes.
    std::string bytes(static_cast<size_t>(std::max(nBytes, 0)), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, widePath.data(), nSize, bytes.data(), nBytes, nullptr,
                          nullptr);
    return bytes;
}

std::string HostPath(std::string path) {
    std::replace(path.begin(), path.end(), '/', '\\');
    return path;
}

OpenedFile OpenForReading(const std::string& hostPath) {
    // A folder opens with CreateFile only with backup semantics, but say what it is.
    const std::wstring widePath = WidePath(hostPath);
    // A failure here is passed over, because CreateFileW then fails in its turn and supplies the
    // error to report.
    const DWORD attributes = ::GetFileAttributesW(widePath.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
        return {kNoFile, 0, OpenFailure::notRegular, EISDIR};
    // Share mode 0: while we read, no other program writes the file, and a file another
    // program holds open fails to open here.
    HANDLE file = ::CreateFileW(widePath.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return FailureOf(::GetLastError());
    LARGE_INTEGER size{};
    // Device names such as NUL can be opened like files; the type check turns them away, and the
    // handle is closed before returning.
    if (::GetFileType(file) != FILE_TYPE_DISK || !::GetFileSizeEx(file, &size)) {
        ::CloseHandle(file);
        return {kNoFile, 0, OpenFailure::notRegular, EINVAL};
    }
    return {reinterpret_cast<FileHandle>(file), static_cast<unsigned long long>(size.QuadPart),
            OpenFailure::none, 0};
}

ReadResult ReadFile(FileHandle handle, void* pBuffer, unsigned nCount) {
    DWORD got = 0;
    // The leading :: selects the system's function, not this one. Every failure is reported as
    // EIO; success with zero bytes is the end of the file.
    if (!::ReadFile(reinterpret_cast<HANDLE>(handle), pBuffer, nCount, &got, nullptr))
        return {0, EIO};
    return {static_cast<unsigned>(got), 0};
}

void CloseFile(FileHandle handle) {
    ::CloseHandle(reinterpret_cast<HANDLE>(handle));
}

bool Exists(const std::string& hostPath) {
    if (::GetFileAttributesW(WidePath(hostPath).c_str()) != INVALID_FILE_ATTRIBUTES)
        return true;
    // These codes say that the name cannot be there. After others, such as access denied, the
    // answer is unknown and counts as existing.
    switch (::GetLastError()) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
        return false;
    default:
        return true;
    }
}

bool ListFolder(const std::string& hostFolder, std::vector<std::string>& names) {
    std::string pattern = hostFolder.empty() ? std::string(".") : hostFolder;
    // The search needs a wildcard after a separator: "C:\Data" becomes "C:\Data\*". The pattern is
    // never empty here, so back() is valid.
    if (pattern.back() != '\\' && pattern.back() != '/')
        pattern += '\\';
    pattern += '*';
    WIN32_FIND_DATAW entry{};
    HANDLE search = ::FindFirstFileW(WidePath(pattern).c_str(), &entry);
    // No match at all means a readable folder with nothing in it, as an empty drive root can be,
    // so it succeeds without names. A missing folder gives a different error and returns false.
    if (search == INVALID_HANDLE_VALUE)
        return ::GetLastError() == ERROR_FILE_NOT_FOUND;
    // FindFirstFileW has already filled in the first entry, so it is handled before the next one
    // is asked for.
    do {
        const std::wstring_view name = entry.cFileName;
        if (name != L"." && name != L"..")
            names.push_back(Utf8Path(entry.cFileName));
    } while (::FindNextFileW(search, &entry));
    ::FindClose(search);
    return true;
}

bool IsRegularFile(const std::string& hostPath) {
    const DWORD attributes = ::GetFileAttributesW(WidePath(hostPath).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES &&
           (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) == 0;
}

std::string FileStem(const std::string& hostPath) {
    // The colon counts as a separator too, so "C:tavorin.exe" gives "tavorin".
    return FileStemAfter(hostPath, "/\\:");
}

} // namespace os
