#pragma once

#include "CString.h"
#include "Exceptions.h"
#include "Types.h"

#include <cstdint>
#include <cstring>
#include <string_view>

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
    // Reads bytes the caller keeps alive until Close, as if they were a file named strPath:
    // one snapshot can be read several times and every reading sees the same bytes. Reads
    // never fail.
    void OpenBytes(std::string_view bytes, const CString& strPath);

    // Copies up to nCount bytes and returns how many; 0 at the end of the file. A read error
    // raises CFileException.
    UINT Read(void* pBuffer, UINT nCount) {
        // Readers take one byte at a time: that path stays inline.
        if (nCount == 1 && m_nBufferPos < m_nBufferEnd) [[likely]] {
            *static_cast<char*>(pBuffer) = m_pBuffer[m_nBufferPos++];
            ++m_nPosition;
            return 1;
        }
        return ReadFromSystem(pBuffer, nCount);
    }

    // Appends the bytes before the next chStop to strText and takes them and the stop byte;
    // false when the file ends first. The same bytes, the same calls to the operating system and
    // the same errors as taking them with Read one at a time, in runs.
    bool ReadUntil(char chStop, CString& strText) {
        // A run that ends inside the buffer, the usual case, stays inline.
        if (TakeBufferedRun(chStop, &strText)) [[likely]]
            return true;
        return ReadUntilFromSystem(chStop, &strText);
    }

    // As ReadUntil, keeping none of the bytes: a line of any length costs no memory.
    bool SkipUntil(char chStop) {
        if (TakeBufferedRun(chStop, nullptr)) [[likely]]
            return true;
        return ReadUntilFromSystem(chStop, nullptr);
    }

    // The bytes at hand that the next reads take first, without taking them, for a reader that
    // looks ahead; it takes what it used with TakeBuffered. Empty when none are at hand: the next
    // read goes to the system.
    [[nodiscard]] std::string_view Buffered() const {
        return {m_pBuffer + m_nBufferPos, m_nBufferEnd - m_nBufferPos};
    }
    // Takes nCount of the bytes at hand, as reading them would.
    void TakeBuffered(size_t nCount) {
        m_nBufferPos += nCount;
        m_nPosition += nCount;
    }
    // The bytes at hand (Buffered), for a reader to change before it takes them with
    // TakeBufferedText; null when none are at hand or they are not the file's own (OpenBytes).
    [[nodiscard]] char* BufferedToChange() {
        return m_bInMemory || m_nBufferPos == m_nBufferEnd ? nullptr : m_pOwnBuffer + m_nBufferPos;
    }
    // Takes nTaken of the bytes at hand and returns the first nCount of them (nCount < nTaken,
    // so that a line's end is taken with it) as a text. From a small file, read whole in one go,
    // a long one shares the buffer rather than being copied: the file's bytes are then held
    // once, and never more than once however its texts lie.
    CString TakeBufferedText(size_t nCount, size_t nTaken) {
        CString strText;
        if (m_bShareTexts && nCount > CString::kInlineLength) {
            strText = m_strOwnBuffer.ShareRun(m_nBufferPos, nCount);
            m_bBufferShared = true;
        } else {
            strText = CString(std::string_view(m_pBuffer + m_nBufferPos, nCount));
        }
        TakeBuffered(nTaken);
        return strText;
    }

    [[nodiscard]] ULONGLONG GetLength() const { return m_nLength; }
    [[nodiscard]] ULONGLONG GetPosition() const { return m_nPosition; }
    [[nodiscard]] bool IsOpen() const { return m_file != -1 || m_bInMemory; }
    [[nodiscard]] const CString& GetFilePath() const { return m_strPath; }

    void Close();

    // Converts a path in the platform's form to the host's.
    [[nodiscard]] static std::string HostPath(const CString& strPath);

private:
    UINT ReadFromSystem(void* pBuffer, UINT nCount);
    bool ReadUntilFromSystem(char chStop, CString* pText);

    // Takes the buffered bytes up to chStop, appending them (unless pText is null) and taking
    // chStop too, or all of them when chStop is not among them; true when it was.
    bool TakeBufferedRun(char chStop, CString* pText) {
        const size_t nAvailable = m_nBufferEnd - m_nBufferPos;
        if (nAvailable == 0)
            return false;
        const char* pBegin = m_pBuffer + m_nBufferPos;
        const auto* pStop = static_cast<const char*>(std::memchr(pBegin, chStop, nAvailable));
        const size_t nRun = pStop ? static_cast<size_t>(pStop - pBegin) : nAvailable;
        if (pText)
            pText->Append(pBegin, static_cast<int>(nRun));
        const size_t nTaken = pStop ? nRun + 1 : nRun;
        m_nBufferPos += nTaken;
        m_nPosition += nTaken;
        return pStop != nullptr;
    }
    UINT ReadDirect(void* pBuffer, UINT nCount);
    bool Refill();
    void MakeOwnBuffer(size_t nSize);

    // The operating system's handle of the open file, -1 when none.
    std::intptr_t m_file = -1;
    CString m_strPath;
    bool m_bBuffered = true;
    ULONGLONG m_nLength = 0;
    ULONGLONG m_nPosition = 0;
    // How many bytes came from the operating system so far.
    ULONGLONG m_nSystemOffset = 0;
    // The buffer the system reads into, held as a text so that texts taken from it can share it
    // (TakeBufferedText). Its bytes are left unset when made: they are always read into before
    // they are read. Once a text shares it, the next read goes to a new one.
    CString m_strOwnBuffer;
    char* m_pOwnBuffer = nullptr;
    size_t m_nOwnBufferSize = 0;
    bool m_bBufferShared = false;
    // Whether texts taken may share the buffer: only while it holds the first read of a file
    // that fits in it.
    bool m_bShareTexts = false;
    // The bytes being taken: m_pOwnBuffer's, or a window onto the caller's bytes (OpenBytes).
    const char* m_pBuffer = nullptr;
    bool m_bInMemory = false;
    std::string_view m_bytes;
    size_t m_nBufferPos = 0;
    size_t m_nBufferEnd = 0;
};
