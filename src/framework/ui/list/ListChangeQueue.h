#pragma once
// Holds back the list changes that can be merged before a display hears of them: rows inserted
// or deleted one after the other become runs (next to each other, one run), texts set on rows
// the display has not heard of yet are dropped (it reads them when it draws), and changed rows
// merge into the range that spans them. Everything else flushes what is pending first and is
// sent at once, in order.
#include <vector>

#include "framework/ui/list/ListCtrlPeer.h"

class ListChangeQueue {
  public:
    // nItem is the row's index after the insertion.
    void Inserted(ListCtrlPeer* pPeer, int nItem);
    // nItem is the row's index before the deletion.
    void Deleted(ListCtrlPeer* pPeer, int nItem);
    void AllDeleted(ListCtrlPeer* pPeer);
    // Only remembered: nothing is sent until the next flush.
    void Changed(int nItem);
    // Sends what is pending.
    void Flush(ListCtrlPeer* pPeer);
    bool IsEmpty() const noexcept { return m_runs.empty() && m_nChangedFirst < 0; }

  private:
    enum class RunKind { inserted, deleted };

    // Starts runs of the kind, sending what cannot wait behind them.
    void BeginRuns(ListCtrlPeer* pPeer, RunKind kind);
    void FlushChanged(ListCtrlPeer* pPeer);

    RunKind m_kind = RunKind::inserted;
    std::vector<ListRowRun> m_runs;  // of m_kind, in the order they happened
    int m_nChangedFirst = -1;        // -1: no changed rows pending
    int m_nChangedLast = -1;
};
