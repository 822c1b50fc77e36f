#pragma once
#include <cstring>
#include <memory>

#include "framework/base/CFile.h"
#include "framework/base/CString.h"
#include "framework/base/types.h"

// A file written through a buffer, so that many short writes (the lines of a text file) cost
// one system call per buffer. Bytes go out unchanged: there is no line-end translation.
// Write sends the buffer on when it is full, Flush and Close send the rest; a failure there
// throws CFileException as CFile does. Abort and the destructor drop what was not sent.
class CStdioFile : public CFile {
  public:
    static constexpr UINT kBufferBytes = 64 * 1024;

    CStdioFile() : m_pBuffer(std::make_unique_for_overwrite<BYTE[]>(kBufferBytes)) {}
    ~CStdioFile() override;

    BOOL Open(const CString& strPath, UINT nOpenFlags, CFileException* pError = nullptr) override;
    // Inline and final, so that a writer of many small pieces (the fields of an export) pays
    // a copy for each, not a call.
    void Write(const void* pBuf, UINT nCount) final {
        // Strictly less: a piece that would fill the buffer goes out without being copied.
        if (nCount < kBufferBytes - m_nBuffered) {
            std::memcpy(m_pBuffer.get() + m_nBuffered, pBuf, nCount);
            m_nBuffered += nCount;
            return;
        }
        WriteBeyondBuffer(pBuf, nCount);
    }
    void WriteString(const CString& strLine);
    void Flush() override;
    void Close() override;
    void Abort() noexcept override;

  private:
    // Write for bytes that would fill the buffer or do not fit beside those already in it.
    void WriteBeyondBuffer(const void* pBuf, UINT nCount);
    void SendBuffer();

    std::unique_ptr<BYTE[]> m_pBuffer;
    UINT m_nBuffered = 0;
};
