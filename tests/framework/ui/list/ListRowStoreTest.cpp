// The list's row storage against a plain vector of rows doing the same operations: inserting,
// deleting, texts, states and the search for the next selected row must agree wherever in a
// long list they happen, across block splits and joins.
#include "framework/ui/list/ListRowStore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "framework/ui/list/ListControlTypes.h"

namespace {

// Checks ListRowStore against a plain vector of rows. StoreAndModel applies each operation to both
// sides, and ExpectSame then reads the store in several ways and compares the answers with the
// vector. The tests differ in how they make the store grow and shrink: filling in order, random
// edits, ascending deletions, repeated halving down to nothing, and a clear. Texts are derived
// from row or step numbers, so a row that ends up in the wrong place shows as a wrong text.
struct ModelRow {
    std::vector<std::string> texts;
    UINT nState = 0;
    int nImage = 0;
};

class StoreAndModel {
  public:
    // The row may be 0 up to and including Count(), the last meaning an append.
    void Insert(int nRow) {
        m_store.Insert(nRow);
        m_model.insert(m_model.begin() + nRow, ModelRow{});
    }
    void Erase(int nRow) {
        m_store.Erase(nRow);
        m_model.erase(m_model.begin() + nRow);
    }
    void SetText(int nRow, int nSubItem, const std::string& text) {
        m_store.SetText(nRow, nSubItem, CString(text));
        auto& texts = m_model[static_cast<size_t>(nRow)].texts;
        // The model's row grows just far enough to hold the text; places skipped on the way are
        // empty strings, which is also what the store must report for them.
        if (texts.size() <= static_cast<size_t>(nSubItem)) {
            texts.resize(static_cast<size_t>(nSubItem) + 1);
        }
        texts[static_cast<size_t>(nSubItem)] = text;
    }
    void SetState(int nRow, UINT nState, UINT nMask) {
        UINT& model = m_model[static_cast<size_t>(nRow)].nState;
        // Bits outside the mask survive. State 1 with new state 2 and mask 3 becomes 2, and the
        // store must return the bits that changed, 1 ^ 2 = 3.
        const UINT nNew = (model & ~nMask) | (nState & nMask);
        EXPECT_EQ(m_store.SetState(nRow, nState, nMask), model ^ nNew);
        model = nNew;
    }
    void SetImage(int nRow, int nImage) {
        m_store.SetImage(nRow, nImage);
        m_model[static_cast<size_t>(nRow)].nImage = nImage;
    }
    int Count() const { return static_cast<int>(m_model.size()); }

    // Every row, read in an order that defeats the store's memory of the last block.
    void ExpectSame(int nTexts) const {
        // Comes first because the loops below index the store by the model's count.
        ASSERT_EQ(m_store.GetCount(), Count());
        for (int pass = 0; pass < 2; ++pass) {
            for (int k = 0; k < Count(); ++k) {
                // The second pass jumps about: with 10 rows it reads 0, 9, 8, 7 and so on. As 7919
                // is prime, it visits each row once unless the count is a multiple of it. The
                // product is an int, which limits the count to about 271,000 rows.
                const int i = pass == 0 ? k : (k * 7919) % Count();
                const ModelRow& row = m_model[static_cast<size_t>(i)];
                ASSERT_EQ(m_store.GetState(i), row.nState) << "row " << i;
                ASSERT_EQ(m_store.GetImage(i), row.nImage) << "row " << i;
                // The whole row at once says the same, its missing places being empty.
                const std::span<const CString> texts = m_store.GetTexts(i);
                for (int t = 0; t < nTexts; ++t) {
                    // The row's span may be shorter than the number of texts asked for, so both
                    // sides treat a missing place as empty.
                    const std::string expected = static_cast<size_t>(t) < row.texts.size()
                                                     ? row.texts[static_cast<size_t>(t)]
                                                     : "";
                    ASSERT_EQ(m_store.GetText(i, t).ToStdString(), expected)
                        << "row " << i << " text " << t;
                    const std::string inRow = static_cast<size_t>(t) < texts.size()
                                                  ? texts[static_cast<size_t>(t)].ToStdString()
                                                  : "";
                    ASSERT_EQ(inRow, expected) << "row " << i << " text " << t << " of the row";
                }
            }
        }
        for (UINT nStates :
             {UINT{LVIS_FOCUSED}, UINT{LVIS_SELECTED}, UINT{LVIS_FOCUSED | LVIS_SELECTED}}) {
            std::vector<int> expected, found;
            for (int i = 0; i < Count(); ++i) {
                // A row matches only if it has all the bits asked for, which matters for the
                // combined mask.
                if ((m_model[static_cast<size_t>(i)].nState & nStates) == nStates) {
                    expected.push_back(i);
                }
            }
            for (int i = m_store.FindNext(-1, nStates); i >= 0; i = m_store.FindNext(i, nStates)) {
                found.push_back(i);
            }
            ASSERT_EQ(found, expected) << "states " << nStates;
        }
        int nSelected = 0;
        for (const ModelRow& row : m_model) {
            // Counted from the rows themselves, so a tally that drifted during splits, joins or
            // erasures would show here.
            nSelected += (row.nState & LVIS_SELECTED) != 0;
        }
        ASSERT_EQ(m_store.CountWithState(LVIS_SELECTED), nSelected);
    }

  private:
    ListRowStore m_store;
    std::vector<ModelRow> m_model;
};

// TextFor(4) is "4" and TextFor(6) is a long one. Negative numbers work too, since -6 % 3 is 0,
// and give texts that differ from the positive ones.
std::string TextFor(int n) {
    // Short texts stay inside the string, long ones are shared: both kinds move between blocks.
    return n % 3 == 0 ? "a long text that does not fit inline #" + std::to_string(n)
                      : std::to_string(n);
}

TEST(ListRowStore, FillingFromTheTopKeepsEveryRowInOrder) {
    StoreAndModel rows;
    // The extra 17 rows keep the total from being a whole number of blocks.
    const int nRows = ListRowStore::kBlockRows * 3 + 17;
    for (int i = 0; i < nRows; ++i) {
        rows.Insert(i);
        for (int c = 0; c < 6; ++c) {
            // i * 6 + c differs for each cell, so texts swapped between rows or columns are
            // noticed.
            rows.SetText(i, c, TextFor(i * 6 + c));
        }
    }
    rows.ExpectSame(6);
}

TEST(ListRowStore, InsertsAndDeletesAnywhereAgreeWithAPlainVector) {
    // Seeds and sizes that drive blocks through splits (growing) and joins (shrinking).
    struct Case {
        unsigned seed;
        int nStartRows;
        int nOperations;
        int nInsertPercent;
    };
    const Case cases[] = {
        {1, 0, 4000, 80},
        {2, 3000, 4000, 20},
        {3, 1500, 6000, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("seed " + std::to_string(c.seed));
        StoreAndModel rows;
        std::mt19937 random(c.seed);
        for (int i = 0; i < c.nStartRows; ++i) {
            rows.Insert(i);
            rows.SetText(i, 0, TextFor(i));
        }
        for (int k = 0; k < c.nOperations; ++k) {
            const int nCount = rows.Count();
            // The share that is not insertion is split evenly between erasing and editing. At 20
            // percent, 0 to 19 inserts, 20 to 59 erases and 60 to 99 edits, so the 3000 starting
            // rows shrink by about 800 over 4000 steps.
            const int nPick = static_cast<int>(random() % 100);
            // An empty store must get an insertion, as the other branches take a remainder by the
            // count.
            if (nCount == 0 || nPick < c.nInsertPercent) {
                const int nRow = static_cast<int>(random() % static_cast<unsigned>(nCount + 1));
                rows.Insert(nRow);
                rows.SetText(nRow, static_cast<int>(random() % 8), TextFor(k));
            } else if (nPick < c.nInsertPercent + (100 - c.nInsertPercent) / 2) {
                rows.Erase(static_cast<int>(random() % static_cast<unsigned>(nCount)));
            } else {
                const int nRow = static_cast<int>(random() % static_cast<unsigned>(nCount));
                rows.SetState(nRow, static_cast<UINT>(random() % 4),
                              static_cast<UINT>(random() % 4));
                rows.SetImage(nRow, k);
                rows.SetText(nRow, static_cast<int>(random() % 8), TextFor(-k));
            }
        }
        rows.ExpectSame(8);
    }
}

TEST(ListRowStore, SelectedRowsDeletedTopDownThenRowsInsertedAmongThemKeepEveryOtherRow) {
    // The way a hint deletes the selected rows: ascending, each index less the rows already
    // gone; the list is read and changed between the deletions and after them.
    StoreAndModel rows;
    const int nRows = ListRowStore::kBlockRows * 5 + 17;
    for (int i = 0; i < nRows; ++i) {
        rows.Insert(i);
        rows.SetText(i, 0, TextFor(i));
        rows.SetText(i, 2, TextFor(-i));
        rows.SetState(i, i % 3 == 0 ? LVIS_SELECTED : 0u, LVIS_SELECTED);
    }
    int nGone = 0;
    for (int i = 0; i < nRows; ++i) {
        if (i % 3 == 0 || i % 7 == 1) {
            // Of the first rows 0, 1, 3 and 6 go, and the indices passed are 0, 0, 1 and 3.
            rows.Erase(i - nGone);
            ++nGone;
            if (i % 100 == 0) {
                // With nGone already raised, this is the row just before the gap. For i = 0 that
                // would be -1, hence the lower limit of 0.
                rows.SetState(std::max(i - nGone, 0), LVIS_FOCUSED, LVIS_FOCUSED);
            }
        }
    }
    rows.ExpectSame(3);
    // The count is read again on each turn because the insertions lengthen the list. The new rows
    // have text 4 alone, so their texts 0 to 3 must read as empty.
    for (int i = 5; i < rows.Count(); i += 97) {
        rows.Insert(i);
        rows.SetText(i, 4, TextFor(i));
    }
    rows.ExpectSame(5);
}

TEST(ListRowStore, ThinningOutTheRowsJoinsBlocksWithoutLosingAnyRowOrSelection) {
    StoreAndModel rows;
    const int nRows = ListRowStore::kBlockRows * 8;
    for (int i = 0; i < nRows; ++i) {
        rows.Insert(i);
        rows.SetText(i, 1, TextFor(i));
        rows.SetState(i, i % 5 == 0 ? LVIS_SELECTED : 0u, LVIS_SELECTED);
    }
    // Every second row goes, from the bottom up, until few are left: each block halves in
    // turn, and neighbours that together fill half a block are joined.
    while (rows.Count() > 3) {
        // Starts at the last row and steps by two, so erasing never shifts a row still to be
        // visited. Eight rows lose 7, 5, 3 and 1, leaving four, and then two.
        for (int i = rows.Count() - 1; i >= 0; i -= 2) {
            rows.Erase(i);
        }
        rows.ExpectSame(2);
    }
    while (rows.Count() > 0) {
        rows.Erase(rows.Count() / 2);
    }
    // With no rows left, the searches must end at once and the selected count must be back at
    // zero.
    rows.ExpectSame(2);
    // A store emptied by erasing has to accept rows again.
    rows.Insert(0);
    rows.SetText(0, 0, "again");
    rows.ExpectSame(2);
}

TEST(ListRowStore, ClearForgetsRowsStatesAndCounts) {
    ListRowStore store;
    for (int i = 0; i < 1000; ++i) {
        store.Insert(i);
        store.SetState(i, LVIS_SELECTED, LVIS_SELECTED);
    }
    store.Clear();
    EXPECT_EQ(store.GetCount(), 0);
    EXPECT_EQ(store.CountWithState(LVIS_SELECTED), 0);
    EXPECT_EQ(store.FindNext(-1, LVIS_SELECTED), -1);
    store.Insert(0);
    // The new row 0 must not inherit the selection or text of the row that had this index before
    // the clear.
    EXPECT_EQ(store.GetState(0), 0u);
    EXPECT_TRUE(store.GetText(0, 0).IsEmpty());
}

}  // namespace
