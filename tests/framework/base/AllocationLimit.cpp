#include "AllocationLimit.h"

#include <cstdlib>
#include <limits>
#include <new>

namespace {

std::size_t g_nLimit = std::numeric_limits<std::size_t>::max();
bool g_bExceeded = false;

}  // namespace

AllocationLimit::AllocationLimit(std::size_t nLargestAllowed) {
    g_nLimit = nLargestAllowed;
    g_bExceeded = false;
}

AllocationLimit::~AllocationLimit() {
    g_nLimit = std::numeric_limits<std::size_t>::max();
}

bool AllocationLimit::Exceeded() const noexcept {
    return g_bExceeded;
}

// The program's allocations pass through here; the array and no-throw forms of the standard
// library call this one.
void* operator new(std::size_t nSize) {
    if (nSize > g_nLimit) {
        g_bExceeded = true;
        throw std::bad_alloc();
    }
    if (void* p = std::malloc(nSize != 0 ? nSize : 1)) {
        return p;
    }
    throw std::bad_alloc();
}

void operator delete(void* p) noexcept {
    std::free(p);
}

void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
