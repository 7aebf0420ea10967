#include "FaultInjection.h"

#include "Exceptions.h"

#include <algorithm>
#include <cerrno>

CReadFaultScope::CReadFaultScope(CString strPath, ULONGLONG nFailAt)
    : m_strPath(std::move(strPath)), m_nFailAt(nFailAt), m_pPrevious(s_pActive) {
    s_pActive = this;
}

CReadFaultScope::~CReadFaultScope() {
    s_pActive = m_pPrevious;
}

UINT CReadFaultScope::Limit(const CString& strPath, ULONGLONG nOffset, UINT nCount) const {
    if (!(strPath == m_strPath))
        return nCount;
    if (nOffset >= m_nFailAt)
        throw CFileException(CFileException::hardIO, strPath, EIO);
    return static_cast<UINT>(std::min<ULONGLONG>(nCount, m_nFailAt - nOffset));
}
