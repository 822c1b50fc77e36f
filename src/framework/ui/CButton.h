#pragma once
#include "framework/base/types.h"
#include "framework/ui/CWnd.h"

// A push button. A click, the space bar while it has the focus, or the dialog pressing it
// for the Enter key all tell the parent with WM_COMMAND BN_CLICKED; a disabled button tells
// nothing. BS_DEFPUSHBUTTON marks the dialog's default button.
class CButton : public CWnd {
  public:
    static constexpr const char* kClassName = "Button";
    // The bits of the style that say what kind of button it is (BS_PUSHBUTTON, ...).
    static constexpr DWORD kTypeMask = 0x000F;

    using CWnd::Create;  // the generic creation stays available beside this one
    BOOL Create(LPCTSTR lpszCaption, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    UINT GetButtonStyle() const noexcept { return GetStyle() & kTypeMask; }
    void SetButtonStyle(UINT nStyle, BOOL bRedraw = TRUE);

    // What the user does by clicking it.
    void Click();

    // Whether the window is a push button (default or not), whatever object it is bound to.
    static BOOL IsPushButton(const CWnd& wnd);
    // Sends BN_CLICKED for the window to its parent when it is enabled.
    static void Press(CWnd& button);

  protected:
    // Mouse clicks and the space bar.
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};
