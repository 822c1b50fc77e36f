#pragma once
// Holds back the list changes that can be merged before a display hears of them: rows inserted
// next to each other become one range, texts set on rows the display has not heard of yet are
// dropped (it reads them when it draws), and changed rows merge into the range that spans them.
// Everything else flushes what is pending first and is sent at once, in order.
class ListCtrlPeer;

class ListChangeQueue {
  public:
    // nItem is the row's index after the insertion.
    void Inserted(ListCtrlPeer* pPeer, int nItem);
    void Deleted(ListCtrlPeer* pPeer, int nItem);
    void AllDeleted(ListCtrlPeer* pPeer);
    // Only remembered: nothing is sent until the next flush.
    void Changed(int nItem);
    // Sends what is pending.
    void Flush(ListCtrlPeer* pPeer);
    bool IsEmpty() const noexcept { return m_nInsertedCount == 0 && m_nChangedFirst < 0; }

  private:
    void FlushChanged(ListCtrlPeer* pPeer);

    int m_nInsertedFirst = 0;
    int m_nInsertedCount = 0;
    int m_nChangedFirst = -1;  // -1: no changed rows pending
    int m_nChangedLast = -1;
};
