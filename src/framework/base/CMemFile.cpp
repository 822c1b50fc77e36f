#include "framework/base/CMemFile.h"

#include <algorithm>
#include <cstring>

#include "framework/base/CFileException.h"

// A memory file has no path behind it, so there is nothing to open: it holds the bytes it
// was made with.
BOOL CMemFile::Open(const CString& strPath, UINT, CFileException* pError) {
    if (pError != nullptr) {
        *pError = CFileException(CFileException::genericException, -1, strPath);
    }
    return FALSE;
}

UINT CMemFile::Read(void* pBuf, UINT nCount) {
    const size_t nLeft = m_position < m_bytes.size() ? m_bytes.size() - m_position : 0;
    const size_t n = std::min<size_t>(nCount, nLeft);
    if (n > 0) {
        std::memcpy(pBuf, m_bytes.data() + m_position, n);
        m_position += n;
    }
    return static_cast<UINT>(n);
}

void CMemFile::Write(const void* pBuf, UINT nCount) {
    if (nCount == 0) {
        return;
    }
    // Writing past the end grows the file; a gap left by a seek reads as zero bytes.
    if (m_position + nCount > m_bytes.size()) {
        m_bytes.resize(m_position + nCount);
    }
    std::memcpy(m_bytes.data() + m_position, pBuf, nCount);
    m_position += nCount;
}

ULONGLONG CMemFile::Seek(LONGLONG lOff, UINT nFrom) {
    const LONGLONG base = nFrom == end ? static_cast<LONGLONG>(m_bytes.size())
                                       : (nFrom == current ? static_cast<LONGLONG>(m_position) : 0);
    if (lOff < -base) {
        throw CFileException(CFileException::badSeek, -1, m_strFileName);
    }
    m_position = static_cast<size_t>(base + lOff);
    return m_position;
}
