#include "Exceptions.h"

#include <cstring>

CString CFileException::GetErrorMessage() const {
    CString text = "A read error occurred on '";
    text += m_strFileName;
    text += "'";
    if (m_lOsError != 0) {
        text += ": ";
        text += std::strerror(m_lOsError);
    }
    text += ".";
    return text;
}
