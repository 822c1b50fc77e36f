#pragma once
// An 8-bit string of code page 932 bytes. Lengths count bytes; zero bytes may appear inside.
//
// Sixteen bytes: texts of up to 15 bytes live inside the object, longer ones in a shared,
// reference-counted block, so a copy (a getter, a list row) costs no allocation. A book of a
// million records holds six million of these, which is why the layout is this tight.
#include <compare>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "framework/base/types.h"

class CString {
  public:
    CString() noexcept { SetEmpty(); }
    CString(const char* psz);  // NOLINT: implicit, as the literals of resource tables need
    CString(const char* pch, int nLength);
    explicit CString(std::string_view bytes);
    CString(const CString& other) noexcept;
    CString(CString&& other) noexcept;
    CString& operator=(const CString& other) noexcept;
    CString& operator=(CString&& other) noexcept;
    CString& operator=(const char* psz);
    ~CString() { Release(); }

    // Inline: saving a book asks every field for these.
    int GetLength() const noexcept {
        return IsHeap() ? static_cast<int>(m_rep->length)
                        : kInlineCapacity - static_cast<unsigned char>(m_inline[15]);
    }
    bool IsEmpty() const noexcept { return GetLength() == 0; }
    void Empty() noexcept;

    // The bytes, followed by a terminating zero that is not part of the length.
    const char* GetString() const noexcept { return IsHeap() ? m_rep->Data() : m_inline; }
    std::string_view View() const noexcept {
        return {GetString(), static_cast<size_t>(GetLength())};
    }
    std::string ToStdString() const { return std::string(View()); }

    char GetAt(int nIndex) const noexcept { return GetString()[nIndex]; }
    char operator[](int nIndex) const noexcept { return GetAt(nIndex); }
    void SetAt(int nIndex, char ch);

    // Unshared, writable storage of exactly nLength bytes (terminator placed), to be filled
    // in place; the old contents are kept up to the new length.
    char* GetBufferSetLength(int nLength) {
        // The common case, a short text replacing a short text, stays here without a call.
        if (!IsHeap() && nLength >= 0 && nLength <= kInlineCapacity) {
            m_inline[nLength] = '\0';
            m_inline[15] = static_cast<char>(kInlineCapacity - nLength);
            return m_inline;
        }
        return SetLength(nLength > 0 ? static_cast<size_t>(nLength) : 0);
    }

    CString& operator+=(const CString& other);
    CString& operator+=(const char* psz);
    CString& operator+=(char ch);
    friend CString operator+(const CString& a, const CString& b);
    friend CString operator+(const CString& a, const char* b);
    friend CString operator+(const char* a, const CString& b);

    // Byte-for-byte comparison, bytes taken as unsigned.
    int Compare(const CString& other) const noexcept;
    friend bool operator==(const CString& a, const CString& b) noexcept;
    friend bool operator==(const CString& a, const char* b) noexcept;
    friend std::strong_ordering operator<=>(const CString& a, const CString& b) noexcept;

    CString Left(int nCount) const;
    CString Right(int nCount) const;
    CString Mid(int nFirst) const;
    CString Mid(int nFirst, int nCount) const;
    int Find(char ch, int nStart = 0) const noexcept;
    int Find(const char* pszSub, int nStart = 0) const noexcept;
    int ReverseFind(char ch) const noexcept;
    // Replaces every occurrence; returns how many were replaced.
    int Replace(const char* pszOld, const char* pszNew);

    // printf-style formatting into this string.
    void Format(const char* pszFormat, ...) __attribute__((format(printf, 2, 3)));

  private:
    // A text too long for the inline bytes, in a block from the pool for its size. A text is
    // used by one thread at a time (an import's threads hand theirs on when they are done), so
    // a plain count is enough. The bytes follow the header, then a terminating zero.
    struct Rep {
        int refs;
        std::uint32_t length;

        char* Data() noexcept { return reinterpret_cast<char*>(this + 1); }
        static Rep* Allocate(size_t nLength);
        static void Free(Rep* rep) noexcept;
    };

    static constexpr int kInlineCapacity = 15;
    static constexpr unsigned char kHeapTag = 0xFF;

    bool IsHeap() const noexcept { return static_cast<unsigned char>(m_inline[15]) == kHeapTag; }
    void Assign(const char* pch, size_t nLength);
    void Append(const char* pch, size_t nLength);
    // Writable, unshared storage of nLength bytes keeping the old bytes up to that length.
    char* SetLength(size_t nLength);
    void SetEmpty() noexcept {
        std::memset(m_inline, 0, sizeof(m_inline));
        m_inline[15] = kInlineCapacity;
    }
    void Release() noexcept {
        if (IsHeap() && --m_rep->refs == 0) {
            Rep::Free(m_rep);
        }
    }

    union {
        char m_inline[16];  // byte 15 holds 15 - length, which is also the terminator at 15 bytes
        Rep* m_rep;         // with byte 15 set to kHeapTag
    };
};

static_assert(sizeof(CString) == 16);

// Replaces %1 in the format with the argument, as message texts use it.
CString AfxFormatString1(const CString& strFormat, const CString& strArg);
