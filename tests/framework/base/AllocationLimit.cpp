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

// The program's allocations pass through here; the standard library's array forms call this one.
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

// Replaced too because a sanitizer's own no-throw form would be paired with the free() above
// (std::stable_sort's buffer is allocated without throwing).
void* operator new(std::size_t nSize, const std::nothrow_t&) noexcept {
    try {
        return ::operator new(nSize);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
