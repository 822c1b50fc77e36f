#pragma once
#include <cstddef>
#include <memory>

#include "framework/base/CString.h"
#include "framework/base/FieldCopy.h"
#include "framework/base/types.h"

class CFile;

// A buffered byte stream over a file in one direction. Integers are little-endian; strings
// carry the length prefix of the address book format. The archive adds no header, trailer or
// padding of its own. A stored archive writes nothing until Flush or Close; destroying it
// without Close discards what is buffered.
class CArchive {
  public:
    enum Mode { store = 0, load = 1 };

    CArchive(CFile* pFile, UINT nMode, int nBufSize = 4096);
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;
    ~CArchive();

    BOOL IsLoading() const noexcept { return m_nMode == load; }
    BOOL IsStoring() const noexcept { return m_nMode == store; }
    CFile* GetFile() const noexcept { return m_pFile; }

    void Flush();
    void Close();           // flushes a storing archive, then detaches from the file
    void Abort() noexcept;  // detaches, dropping buffered bytes

    // Reads up to nMax bytes; fewer only at the end of the file.
    UINT Read(void* pBuf, UINT nMax);
    void Write(const void* pBuf, UINT nCount);

    CArchive& operator<<(BYTE by);
    CArchive& operator<<(WORD w);
    CArchive& operator<<(LONG l);
    CArchive& operator<<(DWORD dw);
    CArchive& operator<<(const CString& str) {
        // Most fields are short: the prefix byte and the bytes go into the buffer in one step,
        // here, without a call.
        const auto nLength = static_cast<size_t>(str.GetLength());
        if (nLength < kLongerLength && nLength < m_nMax - m_nCur) {
            // Everything is looked up before the first byte is written, which the compiler
            // must assume may change anything, the string and the position included.
            const char* pText = str.GetString();
            BYTE* pDest = m_buffer.get() + m_nCur;
            m_nCur += 1 + nLength;
            pDest[0] = static_cast<BYTE>(nLength);
            FieldCopy::Copy(pDest + 1, pText, nLength);
            return *this;
        }
        return WriteString(str);
    }

    // Each throws CArchiveException(endOfFile) when the file ends first.
    CArchive& operator>>(BYTE& by);
    CArchive& operator>>(WORD& w);
    CArchive& operator>>(LONG& l);
    CArchive& operator>>(DWORD& dw);
    CArchive& operator>>(CString& str) {
        // Most fields lie in the buffer with their one-byte prefix. A book has millions of
        // them, so they are read here, without a call.
        if (m_nCur < m_nMax) {
            const size_t nLength = m_buffer[m_nCur];
            if (nLength < kLongerLength && nLength < m_nMax - m_nCur) {
                const BYTE* pSource = m_buffer.get() + m_nCur + 1;
                // Moved on before the bytes are written: the compiler must assume that they
                // may change anything, and would fetch the position back from memory. (Memory
                // running out below ends the whole read anyway.)
                m_nCur += 1 + nLength;
                FieldCopy::Copy(str.GetBufferSetLength(static_cast<int>(nLength)), pSource,
                                nLength);
                return *this;
            }
        }
        return ReadString(str);
    }

  private:
    // A one-byte length prefix is below this value, which announces a longer prefix.
    static constexpr BYTE kLongerLength = 0xFF;

    // A text in any form, also one that does not fit in the buffer.
    CArchive& WriteString(const CString& str);
    CArchive& ReadString(CString& str);
    void FillBuffer(size_t nNeeded);
    void ReadExactly(void* pBuf, size_t nCount);
    // Reads up to nCount bytes, fewer only when the file ends.
    size_t ReadSome(BYTE* pBuf, size_t nCount);
    // Accounts for a read from the file that asked for nAsked bytes and got nGot.
    void TakeFromFile(size_t nAsked, size_t nGot) noexcept;
    template <typename T>
    T ReadLittleEndian();
    template <typename T>
    void WriteLittleEndian(T value);
    CString ReadWideText(ULONGLONG nUnits);
    // The length prefix that follows; wide is set when it was the wide-text marker.
    ULONGLONG ReadLengthPrefix(bool& wide);
    // Bytes still to come from the file, buffered or not.
    ULONGLONG Remaining() const;
    [[noreturn]] void ThrowEndOfFile() const;

    CFile* m_pFile;
    UINT m_nMode;
    std::unique_ptr<BYTE[]> m_buffer;
    size_t m_nBufSize;
    size_t m_nCur = 0;          // next byte in the buffer
    size_t m_nMax = 0;          // bytes held in the buffer (loading) or the buffer's end (storing)
    ULONGLONG m_nFileLeft = 0;  // loading: bytes of the file not yet in the buffer
};
