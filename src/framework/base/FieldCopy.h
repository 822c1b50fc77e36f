#pragma once
// Copies the bytes of one field. Names, numbers, postal codes and addresses are the bulk of a
// book and short; for them a call to memcpy, or the string instruction the compiler puts in its
// place, costs more than the copy itself. Two moves that may overlap cover each range instead.
// As with memcpy, the source and the destination must not overlap.
#include <cstddef>
#include <cstring>

namespace FieldCopy {
namespace detail {

// nChunk to 2 * nChunk bytes.
template <size_t nChunk>
void CopyHeadAndTail(void* pDest, const void* pSource, size_t nCount) noexcept {
    struct Chunk {
        char bytes[nChunk];
    };
    Chunk head, tail;
    std::memcpy(&head, pSource, nChunk);
    std::memcpy(&tail, static_cast<const char*>(pSource) + nCount - nChunk, nChunk);
    std::memcpy(pDest, &head, nChunk);
    std::memcpy(static_cast<char*>(pDest) + nCount - nChunk, &tail, nChunk);
}

// Kept out of line: inlined, the compiler puts a slow string instruction in its place.
[[gnu::noinline]] inline void CopyLong(void* pDest, const void* pSource, size_t nCount) noexcept {
    std::memcpy(pDest, pSource, nCount);
}

}  // namespace detail

inline void Copy(void* pDest, const void* pSource, size_t nCount) noexcept {
    if (nCount > 32) {
        detail::CopyLong(pDest, pSource, nCount);
    } else if (nCount >= 16) {
        detail::CopyHeadAndTail<16>(pDest, pSource, nCount);
    } else if (nCount >= 8) {
        detail::CopyHeadAndTail<8>(pDest, pSource, nCount);
    } else if (nCount >= 4) {
        detail::CopyHeadAndTail<4>(pDest, pSource, nCount);
    } else if (nCount > 0) {
        auto* pTo = static_cast<char*>(pDest);
        const auto* pFrom = static_cast<const char*>(pSource);
        pTo[0] = pFrom[0];
        pTo[nCount / 2] = pFrom[nCount / 2];
        pTo[nCount - 1] = pFrom[nCount - 1];
    }
}

}  // namespace FieldCopy
