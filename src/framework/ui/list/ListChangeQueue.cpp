#include "framework/ui/list/ListChangeQueue.h"

#include <algorithm>
#include <utility>

void ListChangeQueue::BeginRuns(ListCtrlPeer* pPeer, RunKind kind) {
    // Pending changed rows are numbered before this change, so they cannot wait for it.
    if (m_nChangedFirst >= 0 || (!m_runs.empty() && m_kind != kind)) {
        Flush(pPeer);
    }
    m_kind = kind;
}

void ListChangeQueue::Inserted(ListCtrlPeer* pPeer, int nItem) {
    BeginRuns(pPeer, RunKind::inserted);
    if (!m_runs.empty() && nItem >= m_runs.back().nFirst &&
        nItem <= m_runs.back().nFirst + m_runs.back().nCount) {
        ++m_runs.back().nCount;
    } else {
        m_runs.push_back({nItem, 1});
    }
}

void ListChangeQueue::Deleted(ListCtrlPeer* pPeer, int nItem) {
    BeginRuns(pPeer, RunKind::deleted);
    if (!m_runs.empty() && nItem == m_runs.back().nFirst) {
        ++m_runs.back().nCount;  // the row that moved up into the gap
    } else if (!m_runs.empty() && nItem + 1 == m_runs.back().nFirst) {
        --m_runs.back().nFirst;  // the row just above the gap
        ++m_runs.back().nCount;
    } else {
        m_runs.push_back({nItem, 1});
    }
}

void ListChangeQueue::AllDeleted(ListCtrlPeer* pPeer) {
    // Whatever was pending is gone with the rows.
    m_runs.clear();
    m_nChangedFirst = m_nChangedLast = -1;
    if (pPeer != nullptr) {
        pPeer->OnAllItemsDeleted();
    }
}

void ListChangeQueue::Changed(int nItem) {
    // Rows of the last insertion run are drawn in full once the insertion is announced.
    if (m_kind == RunKind::inserted && !m_runs.empty() && nItem >= m_runs.back().nFirst &&
        nItem < m_runs.back().nFirst + m_runs.back().nCount) {
        return;
    }
    if (m_nChangedFirst < 0) {
        m_nChangedFirst = m_nChangedLast = nItem;
    } else {
        m_nChangedFirst = std::min(m_nChangedFirst, nItem);
        m_nChangedLast = std::max(m_nChangedLast, nItem);
    }
}

void ListChangeQueue::Flush(ListCtrlPeer* pPeer) {
    if (!m_runs.empty()) {
        const std::vector<ListRowRun> runs = std::exchange(m_runs, {});
        if (pPeer != nullptr) {
            if (m_kind == RunKind::inserted) {
                pPeer->OnItemsInserted(runs);
            } else {
                pPeer->OnItemsDeleted(runs);
            }
        }
    }
    FlushChanged(pPeer);
}

void ListChangeQueue::FlushChanged(ListCtrlPeer* pPeer) {
    if (m_nChangedFirst < 0) {
        return;
    }
    const int nFirst = m_nChangedFirst;
    const int nLast = m_nChangedLast;
    m_nChangedFirst = m_nChangedLast = -1;
    if (pPeer != nullptr) {
        pPeer->OnItemsChanged(nFirst, nLast);
    }
}
