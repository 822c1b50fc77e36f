#pragma once
#include <vector>

#include "framework/base/CString.h"
#include "framework/base/types.h"
#include "framework/ui/commands/CommandIds.h"
#include "framework/ui/windows/CControlBar.h"

// Pane styles.
inline constexpr UINT SBPS_NORMAL = 0x0000;
inline constexpr UINT SBPS_NOBORDERS = 0x0100;
inline constexpr UINT SBPS_POPOUT = 0x0200;
inline constexpr UINT SBPS_DISABLED = 0x04000000;  // the pane shows no text
inline constexpr UINT SBPS_STRETCH = 0x08000000;   // the pane takes the width the others leave

// A bar of text panes along the bottom of a frame. Pane 0 is the frame's message line. An
// indicator pane (a pane whose id is not ID_SEPARATOR) holds its id's string and shows it
// only while the frame's update handler enables it (the key indicators follow the key locks).
class CStatusBar : public CControlBar {
  public:
    // Gaps between panes and round the text inside a pane, in pixels.
    static constexpr int kPaneGap = 2;
    static constexpr int kTextMargin = 4;

    using CControlBar::Create;  // the generic creation stays available beside this one
    BOOL Create(CWnd* pParentWnd, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_BOTTOM,
                UINT nID = AFX_IDW_STATUS_BAR);
    // One pane per id. The first ID_SEPARATOR pane stretches and has no borders, other
    // separator panes get a quarter of the screen width, indicator panes the width of their
    // text. FALSE when an indicator has no string.
    BOOL SetIndicators(const UINT* lpIDArray, int nIDCount);

    int GetCount() const noexcept { return static_cast<int>(m_panes.size()); }
    UINT GetItemID(int nIndex) const;
    // -1 when no pane has the id.
    int CommandToIndex(UINT nIDFind) const;
    void GetPaneInfo(int nIndex, UINT& nID, UINT& nStyle, int& cxWidth) const;
    void SetPaneInfo(int nIndex, UINT nID, UINT nStyle, int cxWidth);
    UINT GetPaneStyle(int nIndex) const;
    void SetPaneStyle(int nIndex, UINT nStyle);
    // bUpdate asks the peer to show the new text at once rather than at the next paint.
    BOOL SetPaneText(int nIndex, const CString& strText, BOOL bUpdate = TRUE);
    CString GetPaneText(int nIndex) const;
    void GetPaneText(int nIndex, CString& rString) const { rString = GetPaneText(nIndex); }
    // What the pane shows: nothing while it is disabled.
    CString GetShownPaneText(int nIndex) const;
    // In the bar's client coordinates.
    void GetItemRect(int nIndex, LPRECT lpRect) const;

    CSize CalcFixedLayout(int nLength) const override;
    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHandler) override;

  private:
    struct Pane {
        UINT nID = ID_SEPARATOR;
        UINT nStyle = SBPS_NORMAL;
        int cxText = 0;
        CString strText;
    };

    std::vector<Pane> m_panes;
};
