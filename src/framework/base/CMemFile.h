/*
 * Serves the CFile interface from a byte vector and one position shared by reading, writing and
 * seeking. A seek past the end leaves the length alone until bytes are written there.
 */
#pragma once
#include <vector>

#include "framework/base/CFile.h"

// A file held in memory: what tests, the fuzzer and benchmarks read and write.
class CMemFile : public CFile {
  public:
    CMemFile() = default;
    explicit CMemFile(std::vector<BYTE> bytes) : m_bytes(std::move(bytes)) {}

    BOOL Open(const CString& strPath, UINT nOpenFlags, CFileException* pError = nullptr) override;
    UINT Read(void* pBuf, UINT nCount) override;
    void Write(const void* pBuf, UINT nCount) override;
    ULONGLONG GetLength() const override { return m_bytes.size(); }
    ULONGLONG GetPosition() const override { return m_position; }
    ULONGLONG Seek(LONGLONG lOff, UINT nFrom) override;
    void Flush() override {}
    // Close and Abort keep the bytes and the position, so Bytes still returns what was written.
    void Close() override {}
    void Abort() noexcept override {}

    const std::vector<BYTE>& Bytes() const noexcept { return m_bytes; }

  private:
    std::vector<BYTE> m_bytes;
    size_t m_position = 0;
};
