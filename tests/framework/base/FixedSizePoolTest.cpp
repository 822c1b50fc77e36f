/*
 * Takes blocks from a FixedSizePool in large numbers and checks their alignment, that live blocks
 * do not overlap, and that returned blocks are used again before new memory. Builds with
 * AddressSanitizer give each block its own allocation, so there the reuse test is skipped and a
 * death test for use after return runs instead.
 */
#include "framework/base/FixedSizePool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <set>
#include <vector>

namespace {

#ifdef ZOKEL_ADDRESS_SANITIZER
constexpr bool kPlainAllocation = true;
#else
constexpr bool kPlainAllocation = false;
#endif

bool IsAligned(const void* p, size_t nAlign) {
    return reinterpret_cast<std::uintptr_t>(p) % nAlign == 0;
}

// Enough blocks of every size to fill several of the pieces a pool takes from the system, each
// filled with its own byte while all of them live.
TEST(FixedSizePoolTest, BlocksOfEverySizeAreAlignedAndKeepTheirBytes) {
    const size_t sizes[] = {1,
                            7,
                            8,
                            9,
                            15,
                            16,
                            17,
                            24,
                            31,
                            32,
                            33,
                            48,
                            104,
                            255,
                            256,
                            1000,
                            FixedSizePool::kLargestBlock};
    for (size_t nBytes : sizes) {
        for (size_t nAlign : {1, 4, 8, 16}) {
            SCOPED_TRACE(testing::Message() << nBytes << " bytes aligned to " << nAlign);
            FixedSizePool pool(nBytes, nAlign);
            ASSERT_GE(pool.GetBlockBytes(), nBytes);
            // Blocks are aligned at least as strictly as a pointer, even when less is asked for:
            // with 8-byte pointers, an alignment of 1 still gives steps of 8.
            const size_t nStep = std::max(nAlign, alignof(void*));
            EXPECT_EQ(pool.GetBlockBytes() % nStep, 0u);

            // About 200000 bytes in all, so a block of 1000 bytes gives 202 blocks. The added two
            // leave neighbours to compare however large the block is.
            std::vector<unsigned char*> blocks(200'000 / pool.GetBlockBytes() + 2);
            for (size_t i = 0; i < blocks.size(); ++i) {
                blocks[i] = static_cast<unsigned char*>(pool.Allocate());
                ASSERT_TRUE(IsAligned(blocks[i], nStep));
                // 251 is a prime below 256, so adjacent blocks get different bytes and the
                // sequence does not line up with counts that are powers of two.
                std::memset(blocks[i], static_cast<int>(i % 251), nBytes);
            }
            for (size_t i = 0; i < blocks.size(); ++i) {
                const unsigned char* pBlock = blocks[i];
                ASSERT_TRUE(std::all_of(pBlock, pBlock + nBytes,
                                        [&](unsigned char by) { return by == i % 251; }))
                    << "block " << i;
            }
            for (unsigned char* pBlock : blocks) {
                pool.Free(pBlock);
            }
        }
    }
}

TEST(FixedSizePoolTest, ReturnedBlocksAreHandedOutAgainBeforeNewMemory) {
    if (kPlainAllocation) {
        GTEST_SKIP() << "under AddressSanitizer every block is an allocation of its own";
    }
    FixedSizePool pool(40);
    std::set<void*> first;
    for (int i = 0; i < 5000; ++i) {
        first.insert(pool.Allocate());
    }
    // This has to stop the test before the loop below, which would miss a block handed out twice,
    // as the set holds it once.
    ASSERT_EQ(first.size(), 5000u);  // no block handed out twice
    for (void* pBlock : first) {
        pool.Free(pBlock);
    }

    std::set<void*> second;
    for (int i = 0; i < 5000; ++i) {
        second.insert(pool.Allocate());
    }
    // Sets compare by address alone, so the order of reuse does not matter here. Equality means
    // that not one of the 5000 came from new memory.
    EXPECT_EQ(second, first);

    // The most recently returned block is the first to come back.
    void* pLast = *second.begin();
    pool.Free(pLast);
    EXPECT_EQ(pool.Allocate(), pLast);
}

TEST(FixedSizePoolDeathTest, AddressSanitizerStillFindsABlockUsedAfterItWasReturned) {
    if (!kPlainAllocation) {
        GTEST_SKIP() << "only a build with AddressSanitizer can find it";
    }
    // The block runs in a child process, so the crash ends only that one, and its error output
    // must contain the given text.
    EXPECT_DEATH(
        {
            FixedSizePool pool(32);
            // Held in a volatile so that the compiler, too, lets the fault through to run time.
            void* volatile pBlock = pool.Allocate();
            pool.Free(pBlock);
            static_cast<char*>(pBlock)[0] = 'x';
        },
        "use-after-free");
}

}  // namespace
