#pragma once
#include "framework/base/types.h"
#include "framework/ui/windows/CWnd.h"

class CFrameWnd;

// Control-bar styles: where a bar sits and docks, and what it offers. They travel in the
// window style given to Create and are kept apart as the bar style.
inline constexpr DWORD CBRS_BORDER_LEFT = 0x0100;
inline constexpr DWORD CBRS_BORDER_TOP = 0x0200;
inline constexpr DWORD CBRS_BORDER_RIGHT = 0x0400;
inline constexpr DWORD CBRS_BORDER_BOTTOM = 0x0800;
inline constexpr DWORD CBRS_TOOLTIPS = 0x0010;
inline constexpr DWORD CBRS_FLYBY = 0x0020;
inline constexpr DWORD CBRS_FLOAT_MULTI = 0x0040;
inline constexpr DWORD CBRS_SIZE_DYNAMIC = 0x0080;
inline constexpr DWORD CBRS_ALIGN_LEFT = 0x1000;
inline constexpr DWORD CBRS_ALIGN_TOP = 0x2000;
inline constexpr DWORD CBRS_ALIGN_RIGHT = 0x4000;
inline constexpr DWORD CBRS_ALIGN_BOTTOM = 0x8000;
inline constexpr DWORD CBRS_ALIGN_ANY = 0xF000;
inline constexpr DWORD CBRS_GRIPPER = 0x00400000;
inline constexpr DWORD CBRS_TOP = CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM;
inline constexpr DWORD CBRS_BOTTOM = CBRS_ALIGN_BOTTOM | CBRS_BORDER_TOP;
inline constexpr DWORD CBRS_ALL = 0x0040FFFF;

// A bar along an edge of a frame (toolbar, status bar). On idle the frame's descendants get
// WM_IDLEUPDATECMDUI, and each bar asks the frame for its items' states.
class CControlBar : public CWnd {
  public:
    DWORD GetBarStyle() const noexcept { return m_dwBarStyle; }
    void SetBarStyle(DWORD dwStyle);
    // The edges the bar may be docked at (CBRS_ALIGN_*).
    void EnableDocking(DWORD dwDockStyle) noexcept { m_dwDockStyle = dwDockStyle & CBRS_ALIGN_ANY; }
    DWORD GetEnabledAlignment() const noexcept { return m_dwDockStyle; }
    // The edge the bar is docked at (CBRS_ALIGN_TOP or CBRS_ALIGN_BOTTOM).
    DWORD GetDockedAlignment() const noexcept { return m_dwBarStyle & CBRS_ALIGN_ANY; }
    void SetDockedAlignment(DWORD dwAlign);
    // The bar's size along a horizontal edge of the given length.
    virtual CSize CalcFixedLayout(int nLength) const = 0;
    // Updates the items' states from the target's update handlers.
    virtual void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHandler) = 0;

  protected:
    // Splits the bar style off the window style.
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);
    // The frame that owns the bar: the parent frame, or the parent when it is one.
    CFrameWnd* GetOwnerFrame() const;

    DECLARE_MESSAGE_MAP()

  private:
    DWORD m_dwBarStyle = 0;
    DWORD m_dwDockStyle = 0;
};
