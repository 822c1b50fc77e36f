#pragma once
#include <algorithm>
#include <memory>
#include <vector>

#include "framework/base/types.h"
#include "framework/ui/toolkit.h"

// A window's peer without a display: it only keeps which kinds of change it was told about.
// A top-level window's peer also keeps the window in the toolkit's list of them, for as long
// as both are there.
class HeadlessPeer : public WindowPeer {
  public:
    using WindowList = std::vector<CWnd*>;

    HeadlessPeer() = default;
    HeadlessPeer(const std::shared_ptr<WindowList>& pList, CWnd& wnd)
        : m_pList(pList), m_pWnd(&wnd) {
        pList->push_back(&wnd);
    }
    HeadlessPeer(const HeadlessPeer&) = delete;
    HeadlessPeer& operator=(const HeadlessPeer&) = delete;
    ~HeadlessPeer() override {
        if (const std::shared_ptr<WindowList> pList = m_pList.lock()) {
            std::erase(*pList, m_pWnd);
        }
    }

    void OnChanged(DWORD dwChanges) override { m_dwChanges |= dwChanges; }

    // The WindowChange bits seen since the last call.
    DWORD TakeChanges() noexcept {
        const DWORD dwChanges = m_dwChanges;
        m_dwChanges = 0;
        return dwChanges;
    }

  private:
    DWORD m_dwChanges = 0;
    std::weak_ptr<WindowList> m_pList;
    CWnd* m_pWnd = nullptr;
};
