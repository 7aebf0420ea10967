#pragma once

#include "CString.h"

#include <new>

// The layer's exceptions. The program catches none of them itself; the layer's message dispatch
// reports one that leaves a handler and carries on.
class CException {
public:
    virtual ~CException() = default;
    [[nodiscard]] virtual CString GetErrorMessage() const = 0;
};

// Raised when memory runs out. It is also a std::bad_alloc, so code that catches the standard
// exception sees the platform's one too.
class CMemoryException : public CException, public std::bad_alloc {
public:
    [[nodiscard]] CString GetErrorMessage() const override { return "Out of memory."; }
    [[nodiscard]] const char* what() const noexcept override { return "out of memory"; }
};

class CFileException : public CException {
public:
    enum Cause { none, genericException, fileNotFound, accessDenied, endOfFile, hardIO };

    CFileException(Cause cause, CString strFileName, int nOsError = 0)
        : m_cause(cause), m_strFileName(std::move(strFileName)), m_lOsError(nOsError) {}

    [[nodiscard]] CString GetErrorMessage() const override;
    // What an operating-system error number (an errno value) means, in words of our own.
    [[nodiscard]] static CString OsErrorText(int nOsError);

    Cause m_cause = none;
    CString m_strFileName;
    int m_lOsError = 0;
};
