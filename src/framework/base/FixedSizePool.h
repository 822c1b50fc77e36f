#pragma once
// Blocks of one size for what a big book holds by the million: records and their texts. A
// block carries no header, and taking or returning one is a few instructions. Blocks are cut
// from 64 KB runs of 2 MB slabs that the system may back with huge pages, so a million records
// cost about a hundred page faults instead of tens of thousands. A returned block is kept for
// the next one; the memory is never given back to the system. A pool belongs to one thread;
// since no memory is ever given back, a block may be returned to another thread's pool of the
// same size, and what is left of the runs of a thread that ends is lost.
//
// Under AddressSanitizer each block is an allocation of its own, so that the sanitizer still
// finds a block used after it was returned.
#include <cstddef>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define ZOKEL_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZOKEL_ADDRESS_SANITIZER 1
#endif
#endif

class FixedSizePool {
  public:
    // The most a block may hold: a run must fit many of them.
    static constexpr std::size_t kLargestBlock = 1024;

    // Blocks of at least nBytes (at most kLargestBlock), aligned to nAlign, a power of two no
    // greater than alignof(std::max_align_t).
    constexpr explicit FixedSizePool(std::size_t nBytes,
                                     std::size_t nAlign = alignof(std::max_align_t)) noexcept
        : m_nBlockBytes(BlockBytesFor(nBytes, nAlign)) {}
    FixedSizePool(const FixedSizePool&) = delete;
    FixedSizePool& operator=(const FixedSizePool&) = delete;

    std::size_t GetBlockBytes() const noexcept { return m_nBlockBytes; }

    void* Allocate() {
        if constexpr (kPlainAllocation) {
            return ::operator new(m_nBlockBytes);
        }
        if (m_pFree != nullptr) {
            FreeBlock* pBlock = m_pFree;
            m_pFree = pBlock->pNext;
            return pBlock;
        }
        if (m_nBlockBytes <= static_cast<std::size_t>(m_pRunEnd - m_pRunNext)) {
            void* pBlock = m_pRunNext;
            m_pRunNext += m_nBlockBytes;
            return pBlock;
        }
        return AllocateFromNewRun();
    }

    // Takes back a block this pool gave out.
    void Free(void* pBlock) noexcept {
        if constexpr (kPlainAllocation) {
            ::operator delete(pBlock);
            return;
        }
        m_pFree = new (pBlock) FreeBlock{m_pFree};
    }

  private:
#ifdef ZOKEL_ADDRESS_SANITIZER
    static constexpr bool kPlainAllocation = true;
#else
    static constexpr bool kPlainAllocation = false;
#endif

    struct FreeBlock {
        FreeBlock* pNext;
    };

    static constexpr std::size_t BlockBytesFor(std::size_t nBytes, std::size_t nAlign) noexcept {
        const std::size_t nStep = nAlign > alignof(FreeBlock) ? nAlign : alignof(FreeBlock);
        const std::size_t nAtLeast = nBytes > sizeof(FreeBlock) ? nBytes : sizeof(FreeBlock);
        return (nAtLeast + nStep - 1) / nStep * nStep;
    }

    void* AllocateFromNewRun();

    std::size_t m_nBlockBytes;
    FreeBlock* m_pFree = nullptr;
    char* m_pRunNext = nullptr;
    char* m_pRunEnd = nullptr;
};
