// What a display hears of list changes: a full refresh is one range however many rows it has,
// and every change still reaches it in an order that numbers the rows right.
#include "framework/ui/list/ListChangeQueue.h"

#include <gtest/gtest.h>

#include <numeric>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "framework/ui/list/ListCtrlPeer.h"
#include "support/ListRunsText.h"

namespace {

// Feeds single row changes to a ListChangeQueue and checks what a display peer is told, and when.
// Inserted, Deleted and AllDeleted take the peer because they may have to send something at once;
// Changed merely notes a row, and Flush sends what is left. Scripted cases compare the calls as
// text, where 4+2 means two rows from row 4 and 3..7 includes both ends. A seeded random test
// instead applies the received runs to a copy of the rows and expects the same list that the
// single steps produced.
class RecordingPeer : public ListCtrlPeer {
  public:
    void OnItemsInserted(std::span<const ListRowRun> runs) override {
        calls.push_back("insert " + ListRunsText(runs));
    }
    void OnItemsDeleted(std::span<const ListRowRun> runs) override {
        calls.push_back("delete " + ListRunsText(runs));
    }
    void OnAllItemsDeleted() override { calls.push_back("delete all"); }
    void OnItemsChanged(int nFirst, int nLast) override {
        calls.push_back("change " + std::to_string(nFirst) + ".." + std::to_string(nLast));
    }
    void OnColumnsChanged() override { calls.push_back("columns"); }
    void OnAppearanceChanged() override { calls.push_back("appearance"); }
    void OnEnsureVisible(int nItem) override { calls.push_back("show " + std::to_string(nItem)); }

    std::vector<std::string> calls;
};

using Calls = std::vector<std::string>;

TEST(ListChangeQueue, AFullRefreshReachesTheDisplayAsOneRange) {
    RecordingPeer peer;
    ListChangeQueue queue;
    queue.AllDeleted(&peer);
    for (int i = 0; i < 100'000; ++i) {
        queue.Inserted(&peer, i);
        // These changes concern a row whose insertion is still waiting. The display will read that
        // row as new anyway, so they add no call of their own.
        for (int c = 1; c < 6; ++c) {
            queue.Changed(i);
        }
    }
    // The deletion went out immediately, while the 600,000 calls after it have sent nothing yet.
    EXPECT_EQ(peer.calls, Calls{"delete all"});
    queue.Flush(&peer);
    EXPECT_EQ(peer.calls, (Calls{"delete all", "insert 0+100000"}));
    EXPECT_TRUE(queue.IsEmpty());
}

TEST(ListChangeQueue, ChangesGoOutInAnOrderThatNumbersTheRowsRight) {
    struct Step {
        // The kind 'a' deletes all rows; for it and for 'f' the item number is ignored.
        char kind;  // i insert, d delete, c change, f flush
        int nItem;
    };
    struct Case {
        const char* pszStory;
        std::vector<Step> steps;
        Calls expected;
    };
    // Row numbers hold at the moment of each step. Deleting rows 2, 5 and 6 of eight: once 2 is
    // gone, 5 sits at 4, and once that is gone, 6 sits at 4 as well, giving 2+1 and 4+2. In the
    // second case the change to row 4 must leave before the insertion at 2, which would make it
    // row 5; the later change to row 2 falls on the new row and disappears into its insertion.
    const Case cases[] = {
        {"texts of rows already shown merge into one range",
         {{'c', 7}, {'c', 3}, {'c', 5}, {'f', 0}},
         {"change 3..7"}},
        {"a change waiting when a row is inserted goes first, in the old numbering",
         {{'c', 4}, {'i', 2}, {'c', 2}, {'f', 0}},
         {"change 4..4", "insert 2+1"}},
        {"a change below waiting insertions goes after them, in the new numbering",
         {{'i', 10}, {'i', 11}, {'c', 20}, {'f', 0}},
         {"insert 10+2", "change 20..20"}},
        {"a deletion sends what waits, then waits itself",
         {{'i', 0}, {'c', 5}, {'d', 3}, {'c', 1}, {'f', 0}},
         {"insert 0+1", "change 5..5", "delete 3+1", "change 1..1"}},
        {"rows 2, 5 and 6 of eight deleted one by one, at 2, 4 and 4, are one change of two runs",
         {{'d', 2}, {'d', 4}, {'d', 4}, {'f', 0}},
         {"delete 2+1, 4+2"}},
        {"deleting upwards from the bottom of a gap joins its run",
         {{'d', 5}, {'d', 4}, {'d', 3}, {'f', 0}},
         {"delete 3+3"}},
        {"an insertion after deletions sends them first",
         {{'d', 2}, {'d', 2}, {'i', 0}, {'f', 0}},
         {"delete 2+2", "insert 0+1"}},
        {"insertions apart from each other are two runs of one change",
         {{'i', 0}, {'i', 1}, {'i', 5}, {'f', 0}},
         {"insert 0+2, 5+1"}},
        {"deleting everything drops what waits",
         {{'i', 0}, {'c', 9}, {'a', 0}, {'f', 0}},
         {"delete all"}},
    };
    for (const Case& c : cases) {
        // A fresh peer and queue for each case, so no waiting change carries over from the one
        // before.
        RecordingPeer peer;
        ListChangeQueue queue;
        for (const Step& step : c.steps) {
            switch (step.kind) {
                case 'i':
                    queue.Inserted(&peer, step.nItem);
                    break;
                case 'd':
                    queue.Deleted(&peer, step.nItem);
                    break;
                case 'c':
                    queue.Changed(step.nItem);
                    break;
                case 'a':
                    queue.AllDeleted(&peer);
                    break;
                default:
                    queue.Flush(&peer);
                    break;
            }
        }
        EXPECT_EQ(peer.calls, c.expected) << c.pszStory;
    }
}

// Rows as numbers, changed the way the runs say, one run after the other.
std::vector<int> Applied(std::vector<int> rows, std::span<const ListRowRun> runs, bool bInsert,
                         int& nNextNew) {
    // A run's first row counts the effect of the runs before it. With rows 0 to 7, the run 2+1
    // leaves 0 1 3 4 5 6 7, and 4+2 then removes 5 and 6. The position is taken anew for each run
    // because inserting or erasing invalidates iterators.
    for (const ListRowRun& run : runs) {
        const auto at = rows.begin() + run.nFirst;
        if (bInsert) {
            std::vector<int> added(static_cast<size_t>(run.nCount));
            for (int& n : added) {
                n = nNextNew++;
            }
            rows.insert(at, added.begin(), added.end());
        } else {
            rows.erase(at, at + run.nCount);
        }
    }
    return rows;
}

TEST(ListChangeQueue, RunsOfManyScatteredRowsChangeTheRowsAsTheSingleStepsDid) {
    // A display that applies the runs must end with the rows the list has.
    std::mt19937 random(14);
    for (const bool bInsert : {false, true}) {
        SCOPED_TRACE(bInsert ? "insertions" : "deletions");
        std::vector<int> list(5000);
        std::iota(list.begin(), list.end(), 0);
        const std::vector<int> before = list;
        // Two counters with the same start, one for the list and one for the display, so that
        // inserted rows get equal numbers on both sides only if they arrive in the same order.
        int nNextNew = 5000;
        int nNextNewOfDisplay = 5000;
        struct : public RecordingPeer {
            void OnItemsInserted(std::span<const ListRowRun> runs) override {
                // Copies the runs, since a span does not own them and they are read after the call
                // has returned.
                received.assign(runs.begin(), runs.end());
                ++nCalls;
            }
            void OnItemsDeleted(std::span<const ListRowRun> runs) override {
                received.assign(runs.begin(), runs.end());
                ++nCalls;
            }
            std::vector<ListRowRun> received;
            int nCalls = 0;
        } peer;
        ListChangeQueue queue;
        // Every third row or so, in ascending order with the numbering moving as rows go or
        // come, as the view applies a hint; runs of neighbours among them.
        int nShift = 0;
        for (int nRow = 0; nRow < 5000; nRow += 1 + static_cast<int>(random() % 5)) {
            // After three deletions the original row 10 is found at 7; after four insertions it is
            // at 14, and the new row goes directly in front of it.
            const int nAt = nRow + nShift;
            if (bInsert) {
                list.insert(list.begin() + nAt, nNextNew++);
                queue.Inserted(&peer, nAt);
                ++nShift;
            } else {
                list.erase(list.begin() + nAt);
                queue.Deleted(&peer, nAt);
                --nShift;
            }
        }
        queue.Flush(&peer);
        // The peer overwrites its runs on each call, so the comparison below covers the whole
        // change only if there was exactly one.
        EXPECT_EQ(peer.nCalls, 1);
        EXPECT_EQ(Applied(before, peer.received, bInsert, nNextNewOfDisplay), list);
    }
}

}  // namespace
