/*
 * Merges pending row changes into at most one inserted range and one changed range, then sends
 * them to the peer in that order. Changed rows are numbered as they stand after the pending
 * insertion, so the insertion must go out first. With a null peer, pending changes are simply
 * dropped.
 */
#include "framework/ui/ListChangeQueue.h"

#include <algorithm>

#include "framework/ui/ListCtrlPeer.h"

void ListChangeQueue::Inserted(ListCtrlPeer* pPeer, int nItem) {
    // Pending changed rows are numbered before this insertion, so they cannot wait for it.
    const bool bJoins = m_nChangedFirst < 0 && m_nInsertedCount > 0 && nItem >= m_nInsertedFirst &&
                        nItem <= m_nInsertedFirst + m_nInsertedCount;
    // With rows 5 to 7 pending (first 5, count 3), an insertion at 5 to 8 joins; one at 4 or 9
    // flushes and starts a new range.
    if (!bJoins) {
        Flush(pPeer);
        m_nInsertedFirst = nItem;
    }
    ++m_nInsertedCount;
}

void ListChangeQueue::Deleted(ListCtrlPeer* pPeer, int nItem) {
    Flush(pPeer);
    if (pPeer != nullptr) {
        pPeer->OnItemDeleted(nItem);
    }
}

void ListChangeQueue::AllDeleted(ListCtrlPeer* pPeer) {
    // Whatever was pending is gone with the rows.
    m_nInsertedCount = 0;
    m_nChangedFirst = m_nChangedLast = -1;
    if (pPeer != nullptr) {
        pPeer->OnAllItemsDeleted();
    }
}

void ListChangeQueue::Changed(int nItem) {
    // After a flush the count is 0, so a stale m_nInsertedFirst matches no row.
    if (nItem >= m_nInsertedFirst && nItem < m_nInsertedFirst + m_nInsertedCount) {
        return;  // drawn in full once the insertion is announced
    }
    if (m_nChangedFirst < 0) {
        m_nChangedFirst = m_nChangedLast = nItem;
    } else {
        // One spanning range is kept: changes to rows 3 and 9 report 3 to 9, including untouched
        // rows between.
        m_nChangedFirst = std::min(m_nChangedFirst, nItem);
        m_nChangedLast = std::max(m_nChangedLast, nItem);
    }
}

void ListChangeQueue::Flush(ListCtrlPeer* pPeer) {
    if (m_nInsertedCount > 0) {
        const int nFirst = m_nInsertedFirst;
        const int nCount = m_nInsertedCount;
        // Cleared before the call, so a peer that flushes again from inside it does not receive
        // the same range twice.
        m_nInsertedCount = 0;
        if (pPeer != nullptr) {
            pPeer->OnItemsInserted(nFirst, nCount);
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
