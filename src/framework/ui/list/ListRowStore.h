#pragma once
// The rows of a list control: per row its texts (item text and sub-item texts), state bits,
// image and parameter. Rows live in blocks of at most kBlockRows, found through running totals
// of the block sizes, so inserting, deleting or reaching a row anywhere in a million rows costs
// a few hundred element moves and an O(log n) search rather than moving every later row.
// Reaching the row next to the last one reached skips even the search, which keeps a full
// refresh (append a row, then set its texts) and a scan from the top at O(1) per row.
//
// Each block keeps its texts in one array, a fixed number of texts per row, so filling a row
// allocates nothing: CString keeps short texts inline and shares long ones by reference.
//
// A deleted row leaves a gap in its block rather than moving every later row of the block up,
// and the gap moves along with the next deletion: deleting k scattered rows in turn, top to
// bottom, moves each row of a block once, not k times. The gap closes when the block is next
// reshaped (an insertion, a split or a join).
#include <cstdint>
#include <span>
#include <vector>

#include "framework/base/CString.h"
#include "framework/base/types.h"
#include "framework/ui/list/BlockSizeIndex.h"

class ListRowStore {
  public:
    static constexpr int kBlockRows = 512;
    // State bits whose rows each block counts, so that the next row with them is found by
    // skipping the blocks that have none: focus (1) and selection (2).
    static constexpr UINT kCountedStates = 0x0003;

    int GetCount() const noexcept { return m_index.GetTotal(); }

    // How many texts a row is laid out for in blocks made from now on; a text beyond that
    // still fits, by widening its block.
    void SetTextsPerRow(int nTexts) noexcept { m_nTextsPerRow = nTexts > 0 ? nTexts : 1; }

    void Clear() noexcept;
    // A row with no texts, state, image or parameter, at 0 <= nRow <= GetCount().
    void Insert(int nRow);
    void Erase(int nRow);

    // An empty text when the row has none in that place.
    const CString& GetText(int nRow, int nSubItem) const;
    // Every text of the row, in sub-item order, found with one search; sub-items past its end
    // have the empty text. Valid until the store changes.
    std::span<const CString> GetTexts(int nRow) const;
    void SetText(int nRow, int nSubItem, const CString& strText);

    UINT GetState(int nRow) const;
    // Sets the bits of nMask to those of nState; returns the bits that changed.
    UINT SetState(int nRow, UINT nState, UINT nMask);
    int GetImage(int nRow) const;
    void SetImage(int nRow, int nImage);
    std::intptr_t GetParam(int nRow) const;
    void SetParam(int nRow, std::intptr_t nParam);

    // The first row after nAfter (-1: from the top) having every bit of nStates, a non-empty
    // subset of kCountedStates; -1 when there is none.
    int FindNext(int nAfter, UINT nStates) const;
    // How many rows have the counted state bit nState.
    int CountWithState(UINT nState) const noexcept { return m_nCounted[CounterOf(nState)]; }

  private:
    struct Row {
        UINT nState = 0;
        int nImage = 0;
        std::intptr_t nParam = 0;
    };
    struct Block {
        std::vector<Row> rows;
        std::vector<CString> texts;  // rows.size() * nTextsPerRow, row by row
        int nTextsPerRow = 1;
        int nCounted[2] = {0, 0};  // rows with the focus bit, with the selection bit
        // Deleted rows not yet closed up: the slots from nGapAt, nGapLength of them. The rows
        // from nGapAt on stand nGapLength slots further on.
        int nGapAt = 0;
        int nGapLength = 0;

        int GetSize() const noexcept { return static_cast<int>(rows.size()) - nGapLength; }
        // The slot of the row at nOffset.
        size_t SlotOf(int nOffset) const noexcept {
            return static_cast<size_t>(nOffset < nGapAt ? nOffset : nOffset + nGapLength);
        }
        size_t FirstTextOf(int nOffset) const noexcept {
            return SlotOf(nOffset) * static_cast<size_t>(nTextsPerRow);
        }
        // Moves the gap so that it starts at nOffset, moving the rows in between.
        void MoveGap(int nOffset);
        void CloseGap();
    };
    struct Place {
        int nBlock;
        int nOffset;
    };

    static int CounterOf(UINT nState) noexcept { return nState == 0x0001 ? 0 : 1; }
    // Counts the counted bits of nState, in the block and in total, nDelta times more.
    void CountStates(Block& block, UINT nState, int nDelta) noexcept;

    Block MakeBlock() const;
    Place Locate(int nRow) const;
    const Row& RowAt(int nRow) const;
    Row& RowAt(int nRow);
    static void Widen(Block& block, int nTextsPerRow);
    void Split(int nBlock);
    // After a deletion: drops an empty block, or joins a small block with a neighbour.
    void Compact(int nBlock);
    void RebuildIndex();
    void Remember(int nBlock, int nStart) const noexcept;
    void Forget() const noexcept { m_nCachedBlock = -1; }

    std::vector<Block> m_blocks;
    BlockSizeIndex m_index;
    int m_nTextsPerRow = 1;
    int m_nCounted[2] = {0, 0};
    // The block reached last and the row it starts at; -1 when no block is remembered.
    mutable int m_nCachedBlock = -1;
    mutable int m_nCachedStart = 0;
};
