#pragma once

#include "CString.h"
#include "Types.h"

// For tests only: makes the reads of one file fail part-way through, as a failing disk would,
// so that tests can show what the program does with a CFileException in the middle of a file.
// While no scope exists, CFile pays one pointer test per read from the operating system.
class CReadFaultScope {
public:
    // Reads of the file opened by exactly this path raise CFileException (hardIO, EIO) once
    // nFailAt of its bytes have come from the operating system. Scopes nest; the innermost
    // one is in force.
    CReadFaultScope(CString strPath, ULONGLONG nFailAt);
    ~CReadFaultScope();
    CReadFaultScope(const CReadFaultScope&) = delete;
    CReadFaultScope& operator=(const CReadFaultScope&) = delete;

    [[nodiscard]] static const CReadFaultScope* Active() { return s_pActive; }

    // How many bytes a read of nCount at nOffset (the bytes that came from the operating
    // system so far) may return; raises the exception at the point of failure.
    [[nodiscard]] UINT Limit(const CString& strPath, ULONGLONG nOffset, UINT nCount) const;

private:
    static inline const CReadFaultScope* s_pActive = nullptr;

    CString m_strPath;
    ULONGLONG m_nFailAt;
    const CReadFaultScope* m_pPrevious;
};
