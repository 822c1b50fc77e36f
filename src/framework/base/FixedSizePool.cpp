#include "framework/base/FixedSizePool.h"

#include <sys/mman.h>

#include <cstdint>
#include <mutex>

namespace {

// A huge page's size, so that the kernel can back a whole slab with one page.
constexpr std::size_t kSlabBytes = std::size_t{2} << 20;
// What one pool takes from a slab at a time: pools that are barely used keep little memory.
constexpr std::size_t kRunBytes = std::size_t{64} << 10;

static_assert(kSlabBytes % kRunBytes == 0);
static_assert(FixedSizePool::kLargestBlock <= kRunBytes);

// The slab that runs are being cut from, shared by every pool of every thread.
std::mutex g_slabUse;
char* g_pSlabNext = nullptr;
char* g_pSlabEnd = nullptr;

// A new slab aligned to its size: twice the size is mapped and the rest around it unmapped.
char* MapSlab() {
    void* pMapped =
        mmap(nullptr, 2 * kSlabBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (pMapped == MAP_FAILED) {
        throw std::bad_alloc();
    }
    const auto nStart = reinterpret_cast<std::uintptr_t>(pMapped);
    const std::uintptr_t nSlab = (nStart + kSlabBytes - 1) & ~(kSlabBytes - 1);
    if (nSlab > nStart) {
        munmap(pMapped, nSlab - nStart);
    }
    munmap(reinterpret_cast<void*>(nSlab + kSlabBytes), nStart + kSlabBytes - nSlab);
    // Only advice: without huge pages the slab works the same, with more page faults.
    madvise(reinterpret_cast<void*>(nSlab), kSlabBytes, MADV_HUGEPAGE);
    return reinterpret_cast<char*>(nSlab);
}

char* TakeRun() {
    const std::lock_guard<std::mutex> lock(g_slabUse);
    if (g_pSlabNext == g_pSlabEnd) {
        g_pSlabNext = MapSlab();
        g_pSlabEnd = g_pSlabNext + kSlabBytes;
    }
    char* pRun = g_pSlabNext;
    g_pSlabNext += kRunBytes;
    return pRun;
}

}  // namespace

void* FixedSizePool::AllocateFromNewRun() {
    // The rest of the old run, less than a block, is left unused.
    m_pRunNext = TakeRun();
    m_pRunEnd = m_pRunNext + kRunBytes;
    void* pBlock = m_pRunNext;
    m_pRunNext += m_nBlockBytes;
    return pBlock;
}
