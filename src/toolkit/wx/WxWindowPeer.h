#pragma once
// The wx side of one framework window: a widget that shows the window's state and reports
// what the user does to it. The CWnd owns the state; each change it reports is copied into
// the widget, and input goes back as messages through the framework's pump.
#include "framework/ui/toolkit.h"
#include "framework/ui/windows/CWnd.h"

#include <wx/event.h>
#include <wx/window.h>

class WxWindowPeer : public WindowPeer, public wxEvtHandler {
  public:
    explicit WxWindowPeer(CWnd& wnd);
    // Destroys the widget unless wx already has.
    ~WxWindowPeer() override;

    void OnChanged(DWORD dwChanges) override;

    CWnd& GetWnd() const noexcept { return m_wnd; }
    wxWindow* GetWidget() const noexcept { return m_pWidget; }
    // Whether the widget's own key handling runs for keys the framework left alone (an edit
    // control types them); otherwise the framework's handling is all a key does.
    virtual bool WantsNativeKeys() const { return false; }
    // Whether the pointer's moves reach the window as WM_MOUSEMOVE at the widget's
    // coordinates; a widget laid out differently from the framework's model reports them its
    // own way. WM_SETCURSOR goes up in every case.
    virtual bool ForwardsMouseMoves() const { return true; }

    // The widget showing the window, when the window's peer is one of ours.
    static wxWindow* WidgetOf(const CWnd* pWnd);
    static WxWindowPeer* PeerOf(const CWnd* pWnd);
    // While a window comes up, wx gives the focus to a widget of its choosing; the framework
    // has already chosen, so focus events are not reported to it meanwhile.
    static void HoldFocusReports(bool bHold) noexcept { s_bFocusReportsHeld = bHold; }

  protected:
    // Takes the widget on: mirrors the window's whole state into it and starts listening.
    void Attach(wxWindow* pWidget);
    // The widget's parent: the parent window's widget (the owner's for a top-level window).
    wxWindow* ParentWidget() const { return WidgetOf(m_wnd.GetParent()); }
    // The font of a control: the one set on it, else its dialog's, else the user-interface
    // font.
    wxFont ControlFont() const;
    // Hands one input message to the framework; TRUE when a PreTranslateMessage took it.
    BOOL Pump(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

    // The window's rectangle, put on the widget; a child's is in its parent's client area.
    virtual void ApplyRect();
    virtual void ApplyText() {}
    // Shows or hides the widget as the window is.
    virtual void ApplyVisible();
    // Changes the base class does not handle (content, menus, icons, ...).
    virtual void ApplyOwnChanges(DWORD /*dwChanges*/) {}

    // While the peer itself changes the widget, the widget's events are not the user's.
    bool IsApplying() const noexcept { return m_nApplying > 0; }
    class Applying {
      public:
        explicit Applying(WxWindowPeer& peer) : m_peer(peer) { ++m_peer.m_nApplying; }
        ~Applying() { --m_peer.m_nApplying; }
        Applying(const Applying&) = delete;
        Applying& operator=(const Applying&) = delete;

      private:
        WxWindowPeer& m_peer;
    };

  private:
    void ApplyFocus();
    void OnWidgetDestroyed(wxWindowDestroyEvent& event);
    void OnWidgetFocused(wxFocusEvent& event);
    void OnMouseMoved(wxMouseEvent& event);

    static inline bool s_bFocusReportsHeld = false;

    CWnd& m_wnd;
    wxWindow* m_pWidget = nullptr;
    int m_nApplying = 0;
};
