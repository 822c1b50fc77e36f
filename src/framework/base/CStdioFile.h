#pragma once
#include <vector>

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

    CStdioFile() = default;
    ~CStdioFile() override;

    BOOL Open(const CString& strPath, UINT nOpenFlags, CFileException* pError = nullptr) override;
    void Write(const void* pBuf, UINT nCount) override;
    void WriteString(const CString& strLine);
    void Flush() override;
    void Close() override;
    void Abort() noexcept override;

  private:
    void SendBuffer();

    std::vector<BYTE> m_buffer;
};
