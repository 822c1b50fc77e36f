#pragma once
#include "framework/base/types.h"
#include "framework/ui/windows/CWnd.h"
#include "framework/ui/windows/ControlStyles.h"
#include "framework/ui/windows/WindowChange.h"

// A check box's or radio button's mark, and the messages that read and set it.
enum : UINT { BM_GETCHECK = 0x00F0, BM_SETCHECK = 0x00F1 };
enum : int { BST_UNCHECKED = 0, BST_CHECKED = 1 };

// A push button. A click, the space bar while it has the focus, or the dialog pressing it
// for the Enter key all tell the parent with WM_COMMAND BN_CLICKED; a disabled button tells
// nothing. BS_DEFPUSHBUTTON marks the dialog's default button. An automatic radio button
// also takes the mark from the other automatic radio buttons of its group (the siblings from
// the last WS_GROUP at or before it up to the next WS_GROUP) when it is clicked.
class CButton : public CWnd {
  public:
    static constexpr const char* kClassName = "Button";
    // The bits of the style that say what kind of button it is (BS_PUSHBUTTON, ...).
    static constexpr DWORD kTypeMask = 0x000F;

    using CWnd::Create;  // the generic creation stays available beside this one
    BOOL Create(LPCTSTR lpszCaption, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    UINT GetButtonStyle() const noexcept { return GetStyle() & kTypeMask; }
    void SetButtonStyle(UINT nStyle, BOOL bRedraw = TRUE);

    // The mark (BST_CHECKED or BST_UNCHECKED); the peer is told with kCheckChanged.
    int GetCheck() const noexcept { return m_nCheck; }
    void SetCheck(int nCheck);
    static constexpr DWORD kCheckChanged = WindowChange::classFirst;

    // What the user does by clicking it.
    void Click();

    // Whether the window is a push button (default or not), whatever object it is bound to.
    static BOOL IsPushButton(const CWnd& wnd);
    // Sends BN_CLICKED for the window to its parent when it is enabled.
    static void Press(CWnd& button);

  protected:
    // Mouse clicks and the space bar.
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

  private:
    BOOL IsAutoRadioButton() const noexcept { return GetButtonStyle() == BS_AUTORADIOBUTTON; }
    // Marks this button and clears the other automatic radio buttons of its group.
    void CheckInGroup();

    int m_nCheck = BST_UNCHECKED;
};
