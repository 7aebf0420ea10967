#pragma once

#include "CString.h"
#include "Exceptions.h"
#include "Types.h"

#include <cstdint>
#include <memory>
#include <vector>

// A file opened for reading. Paths use the platform's rules: '\' and '/' both separate folders,
// and a relative path starts from the current directory. Reads go through an internal buffer
// unless osNoBuffer is given, but GetPosition always counts the bytes the caller has taken.
class CFile {
public:
    enum OpenFlags : UINT {
        modeRead = 0x0000,
        osNoBuffer = 0x10000, // every Read is one call to the operating system
    };

    CFile() = default;
    ~CFile();
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;

    // Opens an existing regular file; a name that does not exist exactly may be one whose letter
    // case differs (FileNameCase.h). FALSE for anything else (missing, unreadable, a folder,
    // a device); pError, when given, receives the cause.
    BOOL Open(const CString& strPath, UINT nOpenFlags, CFileException* pError = nullptr);

    // Copies up to nCount bytes and returns how many; 0 at the end of the file. A read error
    // raises CFileException.
    UINT Read(void* pBuffer, UINT nCount) {
        // Readers take one byte at a time: that path stays inline.
        if (nCount == 1 && m_nBufferPos < m_nBufferEnd) [[likely]] {
            *static_cast<char*>(pBuffer) = m_buffer[m_nBufferPos++];
            ++m_nPosition;
            return 1;
        }
        return ReadFromSystem(pBuffer, nCount);
    }

    [[nodiscard]] ULONGLONG GetLength() const { return m_nLength; }
    [[nodiscard]] ULONGLONG GetPosition() const { return m_nPosition; }
    [[nodiscard]] bool IsOpen() const { return m_file != -1; }
    [[nodiscard]] const CString& GetFilePath() const { return m_strPath; }

    void Close();

    // Converts a path in the platform's form to the host's.
    [[nodiscard]] static std::string HostPath(const CString& strPath);

private:
    UINT ReadFromSystem(void* pBuffer, UINT nCount);
    UINT ReadDirect(void* pBuffer, UINT nCount);
    bool Refill();

    // The operating system's handle of the open file, -1 when none.
    std::intptr_t m_file = -1;
    CString m_strPath;
    bool m_bBuffered = true;
    ULONGLONG m_nLength = 0;
    ULONGLONG m_nPosition = 0;
    // How many bytes came from the operating system so far.
    ULONGLONG m_nSystemOffset = 0;
    std::vector<char> m_buffer;
    size_t m_nBufferPos = 0;
    size_t m_nBufferEnd = 0;
};
