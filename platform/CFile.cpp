#include "CFile.h"

#include "FaultInjection.h"
#include "os/FileSystem.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>

namespace {

constexpr size_t kBufferSize = size_t{64} * 1024;
// The most of the caller's bytes one run takes: CString lengths are ints. A file smaller than
// this is one window, so that no line of it is taken in two pieces.
constexpr size_t kMemoryWindow = INT_MAX;

CFileException::Cause CauseOf(os::OpenFailure failure) {
    switch (failure) {
    case os::OpenFailure::notFound:
        return CFileException::fileNotFound;
    case os::OpenFailure::denied:
    case os::OpenFailure::notRegular:
        return CFileException::accessDenied;
    default:
        return CFileException::genericException;
    }
}

} // namespace

CFile::~CFile() {
    Close();
}

std::string CFile::HostPath(const CString& strPath) {
    return os::HostPath(std::string(strPath.str()));
}

BOOL CFile::Open(const CString& strPath, UINT nOpenFlags, CFileException* pError) {
    Close();
    auto fail = [&](CFileException::Cause cause, int error) {
        if (pError)
            *pError = CFileException(cause, strPath, error);
        return FALSE;
    };
    const std::string path = HostPath(strPath);
    // An embedded NUL would silently open a different, shorter path.
    if (path.empty() || path.find('\0') != std::string::npos)
        return fail(CFileException::fileNotFound, ENOENT);

    const os::OpenedFile opened = os::OpenForReading(path);
    if (opened.handle == os::kNoFile)
        return fail(CauseOf(opened.failure), opened.nError);

    m_file = opened.handle;
    m_bInMemory = false;
    m_strPath = strPath;
    m_bBuffered = (nOpenFlags & osNoBuffer) == 0;
    m_nLength = opened.nLength;
    m_nPosition = 0;
    m_nSystemOffset = 0;
    m_nBufferPos = m_nBufferEnd = 0;
    // A small file needs no more buffer than its length (and one byte to see its end); one that
    // says it is empty may hold text all the same (a /proc file), and is read in full runs.
    if (m_bBuffered) {
        m_nOwnBufferSize =
            m_nLength == 0 ? kBufferSize
                           : static_cast<size_t>(std::min<ULONGLONG>(kBufferSize, m_nLength + 1));
        MakeOwnBuffer(m_nOwnBufferSize);
    }
    m_bShareTexts = m_bBuffered && m_nLength > 0 && m_nLength < m_nOwnBufferSize;
    m_pBuffer = m_pOwnBuffer;
    return TRUE;
}

void CFile::OpenBytes(std::string_view bytes, const CString& strPath) {
    Close();
    m_bInMemory = true;
    m_bytes = bytes;
    m_strPath = strPath;
    m_bBuffered = true;
    m_nLength = bytes.size();
    m_nPosition = 0;
    m_pBuffer = bytes.data();
    m_nBufferPos = 0;
    m_nBufferEnd = std::min(bytes.size(), kMemoryWindow);
    m_nSystemOffset = m_nBufferEnd;
}

void CFile::MakeOwnBuffer(size_t nSize) {
    // Not zeroed: zeroing a buffer the size of a small file cost as much as reading it.
    m_strOwnBuffer.Empty();
    m_pOwnBuffer = m_strOwnBuffer.GetBufferSetLength(static_cast<int>(nSize));
    m_bBufferShared = false;
}

UINT CFile::ReadDirect(void* pBuffer, UINT nCount) {
    if (const CReadFaultScope* pFault = CReadFaultScope::Active()) [[unlikely]]
        nCount = pFault->Limit(m_strPath, m_nSystemOffset, nCount);
    const os::ReadResult got = os::ReadFile(m_file, pBuffer, nCount);
    if (got.nError != 0)
        throw CFileException(CFileException::hardIO, m_strPath, got.nError);
    m_nSystemOffset += got.nBytes;
    return got.nBytes;
}

bool CFile::Refill() {
    if (m_bInMemory) {
        // The next window onto the caller's bytes.
        m_pBuffer += m_nBufferEnd;
        m_nBufferPos = 0;
        m_nBufferEnd =
            std::min(m_bytes.size() - static_cast<size_t>(m_nSystemOffset), kMemoryWindow);
        m_nSystemOffset += m_nBufferEnd;
        return m_nBufferEnd > 0;
    }
    // Texts taken from the buffer keep its bytes: the next ones go to a new one. Only the first
    // read of the file is shared: a file that grew while read may be of any length.
    if (m_nSystemOffset > 0)
        m_bShareTexts = false;
    if (m_bBufferShared) {
        MakeOwnBuffer(m_nOwnBufferSize);
        m_pBuffer = m_pOwnBuffer;
    }
    m_nBufferPos = 0;
    m_nBufferEnd = ReadDirect(m_pOwnBuffer, static_cast<UINT>(m_nOwnBufferSize));
    return m_nBufferEnd > 0;
}

UINT CFile::ReadFromSystem(void* pBuffer, UINT nCount) {
    if (!IsOpen())
        throw CFileException(CFileException::genericException, m_strPath, EBADF);
    if (!m_bBuffered) {
        const UINT got = ReadDirect(pBuffer, nCount);
        m_nPosition += got;
        return got;
    }
    auto* out = static_cast<char*>(pBuffer);
    UINT done = 0;
    while (done < nCount) {
        if (m_nBufferPos == m_nBufferEnd && !Refill())
            break;
        const size_t n = std::min<size_t>(nCount - done, m_nBufferEnd - m_nBufferPos);
        std::memcpy(out + done, m_pBuffer + m_nBufferPos, n);
        m_nBufferPos += n;
        done += static_cast<UINT>(n);
    }
    m_nPosition += done;
    return done;
}

bool CFile::ReadUntilFromSystem(char chStop, CString* pText) {
    if (!m_bBuffered || !IsOpen()) {
        char ch = 0;
        while (Read(&ch, 1) == 1) {
            if (ch == chStop)
                return true;
            if (pText)
                *pText += ch;
        }
        return false;
    }
    bool bRoomMade = false;
    for (;;) {
        if (m_nBufferPos == m_nBufferEnd && !Refill())
            return false;
        if (TakeBufferedRun(chStop, pText))
            return true;
        // A whole buffer without the stop byte: the run is long and may go on to the end of the
        // file. Room for that at once, as the size at open tells it, rather than a copy of the
        // text at every doubling; the reader gives back what was not needed.
        if (pText && !bRoomMade && !m_bInMemory && m_nLength > m_nPosition) {
            const ULONGLONG nRoom = pText->GetLength() + (m_nLength - m_nPosition) + 1;
            pText->Preallocate(static_cast<int>(std::min<ULONGLONG>(nRoom, INT_MAX)));
            bRoomMade = true;
        }
    }
}

void CFile::Close() {
    if (m_file != os::kNoFile)
        os::CloseFile(m_file);
    m_file = os::kNoFile;
    m_bInMemory = false;
    m_bytes = {};
    m_strOwnBuffer.Empty();
    m_pOwnBuffer = nullptr;
    m_nOwnBufferSize = 0;
    m_bBufferShared = false;
    m_bShareTexts = false;
    m_pBuffer = nullptr;
    m_nBufferPos = m_nBufferEnd = 0;
}
