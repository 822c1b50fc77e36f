#include "framework/base/CStdioFile.h"

CStdioFile::~CStdioFile() {
    CStdioFile::Abort();
}

BOOL CStdioFile::Open(const CString& strPath, UINT nOpenFlags, CFileException* pError) {
    m_nBuffered = 0;
    return CFile::Open(strPath, nOpenFlags, pError);
}

void CStdioFile::WriteBeyondBuffer(const void* pBuf, UINT nCount) {
    if (m_nBuffered > 0 && nCount == kBufferBytes - m_nBuffered) {
        // The piece completes the buffer: one full write, not a short one and a held piece.
        std::memcpy(m_pBuffer.get() + m_nBuffered, pBuf, nCount);
        m_nBuffered = kBufferBytes;
        SendBuffer();
        return;
    }
    SendBuffer();
    if (nCount >= kBufferBytes) {
        CFile::Write(pBuf, nCount);
        return;
    }
    std::memcpy(m_pBuffer.get(), pBuf, nCount);
    m_nBuffered = nCount;
}

void CStdioFile::WriteString(const CString& strLine) {
    Write(strLine.GetString(), static_cast<UINT>(strLine.GetLength()));
}

void CStdioFile::Flush() {
    SendBuffer();
    CFile::Flush();
}

void CStdioFile::Close() {
    if (!IsOpen()) {
        return;
    }
    try {
        SendBuffer();
    } catch (...) {
        Abort();
        throw;
    }
    CFile::Close();
}

void CStdioFile::Abort() noexcept {
    m_nBuffered = 0;
    CFile::Abort();
}

void CStdioFile::SendBuffer() {
    if (m_nBuffered == 0) {
        return;
    }
    // Emptied even when the write fails, so that a later Close does not send it again.
    const UINT nCount = m_nBuffered;
    m_nBuffered = 0;
    CFile::Write(m_pBuffer.get(), nCount);
}
