#pragma once
// While one of these lives, any single allocation larger than the limit fails with
// std::bad_alloc and is remembered, so a test can prove that hostile input reserved nothing big.
#include <cstddef>

class AllocationLimit {
  public:
    explicit AllocationLimit(std::size_t nLargestAllowed);
    AllocationLimit(const AllocationLimit&) = delete;
    AllocationLimit& operator=(const AllocationLimit&) = delete;
    ~AllocationLimit();

    // Whether something asked for more than the limit while this was in force.
    bool Exceeded() const noexcept;
};
