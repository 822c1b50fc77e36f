/*
 * Keeps prefix sums in a binary tree laid out in a vector, where a node's number alone gives the
 * range it covers. Adding the low bit to a node's number leads to the next wider node that
 * includes it, and subtracting it leads to the range just before. Updates climb the first way and
 * sums walk the second.
 */
#include "framework/ui/list/BlockSizeIndex.h"

#include <bit>
#include <cstddef>

namespace {

// The lowest set bit, which is also how many blocks node n covers: 12 gives 4.
int LowBit(int n) {
    return n & -n;
}

}  // namespace

void BlockSizeIndex::Clear() noexcept {
    m_tree.clear();
    m_nTotal = 0;
}

void BlockSizeIndex::Rebuild(const std::vector<int>& sizes) {
    m_tree.assign(sizes.begin(), sizes.end());
    m_nTotal = 0;
    const int nCount = GetBlockCount();
    for (int i = 1; i <= nCount; ++i) {
        m_nTotal += sizes[static_cast<size_t>(i - 1)];
        // Node i is complete by now, as its contributors have lower numbers. Sizes 3, 5, 2, 4
        // become 3, 8, 2, 14.
        const int nParent = i + LowBit(i);
        if (nParent <= nCount) {
            m_tree[static_cast<size_t>(nParent - 1)] += m_tree[static_cast<size_t>(i - 1)];
        }
    }
}

void BlockSizeIndex::Append(int nSize) {
    // The new node covers itself and the blocks (i - lowbit(i), i - 1].
    const int i = GetBlockCount() + 1;
    const int nCovered = StartOf(i - 1) - StartOf(i - LowBit(i));
    m_tree.push_back(nSize + nCovered);
    m_nTotal += nSize;
}

void BlockSizeIndex::Add(int nBlock, int nDelta) {
    m_nTotal += nDelta;
    for (int i = nBlock + 1; i <= GetBlockCount(); i += LowBit(i)) {
        m_tree[static_cast<size_t>(i - 1)] += nDelta;
    }
}

int BlockSizeIndex::StartOf(int nBlock) const {
    int nSum = 0;
    for (int i = nBlock; i > 0; i -= LowBit(i)) {
        nSum += m_tree[static_cast<size_t>(i - 1)];
    }
    return nSum;
}

std::pair<int, int> BlockSizeIndex::Find(int nRow) const {
    // Descends from the highest power of two, keeping the prefix that still ends before nRow.
    int nBlocksBefore = 0;
    int nRowsBefore = 0;
    const int nCount = GetBlockCount();
    for (int nStep = nCount > 0 ? static_cast<int>(std::bit_floor(static_cast<unsigned>(nCount)))
                                : 0;
         nStep > 0; nStep >>= 1) {
        const int nNext = nBlocksBefore + nStep;
        // With those sizes and row 8, step 4 fails (14), step 2 is taken (8) and step 1 fails
        // (10), giving block 2 starting at row 8. The equality also steps over blocks of size 0.
        if (nNext <= nCount && nRowsBefore + m_tree[static_cast<size_t>(nNext - 1)] <= nRow) {
            nBlocksBefore = nNext;
            nRowsBefore += m_tree[static_cast<size_t>(nNext - 1)];
        }
    }
    return {nBlocksBefore, nRowsBefore};
}
