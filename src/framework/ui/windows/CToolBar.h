#pragma once
#include <vector>

#include "framework/base/CString.h"
#include "framework/base/types.h"
#include "framework/ui/commands/CommandIds.h"
#include "framework/ui/windows/CControlBar.h"

struct BitmapResource;

// Toolbar control and button styles.
inline constexpr DWORD TBSTYLE_FLAT = 0x0800;
inline constexpr DWORD TBSTYLE_TRANSPARENT = 0x8000;
inline constexpr UINT TBBS_BUTTON = 0x0000;
inline constexpr UINT TBBS_SEPARATOR = 0x0001;
inline constexpr UINT TBBS_CHECKBOX = 0x0002;

// A row of command buttons with images, and separators. A button is enabled and checked as
// its command's update handler says on idle; a click on an enabled button sends its command
// to the owner frame. With CBRS_TOOLTIPS the button under the pointer shows its tooltip
// (the text after "\n" of the command's string), with CBRS_FLYBY its prompt (the text
// before) goes to the frame's status bar.
class CToolBar : public CControlBar {
  public:
    static constexpr int kSeparatorWidth = 8;
    // The frame round a button's image.
    static constexpr int kButtonMargin = 7;

    using CControlBar::Create;  // the generic creation stays available beside this one
    BOOL Create(CWnd* pParentWnd, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_TOP,
                UINT nID = AFX_IDW_TOOLBAR);
    BOOL CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle = TBSTYLE_FLAT,
                  DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP,
                  CRect rcBorders = CRect(0, 0, 0, 0), UINT nID = AFX_IDW_TOOLBAR);
    // The buttons and images of the toolbar resource; FALSE when it or its bitmap is missing.
    BOOL LoadToolBar(UINT nIDResource);

    int GetCount() const noexcept { return static_cast<int>(m_buttons.size()); }
    // ID_SEPARATOR for a separator.
    UINT GetItemID(int nIndex) const;
    // -1 when no button has the command.
    int CommandToIndex(UINT nIDFind) const;
    UINT GetButtonStyle(int nIndex) const;
    void GetButtonInfo(int nIndex, UINT& nID, UINT& nStyle, int& iImage) const;
    BOOL IsButtonEnabled(int nIndex) const;
    // 0 unchecked, 1 checked, 2 indeterminate.
    int GetButtonCheck(int nIndex) const;
    void EnableButton(int nIndex, BOOL bEnable);
    void CheckButton(int nIndex, int nCheck);
    // In the bar's client coordinates, left to right from 0.
    void GetItemRect(int nIndex, LPRECT lpRect) const;
    // The button at the point, -1 when none (separators are not buttons).
    int HitTest(CPoint point) const;
    CSize GetButtonSize() const noexcept { return m_sizeButton; }
    CSize GetImageSize() const noexcept { return m_sizeImage; }
    const BitmapResource* GetBitmap() const noexcept { return m_pBitmap; }
    DWORD GetControlStyle() const noexcept { return m_dwCtrlStyle; }

    // The button under the pointer, -1 when none, and the tooltip it shows.
    int GetHotItem() const noexcept { return m_nHot; }
    const CString& GetToolTipText() const noexcept { return m_strToolTip; }
    // The tooltip and prompt of a command, from its string.
    static CString GetButtonTip(UINT nID);

    CSize CalcFixedLayout(int nLength) const override;
    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHandler) override;

  protected:
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);

    DECLARE_MESSAGE_MAP()

  private:
    struct Button {
        UINT nID = ID_SEPARATOR;
        UINT nStyle = TBBS_BUTTON;
        int iImage = -1;
        BOOL bEnabled = TRUE;
        int nCheck = 0;
    };

    void SetHot(int nIndex);

    DWORD m_dwCtrlStyle = 0;
    std::vector<Button> m_buttons;
    CSize m_sizeImage{16, 15};
    CSize m_sizeButton{23, 22};
    const BitmapResource* m_pBitmap = nullptr;
    int m_nHot = -1;
    CString m_strToolTip;
};
