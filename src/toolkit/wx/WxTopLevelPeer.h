#pragma once
// What frames and dialogs share: the outer rectangle on the screen, the caption text, the
// icons, the close box and the keyboard. Every key goes to the framework first, where the
// frame translates its accelerators and a dialog its Tab, Enter and Escape; only a key the
// framework left alone reaches the widget that wants it (an edit control typing) or the menu
// bar (Alt with a letter, F10). A key to an open menu is the menu's alone. Ahead of them all
// comes the input method of the focused edit box: while it composes, its keys are its own.
#include "toolkit/wx/WxWindowPeer.h"

#include <wx/toplevel.h>

class WxTopLevelPeer : public WxWindowPeer {
  public:
    explicit WxTopLevelPeer(CWnd& wnd) : WxWindowPeer(wnd) {}

  protected:
    void AttachTopLevel(wxTopLevelWindow* pWindow);
    wxTopLevelWindow* TopLevel() const { return static_cast<wxTopLevelWindow*>(GetWidget()); }

    void ApplyRect() override;
    void ApplyText() override;
    void ApplyOwnChanges(DWORD dwChanges) override;
    // TRUE from when a key went on to a widget until the key press is over: wx's own
    // handling of that key (a menu accelerator it bound) is not the user's command.
    bool IsKeyWithWidget() const noexcept { return m_bKeyWithWidget; }

  private:
    void ApplyIcons();
    void OnCharHook(wxKeyEvent& event);
    // The key goes on to the focused widget: wx's accelerators for it are no commands.
    void MarkKeyWithWidget();
    void OnCloseBox(wxCloseEvent& event);
    void OnResized(wxSizeEvent& event);
    void OnMoved(wxMoveEvent& event);
    // The user moved or resized the window: the framework learns its new rectangle.
    void ReportRect();
    // The window manager's frame turned out thicker or thinner than measured: the framework
    // lays the children out again in the real client area.
    void LearnInsets();

    bool m_bKeyWithWidget = false;
};
