#include "Exceptions.h"

#include <cerrno>
#include <string>

CString CFileException::OsErrorText(int nOsError) {
    // The platform's own words, the same on every system: the C library's differ between them.
    switch (nOsError) {
    case ENOENT:
        return "No such file or directory";
    case ENOTDIR:
        return "Not a directory";
    case EACCES:
    case EPERM:
        return "Permission denied";
    case EISDIR:
        return "Is a directory";
    case EINVAL:
        return "Not a regular file";
    case EIO:
        return "Input/output error";
    case EBADF:
        return "The file is not open";
    case EBUSY:
        return "The file is in use by another program";
    default:
        return "Error " + std::to_string(nOsError);
    }
}

CString CFileException::GetErrorMessage() const {
    CString text = "A read error occurred on '";
    text += m_strFileName;
    text += "'";
    if (m_lOsError != 0) {
        text += ": ";
        text += OsErrorText(m_lOsError);
    }
    text += ".";
    return text;
}
