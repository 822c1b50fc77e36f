// What a display hears of list changes: a full refresh is one range however many rows it has,
// and every change still reaches it in an order that numbers the rows right.
#include "framework/ui/ListChangeQueue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/ui/ListCtrlPeer.h"

namespace {

// Takes the place of a display and writes each call down as a short text, so that a whole
// sequence, order included, can be compared at once.
class RecordingPeer : public ListCtrlPeer {
  public:
    void OnItemsInserted(int nFirst, int nCount) override {
        calls.push_back("insert " + std::to_string(nFirst) + "+" + std::to_string(nCount));
    }
    void OnItemDeleted(int nItem) override { calls.push_back("delete " + std::to_string(nItem)); }
    void OnAllItemsDeleted() override { calls.push_back("delete all"); }
    // The last row is inclusive, so one row is "change 4..4", whereas an insertion is noted as
    // first row and count, "insert 2+1".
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
    // Sent at once, without waiting for Flush.
    queue.AllDeleted(&peer);
    for (int i = 0; i < 100'000; ++i) {
        queue.Inserted(&peer, i);
        // These 500,000 changes concern rows whose insertion is still waiting, so they must add no
        // calls of their own.
        for (int c = 1; c < 6; ++c) {
            queue.Changed(i);
        }
    }
    // The insertions are next to each other and have grown into one waiting range; none has been
    // sent yet.
    EXPECT_EQ(peer.calls, Calls{"delete all"});
    queue.Flush(&peer);
    EXPECT_EQ(peer.calls, (Calls{"delete all", "insert 0+100000"}));
    EXPECT_TRUE(queue.IsEmpty());
}

TEST(ListChangeQueue, ChangesGoOutInAnOrderThatNumbersTheRowsRight) {
    struct Step {
        char kind;  // i insert, d delete, c change, f flush
        // Without meaning for 'f' and for 'a', which deletes all rows; the cases give 0 there.
        int nItem;
    };
    struct Case {
        const char* pszStory;
        std::vector<Step> steps;
        Calls expected;
    };
    // In the second case row 4 has changed when a row goes in at 2. After the insertion that row
    // would be number 5, so its change must be sent first; the later change to row 2 is part of
    // the new row and vanishes. In the third case row 20 was numbered with rows 10 and 11 already
    // counted, so its change has to follow them.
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
        {"a deletion sends what waits, then itself",
         {{'i', 0}, {'c', 5}, {'d', 3}, {'c', 1}, {'f', 0}},
         {"insert 0+1", "change 5..5", "delete 3", "change 1..1"}},
        {"insertions apart from each other are two ranges",
         {{'i', 0}, {'i', 1}, {'i', 5}, {'f', 0}},
         {"insert 0+2", "insert 5+1"}},
        {"deleting everything drops what waits",
         {{'i', 0}, {'c', 9}, {'a', 0}, {'f', 0}},
         {"delete all"}},
    };
    for (const Case& c : cases) {
        // A new peer and queue for each case, so that nothing left waiting can spill into the
        // next.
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
                    // Takes no peer because a change is only noted here; the other calls may have
                    // to send what waits.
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

}  // namespace
