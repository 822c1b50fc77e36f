/*
 * Turns a row number into a block and an offset, then reads or changes the slot found there.
 * Locate does the first step, from the remembered block or else from the size index; the gap
 * arithmetic in Block does the second. After each change the blocks' sizes, the index totals and
 * the state counters, per block and overall, must agree. Insert and Erase adjust the index by one
 * row, while Split and Compact change the list of blocks and so rebuild it, which also drops the
 * remembered block.
 */
#include "framework/ui/list/ListRowStore.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

// GetText returns a reference, so the empty text has to outlive the call.
const CString& EmptyText() {
    static const CString empty;
    return empty;
}

}  // namespace

void ListRowStore::Clear() noexcept {
    m_blocks.clear();
    m_index.Clear();
    m_nCounted[0] = m_nCounted[1] = 0;
    Forget();
}

ListRowStore::Block ListRowStore::MakeBlock() const {
    Block block;
    block.nTextsPerRow = m_nTextsPerRow;
    block.rows.reserve(kBlockRows);
    block.texts.reserve(static_cast<size_t>(kBlockRows) * static_cast<size_t>(m_nTextsPerRow));
    return block;
}

void ListRowStore::Insert(int nRow) {
    const bool bAtEnd = nRow == GetCount();
    if (bAtEnd && (m_blocks.empty() || m_blocks.back().GetSize() == kBlockRows)) {
        // Filling from the top starts a new block rather than splitting the full last one.
        m_blocks.push_back(MakeBlock());
        m_index.Append(0);
    }
    Place place = bAtEnd ? Place{static_cast<int>(m_blocks.size()) - 1, m_blocks.back().GetSize()}
                         : Locate(nRow);
    // Only an insertion before the end can meet a full block here. Inserting at row 100 of a full
    // first block splits it into 256 and 256 rows and stays at block 0, offset 100; row 300 would
    // go to block 1, offset 44.
    if (m_blocks[static_cast<size_t>(place.nBlock)].GetSize() == kBlockRows) {
        Split(place.nBlock);
        place = Locate(nRow);
    }
    Block& block = m_blocks[static_cast<size_t>(place.nBlock)];
    // With the gap closed, offset and slot are the same, so the offset can serve as the insertion
    // point in both arrays.
    block.CloseGap();
    block.rows.insert(block.rows.begin() + place.nOffset, Row{});
    block.texts.insert(block.texts.begin() + place.nOffset * block.nTextsPerRow,
                       static_cast<size_t>(block.nTextsPerRow), CString());
    m_index.Add(place.nBlock, 1);
    Remember(place.nBlock, nRow - place.nOffset);
}

void ListRowStore::Erase(int nRow) {
    const Place place = Locate(nRow);
    Block& block = m_blocks[static_cast<size_t>(place.nBlock)];
    // With the gap starting at the row's offset, the row stands in the first slot behind it, and
    // lengthening the gap by one takes it in. With a gap of 2 moved to offset 3, the row is in
    // slot 5, and the gap then covers slots 3 to 5.
    block.MoveGap(place.nOffset);
    Row& row = block.rows[block.SlotOf(place.nOffset)];
    // Counted out before the reset below wipes the state bits.
    CountStates(block, row.nState, -1);
    row = Row{};
    // The texts go now; only their slots wait for the gap to close.
    const size_t nFirstText = block.FirstTextOf(place.nOffset);
    for (int t = 0; t < block.nTextsPerRow; ++t) {
        block.texts[nFirstText + static_cast<size_t>(t)] = CString();
    }
    ++block.nGapLength;
    m_index.Add(place.nBlock, -1);
    // Comes before Compact, which may renumber the blocks and then has to drop this memory.
    Remember(place.nBlock, nRow - place.nOffset);
    Compact(place.nBlock);
}

const CString& ListRowStore::GetText(int nRow, int nSubItem) const {
    const Place place = Locate(nRow);
    const Block& block = m_blocks[static_cast<size_t>(place.nBlock)];
    if (nSubItem < 0 || nSubItem >= block.nTextsPerRow) {
        return EmptyText();
    }
    return block.texts[block.FirstTextOf(place.nOffset) + static_cast<size_t>(nSubItem)];
}

std::span<const CString> ListRowStore::GetTexts(int nRow) const {
    const Place place = Locate(nRow);
    const Block& block = m_blocks[static_cast<size_t>(place.nBlock)];
    return std::span<const CString>(block.texts)
        .subspan(block.FirstTextOf(place.nOffset), static_cast<size_t>(block.nTextsPerRow));
}

void ListRowStore::SetText(int nRow, int nSubItem, const CString& strText) {
    const Place place = Locate(nRow);
    Block& block = m_blocks[static_cast<size_t>(place.nBlock)];
    if (nSubItem >= block.nTextsPerRow) {
        // Only this block grows and the others keep their width, so a row's width must be read
        // from its block, not from m_nTextsPerRow.
        Widen(block, nSubItem + 1);
    }
    block.texts[block.FirstTextOf(place.nOffset) + static_cast<size_t>(nSubItem)] = strText;
}

UINT ListRowStore::GetState(int nRow) const {
    return RowAt(nRow).nState;
}

UINT ListRowStore::SetState(int nRow, UINT nState, UINT nMask) {
    const Place place = Locate(nRow);
    Block& block = m_blocks[static_cast<size_t>(place.nBlock)];
    Row& row = block.rows[block.SlotOf(place.nOffset)];
    const UINT nNew = (row.nState & ~nMask) | (nState & nMask);
    // Only bits that really change reach the counters, so setting a bit twice counts once. State 1
    // with nState 2 and nMask 3 becomes 2: both bits changed, so focus counts one less, selection
    // one more, and 3 is returned.
    const UINT nChanged = row.nState ^ nNew;
    CountStates(block, row.nState & nChanged, -1);
    CountStates(block, nNew & nChanged, 1);
    row.nState = nNew;
    return nChanged;
}

int ListRowStore::GetImage(int nRow) const {
    return RowAt(nRow).nImage;
}

void ListRowStore::SetImage(int nRow, int nImage) {
    RowAt(nRow).nImage = nImage;
}

std::intptr_t ListRowStore::GetParam(int nRow) const {
    return RowAt(nRow).nParam;
}

void ListRowStore::SetParam(int nRow, std::intptr_t nParam) {
    RowAt(nRow).nParam = nParam;
}

int ListRowStore::FindNext(int nAfter, UINT nStates) const {
    const int nFrom = nAfter + 1;
    // Also answers for an empty store, so Locate below has a row to find.
    if (nFrom >= GetCount()) {
        return -1;
    }
    // A filter only: with both bits asked for, a block may hold them on different rows, so its
    // rows are still tested one by one.
    auto hasEveryCountedState = [nStates](const Block& block) {
        return (!(nStates & 0x0001) || block.nCounted[0] > 0) &&
               (!(nStates & 0x0002) || block.nCounted[1] > 0);
    };
    Place place = Locate(nFrom);
    int nStart = nFrom - place.nOffset;
    for (int b = place.nBlock; b < static_cast<int>(m_blocks.size()); ++b) {
        const Block& block = m_blocks[static_cast<size_t>(b)];
        if (hasEveryCountedState(block)) {
            for (int i = b == place.nBlock ? place.nOffset : 0; i < block.GetSize(); ++i) {
                if ((block.rows[block.SlotOf(i)].nState & nStates) == nStates) {
                    return nStart + i;
                }
            }
        }
        nStart += block.GetSize();
    }
    return -1;
}

void ListRowStore::CountStates(Block& block, UINT nState, int nDelta) noexcept {
    for (UINT nBit : {0x0001u, 0x0002u}) {
        if (nState & nBit) {
            block.nCounted[CounterOf(nBit)] += nDelta;
            m_nCounted[CounterOf(nBit)] += nDelta;
        }
    }
}

// Needs an existing row. Const readers come here too and move the remembered block, so reading one
// store from several threads needs a lock as well.
ListRowStore::Place ListRowStore::Locate(int nRow) const {
    if (m_nCachedBlock >= 0) {
        const Block& cached = m_blocks[static_cast<size_t>(m_nCachedBlock)];
        const int nOffset = nRow - m_nCachedStart;
        if (nOffset >= 0 && nOffset < cached.GetSize()) {
            return {m_nCachedBlock, nOffset};
        }
        // A scan from the top steps into the next block.
        const int nNext = m_nCachedBlock + 1;
        if (nOffset >= cached.GetSize() && nNext < static_cast<int>(m_blocks.size()) &&
            nOffset - cached.GetSize() < m_blocks[static_cast<size_t>(nNext)].GetSize()) {
            Remember(nNext, m_nCachedStart + cached.GetSize());
            // m_nCachedStart is already the next block's start here. Coming from block 0 with 512
            // rows, row 513 gives start 512 and offset 1.
            return {nNext, nRow - m_nCachedStart};
        }
    }
    const auto [nBlock, nStart] = m_index.Find(nRow);
    Remember(nBlock, nStart);
    return {nBlock, nRow - nStart};
}

const ListRowStore::Row& ListRowStore::RowAt(int nRow) const {
    const Place place = Locate(nRow);
    const Block& block = m_blocks[static_cast<size_t>(place.nBlock)];
    return block.rows[block.SlotOf(place.nOffset)];
}

ListRowStore::Row& ListRowStore::RowAt(int nRow) {
    const Place place = Locate(nRow);
    Block& block = m_blocks[static_cast<size_t>(place.nBlock)];
    return block.rows[block.SlotOf(place.nOffset)];
}

// Lays the texts out anew at a width no smaller than the present one; the added places are empty.
// From 2 to 3 texts per row, row 1's first text moves from index 2 to index 3.
void ListRowStore::Widen(Block& block, int nTextsPerRow) {
    if (nTextsPerRow == block.nTextsPerRow) {
        return;
    }
    block.CloseGap();
    std::vector<CString> texts(static_cast<size_t>(block.GetSize()) *
                               static_cast<size_t>(nTextsPerRow));
    for (int r = 0; r < block.GetSize(); ++r) {
        for (int t = 0; t < block.nTextsPerRow; ++t) {
            texts[static_cast<size_t>(r * nTextsPerRow + t)] =
                std::move(block.texts[static_cast<size_t>(r * block.nTextsPerRow + t)]);
        }
    }
    block.texts = std::move(texts);
    block.nTextsPerRow = nTextsPerRow;
}

void ListRowStore::Split(int nBlock) {
    Block upper = MakeBlock();
    Block& lower = m_blocks[static_cast<size_t>(nBlock)];
    lower.CloseGap();
    upper.nTextsPerRow = lower.nTextsPerRow;
    const int nKeep = lower.GetSize() / 2;
    upper.rows.assign(lower.rows.begin() + nKeep, lower.rows.end());
    lower.rows.resize(static_cast<size_t>(nKeep));
    auto firstText = lower.texts.begin() + nKeep * lower.nTextsPerRow;
    upper.texts.assign(std::make_move_iterator(firstText),
                       std::make_move_iterator(lower.texts.end()));
    lower.texts.erase(firstText, lower.texts.end());
    for (const Row& row : upper.rows) {
        // Moves the counts from one block to the other; the minus and the plus cancel out in the
        // overall total.
        CountStates(lower, row.nState, -1);
        CountStates(upper, row.nState, 1);
    }
    // The insertion may reallocate m_blocks, so lower must not be used after it.
    m_blocks.insert(m_blocks.begin() + nBlock + 1, std::move(upper));
    RebuildIndex();
}

void ListRowStore::Compact(int nBlock) {
    Block& block = m_blocks[static_cast<size_t>(nBlock)];
    if (block.GetSize() == 0) {
        m_blocks.erase(m_blocks.begin() + nBlock);
        RebuildIndex();
        return;
    }
    // Joins with the next block (or the previous one, for the last) once both together fill
    // at most half a block, so blocks stay reasonably full after many deletions. A block split
    // or joined here takes at least a quarter block of row operations to change again, which
    // keeps the O(blocks) rebuild below a step per row operation.
    const int nLower = nBlock + 1 < static_cast<int>(m_blocks.size()) ? nBlock : nBlock - 1;
    if (nLower < 0) {
        return;
    }
    Block& lower = m_blocks[static_cast<size_t>(nLower)];
    Block& upper = m_blocks[static_cast<size_t>(nLower + 1)];
    // Blocks of 100 and 156 rows join into one of 256; 100 and 157 stay apart.
    if (lower.GetSize() + upper.GetSize() > kBlockRows / 2) {
        return;
    }
    // Widen returns early at equal widths without closing the gap, so both are closed here;
    // otherwise the appended ranges would carry deleted slots along.
    lower.CloseGap();
    upper.CloseGap();
    const int nTextsPerRow = std::max(lower.nTextsPerRow, upper.nTextsPerRow);
    Widen(lower, nTextsPerRow);
    Widen(upper, nTextsPerRow);
    lower.rows.insert(lower.rows.end(), upper.rows.begin(), upper.rows.end());
    lower.texts.insert(lower.texts.end(), std::make_move_iterator(upper.texts.begin()),
                       std::make_move_iterator(upper.texts.end()));
    lower.nCounted[0] += upper.nCounted[0];
    lower.nCounted[1] += upper.nCounted[1];
    m_blocks.erase(m_blocks.begin() + nLower + 1);
    RebuildIndex();
}

void ListRowStore::RebuildIndex() {
    std::vector<int> sizes;
    sizes.reserve(m_blocks.size());
    for (const Block& block : m_blocks) {
        sizes.push_back(block.GetSize());
    }
    m_index.Rebuild(sizes);
    Forget();
}

void ListRowStore::Remember(int nBlock, int nStart) const noexcept {
    m_nCachedBlock = nBlock;
    m_nCachedStart = nStart;
}

// Slots in the gap may still hold copies of moved rows, so code that walks the arrays directly has
// to close the gap first or go through SlotOf.
void ListRowStore::Block::MoveGap(int nOffset) {
    if (nGapLength == 0) {
        nGapAt = nOffset;
        return;
    }
    const auto nTexts = static_cast<size_t>(nTextsPerRow);
    const auto nLength = static_cast<size_t>(nGapLength);
    if (nOffset > nGapAt) {
        // The rows between the gap and nOffset move down in front of it.
        const auto nFrom = static_cast<size_t>(nGapAt) + nLength;
        const auto nTo = static_cast<size_t>(nOffset) + nLength;
        // With a gap of 1 going from 2 to 5, slots 3 to 5 move to 2 to 4 and slot 5 becomes the
        // gap. The ranges can overlap, which std::move allows when the target starts earlier.
        std::move(rows.begin() + nFrom, rows.begin() + nTo, rows.begin() + nGapAt);
        std::move(texts.begin() + nFrom * nTexts, texts.begin() + nTo * nTexts,
                  texts.begin() + nGapAt * nTextsPerRow);
    } else if (nOffset < nGapAt) {
        // The rows between nOffset and the gap move up behind it.
        const auto nEnd = static_cast<size_t>(nGapAt) + nLength;
        // Here the target lies later, so the move runs from the back to keep rows not yet moved
        // from being overwritten.
        std::move_backward(rows.begin() + nOffset, rows.begin() + nGapAt, rows.begin() + nEnd);
        std::move_backward(texts.begin() + nOffset * nTextsPerRow,
                           texts.begin() + nGapAt * nTextsPerRow, texts.begin() + nEnd * nTexts);
    }
    nGapAt = nOffset;
}

void ListRowStore::Block::CloseGap() {
    if (nGapLength == 0) {
        return;
    }
    rows.erase(rows.begin() + nGapAt, rows.begin() + nGapAt + nGapLength);
    texts.erase(texts.begin() + nGapAt * nTextsPerRow,
                texts.begin() + (nGapAt + nGapLength) * nTextsPerRow);
    nGapAt = 0;
    nGapLength = 0;
}
