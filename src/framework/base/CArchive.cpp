/*
 * Moves bytes between a file and one buffer, in the direction fixed by the mode at construction.
 * When storing, m_nCur is the fill position, and a full buffer goes to the file on the next write.
 * When loading, the unread bytes lie between m_nCur and m_nMax, and m_nFileLeft counts those still
 * in the file, so a claimed length can be checked before memory is taken for it. Integers and
 * strings are built on Write and ReadExactly, with shortcuts for what already lies in the buffer.
 */
#include "framework/base/CArchive.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cstdint>
#include <cstring>
#include <string>

#include "framework/base/CArchiveException.h"
#include "framework/base/CFile.h"
#include "framework/base/CMemoryException.h"
#include "framework/base/CodePage.h"

namespace {

// The length prefix: one byte below kLongerLength (255), then a 16-bit length up to 65533;
// FFFE marks wide text and FFFF announces a 32-bit length.
constexpr WORD kWideMarker = 0xFFFE;
constexpr WORD kLongestLength = 0xFFFF;

// A single call to the file never asks for more than this.
constexpr size_t kLargestFileRead = 1u << 30;

}  // namespace

// A buffer size of zero or less becomes one byte, so the buffer can always take something and the
// loops make progress.
CArchive::CArchive(CFile* pFile, UINT nMode, int nBufSize)
    : m_pFile(pFile),
      m_nMode(nMode),
      m_buffer(std::make_unique_for_overwrite<BYTE[]>(static_cast<size_t>(std::max(nBufSize, 1)))),
      m_nBufSize(static_cast<size_t>(std::max(nBufSize, 1))) {
    if (IsLoading()) {
        // Counting starts from the file's current position, so an archive may begin in the middle
        // of a file.
        const ULONGLONG nLength = m_pFile->GetLength();
        const ULONGLONG nPosition = m_pFile->GetPosition();
        m_nFileLeft = nLength > nPosition ? nLength - nPosition : 0;
    } else {
        // When storing, m_nMax stays at the buffer's end, and m_nMax - m_nCur is the free space.
        m_nMax = m_nBufSize;
    }
}

// Destroying an archive never touches its file: a store that was not closed is abandoned.
CArchive::~CArchive() = default;

void CArchive::Flush() {
    // A loading archive has nothing to pass on.
    if (m_pFile == nullptr || IsLoading() || m_nCur == 0) {
        return;
    }
    m_pFile->Write(m_buffer.get(), static_cast<UINT>(m_nCur));
    m_nCur = 0;
}

void CArchive::Close() {
    if (m_pFile == nullptr) {
        return;
    }
    // Flushing comes before detaching, since Flush does nothing without a file. If the write
    // throws, the file stays attached.
    Flush();
    m_pFile = nullptr;
}

void CArchive::Abort() noexcept {
    m_pFile = nullptr;
    m_nCur = 0;
}

UINT CArchive::Read(void* pBuf, UINT nMax) {
    return static_cast<UINT>(ReadSome(static_cast<BYTE*>(pBuf), nMax));
}

// Fills the buffer, flushes it and then deals with the rest. With 4096 bytes of buffer and 4000 in
// use, a write of 1000 puts 96 in, flushes and buffers 904; a write of 5000 leaves 4904, which go
// directly to the file.
void CArchive::Write(const void* pBuf, UINT nCount) {
    const auto* pBytes = static_cast<const BYTE*>(pBuf);
    const size_t nSpace = m_nMax - m_nCur;
    // A write that fits exactly leaves the buffer full but unflushed.
    if (nCount <= nSpace) {
        std::memcpy(m_buffer.get() + m_nCur, pBytes, nCount);
        m_nCur += nCount;
        return;
    }
    std::memcpy(m_buffer.get() + m_nCur, pBytes, nSpace);
    m_nCur = m_nMax;
    Flush();
    pBytes += nSpace;
    const size_t nRest = nCount - nSpace;
    // The buffer was flushed just above, so writing past it keeps the bytes in order.
    if (nRest >= m_nBufSize) {
        m_pFile->Write(pBytes, static_cast<UINT>(nRest));
        return;
    }
    std::memcpy(m_buffer.get(), pBytes, nRest);
    m_nCur = nRest;
}

template <typename T>
void CArchive::WriteLittleEndian(T value) {
    BYTE bytes[sizeof(T)];
    for (size_t i = 0; i < sizeof(T); ++i) {
        // The lowest byte goes first whatever the host's byte order: 0x1234 is stored as 34 12.
        bytes[i] = static_cast<BYTE>(value >> (8 * i));
    }
    Write(bytes, sizeof(T));
}

CArchive& CArchive::operator<<(BYTE by) {
    if (m_nCur < m_nMax) {
        m_buffer[m_nCur++] = by;
    } else {
        Write(&by, 1);
    }
    return *this;
}

CArchive& CArchive::operator<<(WORD w) {
    WriteLittleEndian(w);
    return *this;
}

CArchive& CArchive::operator<<(LONG l) {
    // Going through DWORD keeps the bit pattern of a negative number, and ReadLittleEndian's
    // result is cast back the same way.
    WriteLittleEndian(static_cast<DWORD>(l));
    return *this;
}

CArchive& CArchive::operator<<(DWORD dw) {
    WriteLittleEndian(dw);
    return *this;
}

CArchive& CArchive::WriteString(const CString& str) {
    const auto nLength = static_cast<DWORD>(str.GetLength());
    // A length of 254 takes one byte, 300 is written as FF 2C 01, and from 65534 on the prefix is
    // FF FF FF and four length bytes. The 16-bit form stops below FFFE so that no length looks
    // like a marker.
    if (nLength < kLongerLength) {
        *this << static_cast<BYTE>(nLength);
    } else if (nLength < kWideMarker) {
        *this << kLongerLength << static_cast<WORD>(nLength);
    } else {
        *this << kLongerLength << kLongestLength << nLength;
    }
    Write(str.GetString(), nLength);
    return *this;
}

template <typename T>
T CArchive::ReadLittleEndian() {
    BYTE copy[sizeof(T)];
    const BYTE* pBytes = copy;
    // A value that lies whole in the buffer is decoded in place; one that straddles the buffer's
    // end is first gathered in copy.
    if (m_nMax - m_nCur >= sizeof(T)) {
        pBytes = m_buffer.get() + m_nCur;
        m_nCur += sizeof(T);
    } else {
        ReadExactly(copy, sizeof(T));
    }
    T value = 0;
    for (size_t i = 0; i < sizeof(T); ++i) {
        // The inner cast matters for DWORD: a BYTE would be promoted to int, and a top byte of
        // 0x80 or more would be shifted into the sign bit.
        value |= static_cast<T>(static_cast<T>(pBytes[i]) << (8 * i));
    }
    return value;
}

CArchive& CArchive::operator>>(BYTE& by) {
    if (m_nCur < m_nMax) {
        by = m_buffer[m_nCur++];
    } else {
        ReadExactly(&by, 1);
    }
    return *this;
}

CArchive& CArchive::operator>>(WORD& w) {
    w = ReadLittleEndian<WORD>();
    return *this;
}

CArchive& CArchive::operator>>(LONG& l) {
    l = static_cast<LONG>(ReadLittleEndian<DWORD>());
    return *this;
}

CArchive& CArchive::operator>>(DWORD& dw) {
    dw = ReadLittleEndian<DWORD>();
    return *this;
}

CArchive& CArchive::ReadString(CString& str) {
    bool wide = false;
    // Wide text has two prefixes: FF FE FF is the marker, and a normal prefix behind it counts
    // UTF-16 units, not bytes.
    ULONGLONG nLength = ReadLengthPrefix(wide);
    if (wide) {
        bool wideAgain = false;
        nLength = ReadLengthPrefix(wideAgain);
        if (wideAgain) {
            ThrowEndOfFile();  // a marker where a length must be: not a valid prefix
        }
        str = ReadWideText(nLength);
        return *this;
    }
    // The length is checked against the file before any memory is taken for it.
    if (nLength > Remaining()) {
        ThrowEndOfFile();
    }
    if (nLength > static_cast<ULONGLONG>(INT_MAX)) {
        throw CMemoryException();  // more than a text can hold
    }
    // The string is sized first and then filled in place, which spares a temporary copy.
    ReadExactly(str.GetBufferSetLength(static_cast<int>(nLength)), static_cast<size_t>(nLength));
    return *this;
}

CString CArchive::ReadWideText(ULONGLONG nUnits) {
    // Two bytes make a unit, so with 7 bytes remaining a claim of 3 units passes and one of 4 is
    // refused before anything is allocated.
    if (nUnits > Remaining() / 2) {
        ThrowEndOfFile();
    }
    std::u16string units(static_cast<size_t>(nUnits), u'\0');
    ReadExactly(units.data(), units.size() * 2);
    // The units were read as raw little-endian bytes, so a big-endian host has to swap each pair.
    if constexpr (std::endian::native == std::endian::big) {
        for (char16_t& unit : units) {
            unit = static_cast<char16_t>((unit << 8) | (unit >> 8));
        }
    }
    return CodePage::FromUtf16(units);
}

// Tries the one-byte form, then the 16-bit one, then the 32-bit one, reading no further than
// needed. The 0 returned with wide set is no length; the caller must read another prefix.
ULONGLONG CArchive::ReadLengthPrefix(bool& wide) {
    wide = false;
    BYTE by = 0;
    *this >> by;
    if (by != kLongerLength) {
        return by;
    }
    WORD w = 0;
    *this >> w;
    if (w == kWideMarker) {
        wide = true;
        return 0;
    }
    if (w != kLongestLength) {
        return w;
    }
    DWORD dw = 0;
    *this >> dw;
    return dw;
}

void CArchive::ReadExactly(void* pBuf, size_t nCount) {
    if (nCount <= m_nMax - m_nCur) {
        std::memcpy(pBuf, m_buffer.get() + m_nCur, nCount);
        m_nCur += nCount;
        return;
    }
    // Comparing with Remaining first makes a hopeless request fail before it consumes anything.
    // The second test catches a file that delivers less than its length promised.
    if (nCount > Remaining() || ReadSome(static_cast<BYTE*>(pBuf), nCount) < nCount) {
        ThrowEndOfFile();
    }
}

// Takes the buffered bytes first, then reads from the file until the request is met or the file
// ends. With a 4096-byte buffer holding 10 bytes, a request for 9000 copies those 10 and asks the
// file for 8990 directly.
size_t CArchive::ReadSome(BYTE* pBuf, size_t nCount) {
    size_t nDone = std::min(nCount, m_nMax - m_nCur);
    std::memcpy(pBuf, m_buffer.get() + m_nCur, nDone);
    m_nCur += nDone;
    while (nDone < nCount && m_nFileLeft > 0) {
        const size_t nWanted = nCount - nDone;
        if (nWanted >= m_nBufSize) {
            // A long piece goes straight to its place; the buffer is empty by now.
            const size_t nAsked =
                static_cast<size_t>(std::min<ULONGLONG>({nWanted, m_nFileLeft, kLargestFileRead}));
            const size_t nGot = m_pFile->Read(pBuf + nDone, static_cast<UINT>(nAsked));
            TakeFromFile(nAsked, nGot);
            nDone += nGot;
        } else {
            // Here nWanted is smaller than the buffer, as FillBuffer requires; what it reads
            // beyond that serves later calls.
            FillBuffer(nWanted);
            const size_t nTaken = std::min(nWanted, m_nMax - m_nCur);
            std::memcpy(pBuf + nDone, m_buffer.get() + m_nCur, nTaken);
            m_nCur += nTaken;
            nDone += nTaken;
        }
    }
    return nDone;
}

// Asks for as much as the free space takes, not just nNeeded. nNeeded must not exceed m_nBufSize,
// or the loop would go on asking for 0 bytes once the buffer is full.
void CArchive::FillBuffer(size_t nNeeded) {
    const size_t nHeld = m_nMax - m_nCur;
    // The unread bytes move to the front to make room behind them; memmove is needed because the
    // two ranges may overlap.
    std::memmove(m_buffer.get(), m_buffer.get() + m_nCur, nHeld);
    m_nCur = 0;
    m_nMax = nHeld;
    while (m_nMax < nNeeded && m_nFileLeft > 0) {
        const size_t nAsked =
            static_cast<size_t>(std::min<ULONGLONG>(m_nBufSize - m_nMax, m_nFileLeft));
        const size_t nGot = m_pFile->Read(m_buffer.get() + m_nMax, static_cast<UINT>(nAsked));
        TakeFromFile(nAsked, nGot);
        m_nMax += nGot;
    }
}

// Setting m_nFileLeft to 0 after a short read is also what ends the loops in ReadSome and
// FillBuffer.
void CArchive::TakeFromFile(size_t nAsked, size_t nGot) noexcept {
    // A file reads short only at its end, even when it has shrunk since the archive began.
    m_nFileLeft = nGot < nAsked ? 0 : m_nFileLeft - nGot;
}

ULONGLONG CArchive::Remaining() const {
    return (m_nMax - m_nCur) + m_nFileLeft;
}

void CArchive::ThrowEndOfFile() const {
    // After Close or Abort there is no file to ask, so the exception carries an empty path.
    throw CArchiveException(CArchiveException::endOfFile,
                            m_pFile != nullptr ? m_pFile->GetFilePath() : CString());
}
