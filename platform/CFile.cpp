#include "CFile.h"

#include "FaultInjection.h"
#include "os/FileSystem.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

constexpr size_t kBufferSize = size_t{64} * 1024;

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
    return os::HostPath(strPath.str());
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
    m_strPath = strPath;
    m_bBuffered = (nOpenFlags & osNoBuffer) == 0;
    m_nLength = opened.nLength;
    m_nPosition = 0;
    m_nSystemOffset = 0;
    m_nBufferPos = m_nBufferEnd = 0;
    // A small file needs no more buffer than its length (and one byte to see its end).
    if (m_bBuffered)
        m_buffer.resize(static_cast<size_t>(std::min<ULONGLONG>(kBufferSize, m_nLength + 1)));
    return TRUE;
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
    m_nBufferPos = 0;
    m_nBufferEnd = ReadDirect(m_buffer.data(), static_cast<UINT>(m_buffer.size()));
    return m_nBufferEnd > 0;
}

UINT CFile::ReadFromSystem(void* pBuffer, UINT nCount) {
    if (m_file == os::kNoFile)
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
        std::memcpy(out + done, m_buffer.data() + m_nBufferPos, n);
        m_nBufferPos += n;
        done += static_cast<UINT>(n);
    }
    m_nPosition += done;
    return done;
}

bool CFile::ReadUntilFromSystem(char chStop, CString& strText) {
    if (!m_bBuffered || m_file == os::kNoFile) {
        char ch = 0;
        while (Read(&ch, 1) == 1) {
            if (ch == chStop)
                return true;
            strText += ch;
        }
        return false;
    }
    for (;;) {
        if (m_nBufferPos == m_nBufferEnd && !Refill())
            return false;
        if (TakeBufferedRun(chStop, strText))
            return true;
    }
}

void CFile::Close() {
    if (m_file != os::kNoFile)
        os::CloseFile(m_file);
    m_file = os::kNoFile;
    m_buffer.clear();
    m_buffer.shrink_to_fit();
    m_nBufferPos = m_nBufferEnd = 0;
}
