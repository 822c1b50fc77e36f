#pragma once
// The list control's peer in the wx toolkit: it shows the CListCtrl model in one of two
// displays, a virtual wxListCtrl for the report layout and a window of our own for the icon,
// small-icon and list layouts, and swaps them when the layout changes. The model is never
// copied into a widget.
#include <memory>

#include "framework/ui/docview/CListView.h"
#include "framework/ui/list/CListCtrl.h"
#include "framework/ui/list/ListCtrlPeer.h"
#include "framework/ui/toolkit.h"
#include "toolkit/wx/WxListDisplay.h"
#include "toolkit/wx/WxListInput.h"

#include <wx/weakref.h>
#include <wx/window.h>

class WxListIconDisplay;
class WxListReportDisplay;

class WxListPeer : public WindowPeer, public ListCtrlPeer {
  public:
    // window is the window the list is: the list itself, or the view that hosts it.
    WxListPeer(CWnd& window, CListCtrl& list, wxWindow* pParent);
    ~WxListPeer() override;
    WxListPeer(const WxListPeer&) = delete;
    WxListPeer& operator=(const WxListPeer&) = delete;

    void OnChanged(DWORD dwChanges) override;

    void OnItemsInserted(std::span<const ListRowRun> runs) override;
    void OnItemsDeleted(std::span<const ListRowRun> runs) override;
    void OnAllItemsDeleted() override;
    void OnItemsChanged(int nFirst, int nLast) override;
    void OnColumnsChanged() override;
    void OnAppearanceChanged() override;
    void OnEnsureVisible(int nItem) override;

    // The display shown now, and the two there are (for tests and measurements).
    WxListDisplay& GetShownDisplay() const noexcept { return *m_pShown; }
    WxListReportDisplay& GetReportDisplay() const noexcept { return *m_pReport; }
    WxListIconDisplay& GetIconDisplay() const noexcept { return *m_pIcons; }

  private:
    // Shows the display for the list's layout and brings it up to date.
    void ShowLayout();
    void PlaceDisplay();

    CWnd& m_window;
    CListCtrl& m_list;
    WxListInput m_input;
    // Owned by the parent window, as every wx child is; destroyed with the peer.
    WxListReportDisplay* m_pReport = nullptr;
    WxListIconDisplay* m_pIcons = nullptr;
    WxListDisplay* m_pShown = nullptr;
    // Cleared when wx destroys the windows with their parent.
    wxWeakRef<wxWindow> m_reportWindow;
    wxWeakRef<wxWindow> m_iconWindow;
    DWORD m_nShownType = ~DWORD{0};
    bool m_bFrozen = false;  // drawing switched off (SetRedraw(FALSE))
};

// The peer of a list window: a CListCtrl, or a CListView showing its control. pParent is the
// widget of the window's parent, whose client area the window's rectangle is in. nullptr for a
// window that is no list.
std::unique_ptr<WindowPeer> CreateWxListPeer(CWnd& window, wxWindow* pParent);
