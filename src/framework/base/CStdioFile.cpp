#include "framework/base/CStdioFile.h"

CStdioFile::~CStdioFile() {
    CStdioFile::Abort();
}

BOOL CStdioFile::Open(const CString& strPath, UINT nOpenFlags, CFileException* pError) {
    m_buffer.clear();
    return CFile::Open(strPath, nOpenFlags, pError);
}

void CStdioFile::Write(const void* pBuf, UINT nCount) {
    if (m_buffer.size() + nCount > kBufferBytes) {
        SendBuffer();
    }
    if (nCount >= kBufferBytes) {
        CFile::Write(pBuf, nCount);
        return;
    }
    const auto* pBytes = static_cast<const BYTE*>(pBuf);
    m_buffer.insert(m_buffer.end(), pBytes, pBytes + nCount);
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
    m_buffer.clear();
    CFile::Abort();
}

void CStdioFile::SendBuffer() {
    if (m_buffer.empty()) {
        return;
    }
    // Emptied even when the write fails, so that a later Close does not send it again.
    try {
        CFile::Write(m_buffer.data(), static_cast<UINT>(m_buffer.size()));
    } catch (...) {
        m_buffer.clear();
        throw;
    }
    m_buffer.clear();
}
