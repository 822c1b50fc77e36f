/*
 * Implements a byte string that keeps short texts inside the object and longer ones in
 * reference-counted blocks, which copies share. Assign, Append and SetLength do the work behind
 * the constructors and operators: they allocate the new storage, copy into it and only then
 * release the old one. SetLength is the gate to writable bytes and never hands out a block that
 * another string shares. Blocks come from per-thread pools or the general heap, chosen by size
 * alone, so freeing repeats the size calculation of allocating. Lengths are explicit, and a
 * terminating zero follows the text as well.
 */
#include "framework/base/CString.h"

#include <algorithm>
#include <array>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <new>
#include <string>
#include <utility>

#include "framework/base/FixedSizePool.h"

namespace {

// Blocks of texts up to this size come from pools, one for each multiple of kBlockStep and
// thread (an import makes texts on several threads); the rare longer text gets an allocation
// of its own.
constexpr size_t kBlockStep = 8;
constexpr size_t kLargestPooledBlock = 256;

template <size_t... nIndex>
constexpr std::array<FixedSizePool, sizeof...(nIndex)> MakeBlockPools(
    std::index_sequence<nIndex...>) {
    // Pool i serves blocks of (i + 1) * 8 bytes, so the 32 pools cover 8 to 256.
    return {FixedSizePool((nIndex + 1) * kBlockStep, kBlockStep)...};
}

// constinit makes the build fail if the pools ever need run-time initialization.
constinit thread_local std::array<FixedSizePool, kLargestPooledBlock / kBlockStep> g_blockPools =
    MakeBlockPools(std::make_index_sequence<kLargestPooledBlock / kBlockStep>());

// The pool whose blocks hold nBytes (1 to kLargestPooledBlock), the smallest that fits.
FixedSizePool& PoolFor(size_t nBytes) noexcept {
    // Subtracting 1 keeps exact multiples in their own pool: 8 bytes give index 0, 9 give 1 and
    // 256 give 31. Zero would wrap around, hence the lower bound of 1.
    return g_blockPools[(nBytes - 1) / kBlockStep];
}

size_t LengthOf(const char* psz) noexcept {
    return psz != nullptr ? std::strlen(psz) : 0;
}

// The text with every occurrence of old replaced, scanning left to right without overlap.
std::string ReplaceAll(std::string_view text, std::string_view old, std::string_view replacement,
                       int& nCount) {
    nCount = 0;
    std::string result;
    // An empty pattern matches at every position, so the loop below would never end.
    if (old.empty()) {
        return std::string(text);
    }
    size_t start = 0;
    for (size_t hit = text.find(old); hit != std::string_view::npos; hit = text.find(old, start)) {
        result.append(text.substr(start, hit - start)).append(replacement);
        // The search resumes behind the match, so inserted text is not searched: replacing "aa" in
        // "aaa" counts one match and keeps the last "a".
        start = hit + old.size();
        ++nCount;
    }
    result.append(text.substr(start));
    return result;
}

}  // namespace

CString::Rep* CString::Rep::Allocate(size_t nLength) {
    static_assert(kBlockStep % alignof(Rep) == 0);
    // The header stores the length in 32 bits; a truncated one would make Free compute the wrong
    // block size.
    if (nLength > std::numeric_limits<std::uint32_t>::max()) {
        throw std::bad_alloc();
    }
    const size_t nBytes = sizeof(Rep) + nLength + 1;
    void* pBlock =
        nBytes <= kLargestPooledBlock ? PoolFor(nBytes).Allocate() : ::operator new(nBytes);
    // The caller owns the first reference. Only the terminator is written here; the text bytes are
    // still uninitialized.
    Rep* rep = new (pBlock) Rep{1, static_cast<std::uint32_t>(nLength)};
    rep->Data()[nLength] = '\0';
    return rep;
}

// A block's length never changes, so it names the pool the block came from.
void CString::Rep::Free(Rep* rep) noexcept {
    // Must stay the same sum as in Allocate, or the block goes back to the wrong pool or
    // deallocator.
    const size_t nBytes = sizeof(Rep) + rep->length + 1;
    if (nBytes <= kLargestPooledBlock) {
        PoolFor(nBytes).Free(rep);
    } else {
        ::operator delete(rep);
    }
}

// The default constructor runs first because Assign releases the previous contents, which must
// already be a valid empty string. A null pointer gives an empty text.
CString::CString(const char* psz) : CString() {
    Assign(psz, LengthOf(psz));
}

CString::CString(const char* pch, int nLength) : CString() {
    Assign(pch, nLength > 0 ? static_cast<size_t>(nLength) : 0);
}

CString::CString(std::string_view bytes) : CString() {
    Assign(bytes.data(), bytes.size());
}

CString::CString(const CString& other) noexcept {
    // These bytes hold either the short text or the block pointer with its tag, so one copy serves
    // both forms.
    std::memcpy(m_inline, other.m_inline, sizeof(m_inline));
    if (IsHeap()) {
        ++m_rep->refs;
    }
}

CString::CString(CString&& other) noexcept {
    std::memcpy(m_inline, other.m_inline, sizeof(m_inline));
    // The reference moves over without a change of count; if other kept the pointer, it would
    // release a block it no longer owns.
    other.SetEmpty();
}

CString& CString::operator=(const CString& other) noexcept {
    if (this != &other) {
        if (other.IsHeap()) {
            ++other.m_rep->refs;
        }
        Release();
        std::memcpy(m_inline, other.m_inline, sizeof(m_inline));
    }
    return *this;
}

CString& CString::operator=(CString&& other) noexcept {
    // Moving a string onto itself would otherwise release its block and leave it empty.
    if (this != &other) {
        Release();
        std::memcpy(m_inline, other.m_inline, sizeof(m_inline));
        other.SetEmpty();
    }
    return *this;
}

CString& CString::operator=(const char* psz) {
    Assign(psz, LengthOf(psz));
    return *this;
}

void CString::Empty() noexcept {
    Release();
    SetEmpty();
}

void CString::SetAt(int nIndex, char ch) {
    // Asking for the current length yields an unshared buffer, so other strings sharing the block
    // keep their text. The index is not checked.
    SetLength(static_cast<size_t>(GetLength()))[nIndex] = ch;
}

CString& CString::operator+=(const CString& other) {
    Append(other.GetString(), static_cast<size_t>(other.GetLength()));
    return *this;
}

CString& CString::operator+=(const char* psz) {
    Append(psz, LengthOf(psz));
    return *this;
}

CString& CString::operator+=(char ch) {
    Append(&ch, 1);
    return *this;
}

CString operator+(const CString& a, const CString& b) {
    // The copy may share a's block; appending builds new storage, so a stays unchanged.
    CString result(a);
    result += b;
    return result;
}

CString operator+(const CString& a, const char* b) {
    CString result(a);
    result += b;
    return result;
}

CString operator+(const char* a, const CString& b) {
    CString result(a);
    result += b;
    return result;
}

int CString::Compare(const CString& other) const noexcept {
    const size_t nMine = static_cast<size_t>(GetLength());
    const size_t nTheirs = static_cast<size_t>(other.GetLength());
    // memcmp takes the bytes as unsigned char, as code page 932 order needs.
    const int result = std::memcmp(GetString(), other.GetString(), std::min(nMine, nTheirs));
    if (result != 0) {
        return result < 0 ? -1 : 1;
    }
    // With equal common bytes the shorter text sorts first: "ab" against "abc" gives -1.
    return nMine < nTheirs ? -1 : (nMine > nTheirs ? 1 : 0);
}

bool operator==(const CString& a, const CString& b) noexcept {
    return a.GetLength() == b.GetLength() &&
           std::memcmp(a.GetString(), b.GetString(), static_cast<size_t>(a.GetLength())) == 0;
}

bool operator==(const CString& a, const char* b) noexcept {
    // A null pointer compares equal to an empty string.
    return a.View() == std::string_view(b != nullptr ? b : "");
}

std::strong_ordering operator<=>(const CString& a, const CString& b) noexcept {
    return a.Compare(b) <=> 0;
}

CString CString::Left(int nCount) const {
    return Mid(0, nCount);
}

CString CString::Right(int nCount) const {
    const int nLength = GetLength();
    // Too large a count gives the whole text and a negative one an empty text.
    nCount = std::clamp(nCount, 0, nLength);
    return Mid(nLength - nCount, nCount);
}

CString CString::Mid(int nFirst) const {
    return Mid(nFirst, GetLength());
}

CString CString::Mid(int nFirst, int nCount) const {
    const int nLength = GetLength();
    // The start is clamped first because it sets the upper bound for the count, and std::clamp
    // needs a bound that is not below 0. For five bytes, Mid(2, 10) yields three and Mid(7, 1)
    // none.
    nFirst = std::clamp(nFirst, 0, nLength);
    nCount = std::clamp(nCount, 0, nLength - nFirst);
    if (nFirst == 0 && nCount == nLength) {
        return *this;  // shares the block instead of copying
    }
    return CString(GetString() + nFirst, nCount);
}

int CString::Find(char ch, int nStart) const noexcept {
    const int nLength = GetLength();
    if (nStart < 0 || nStart >= nLength) {
        return -1;
    }
    const void* hit = std::memchr(GetString() + nStart, ch, static_cast<size_t>(nLength - nStart));
    return hit != nullptr ? static_cast<int>(static_cast<const char*>(hit) - GetString()) : -1;
}

int CString::Find(const char* pszSub, int nStart) const noexcept {
    // Unlike the search for a character, a start equal to the length is allowed: an empty pattern
    // is found there.
    if (nStart < 0 || nStart > GetLength()) {
        return -1;
    }
    const size_t hit =
        View().find(std::string_view(pszSub != nullptr ? pszSub : ""), static_cast<size_t>(nStart));
    return hit != std::string_view::npos ? static_cast<int>(hit) : -1;
}

int CString::ReverseFind(char ch) const noexcept {
    const size_t hit = View().rfind(ch);
    return hit != std::string_view::npos ? static_cast<int>(hit) : -1;
}

int CString::Replace(const char* pszOld, const char* pszNew) {
    int nCount = 0;
    // The result is built apart from this string, so either argument may point into its own bytes.
    // A null pattern replaces nothing, and a null replacement deletes the matches.
    std::string result = ReplaceAll(View(), std::string_view(pszOld, LengthOf(pszOld)),
                                    std::string_view(pszNew, LengthOf(pszNew)), nCount);
    if (nCount > 0) {
        Assign(result.data(), result.size());
    }
    return nCount;
}

void CString::Format(const char* pszFormat, ...) {
    va_list args;
    va_start(args, pszFormat);
    // vsnprintf consumes its argument list, so the measuring pass gets a copy and the writing pass
    // the original.
    va_list measure;
    va_copy(measure, args);
    const int nLength = std::vsnprintf(nullptr, 0, pszFormat, measure);
    va_end(measure);
    // Formatted into a fresh string: an argument may be this string's own bytes.
    CString result;
    // A negative length reports a formatting error, which leaves this string empty just as an
    // empty result does.
    if (nLength > 0) {
        std::vsnprintf(result.SetLength(static_cast<size_t>(nLength)),
                       static_cast<size_t>(nLength) + 1, pszFormat, args);
    }
    va_end(args);
    *this = std::move(result);
}

void CString::Assign(const char* pch, size_t nLength) {
    if (nLength == 0) {
        Empty();  // an empty source may have no bytes at all
        return;
    }
    // The source may lie inside this string's own storage, so it is copied before release.
    if (nLength <= kInlineCapacity) {
        char bytes[kInlineCapacity];
        std::memcpy(bytes, pch, nLength);
        Release();
        // SetLength must not see the released block, or it would read and release it again.
        SetEmpty();
        std::memcpy(SetLength(nLength), bytes, nLength);
        return;
    }
    // Allocating first also keeps the old text intact if the allocation throws.
    Rep* rep = Rep::Allocate(nLength);
    std::memcpy(rep->Data(), pch, nLength);
    Release();
    m_rep = rep;
    m_inline[15] = static_cast<char>(kHeapTag);
}

void CString::Append(const char* pch, size_t nLength) {
    if (nLength == 0) {
        return;
    }
    const size_t nOld = static_cast<size_t>(GetLength());
    // Blocks have no spare room, so each append copies the whole text. The separate result keeps
    // pch valid even when it points into this string.
    CString result;
    char* pDest = result.SetLength(nOld + nLength);
    std::memcpy(pDest, GetString(), nOld);
    std::memcpy(pDest + nOld, pch, nLength);
    *this = std::move(result);
}

// Returns nLength writable, unshared bytes with a terminator behind them. The old text is kept up
// to the shorter length; bytes added beyond it are uninitialized and the caller must fill them.
char* CString::SetLength(size_t nLength) {
    const size_t nOld = static_cast<size_t>(GetLength());
    const size_t nKept = std::min(nOld, nLength);
    if (nLength <= kInlineCapacity) {
        if (IsHeap()) {
            // The block pointer occupies the same storage as the inline text, and Release still
            // needs it, so the kept bytes go through a local buffer.
            char bytes[kInlineCapacity];
            std::memcpy(bytes, m_rep->Data(), nKept);
            Release();
            std::memcpy(m_inline, bytes, nKept);
        }
        m_inline[nLength] = '\0';
        // The last byte holds the unused capacity, which is 0 for a text that fills it.
        m_inline[15] = static_cast<char>(kInlineCapacity - nLength);
        return m_inline;
    }
    // A block is reused only by its sole owner and at its exact length, since that length decides
    // where it is freed.
    if (IsHeap() && m_rep->refs == 1 && m_rep->length == nLength) {
        return m_rep->Data();
    }
    Rep* rep = Rep::Allocate(nLength);
    if (nKept > 0) {  // a text being read from a file has nothing to keep; memcpy is a call
        std::memcpy(rep->Data(), GetString(), nKept);
    }
    Release();
    m_rep = rep;
    m_inline[15] = static_cast<char>(kHeapTag);
    return rep->Data();
}

CString AfxFormatString1(const CString& strFormat, const CString& strArg) {
    int nCount = 0;
    // Every "%1" is replaced in a single pass, so a "%1" inside the argument, such as in a file
    // name, stays as it is.
    std::string result = ReplaceAll(strFormat.View(), "%1", strArg.View(), nCount);
    return CString(std::string_view(result));
}
