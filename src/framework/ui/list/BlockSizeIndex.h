#pragma once
// Running totals over a sequence of block sizes (a Fenwick tree): the row a block starts at, and
// the block a row lies in, each in O(log blocks). Appending a block is O(log blocks) too, so a
// list filled from the top never rebuilds; inserting or removing a block in the middle shifts
// every later block, which Rebuild answers in O(blocks).
#include <utility>
#include <vector>

class BlockSizeIndex {
  public:
    int GetBlockCount() const noexcept { return static_cast<int>(m_tree.size()); }
    int GetTotal() const noexcept { return m_nTotal; }

    void Clear() noexcept;
    void Rebuild(const std::vector<int>& sizes);
    void Append(int nSize);
    void Add(int nBlock, int nDelta);

    // The sum of the sizes of the blocks before nBlock.
    int StartOf(int nBlock) const;
    // The block holding row nRow (0 <= nRow < GetTotal()) and the row that block starts at.
    std::pair<int, int> Find(int nRow) const;

  private:
    // m_tree[i - 1] holds the sum of the sizes of blocks (i - lowbit(i), i], counted from 1.
    std::vector<int> m_tree;
    int m_nTotal = 0;
};
