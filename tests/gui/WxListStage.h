#pragma once
// A stage for the list control's wx displays: a real wx frame, a framework window standing for
// the list's parent (it keeps the notifications the list sends it), and a toolkit that gives
// list windows the wx list peer. Everything else the toolkit could do is not needed here.
#include <string_view>
#include <vector>

#include "framework/base/CodePage.h"
#include "framework/ui/list/CListCtrl.h"
#include "framework/ui/toolkit.h"
#include "framework/ui/windows/CWnd.h"
#include "toolkit/wx/WxListIconDisplay.h"
#include "toolkit/wx/WxListPeer.h"
#include "toolkit/wx/WxListReportDisplay.h"

#include <wx/app.h>
#include <wx/frame.h>

class WxListStageToolkit : public Toolkit {
  public:
    explicit WxListStageToolkit(wxWindow* pFrame) : m_pFrame(pFrame) {}

    std::unique_ptr<WindowPeer> CreatePeer(CWnd& wnd) override {
        return wnd.GetWindowClassName() == CListCtrl::kClassName ? CreateWxListPeer(wnd, m_pFrame)
                                                                 : nullptr;
    }
    CRect GetClientInsets(DWORD, DWORD, BOOL) override { return CRect(); }
    CSize GetScreenSize() override { return CSize(1280, 1024); }
    CRect GetWorkArea() override { return CRect(0, 0, 1280, 1024); }
    CSize GetDialogBaseUnits(const CString&, int) override { return CSize(6, 12); }
    CSize GetTextExtent(const CString&, int, const CString& strText) override {
        return CSize(6 * strText.GetLength(), 12);
    }
    int RunMessageLoop() override { return 0; }
    void QuitMessageLoop(int) override {}
    void RunModalLoop(CWnd&) override {}
    void EndModalLoop(CWnd&) override {}
    void SetTimer(CWnd&, UINT_PTR, UINT) override {}
    void KillTimer(CWnd&, UINT_PTR) override {}
    SHORT GetKeyState(int) override { return 0; }
    UINT TrackPopupMenu(CMenu&, UINT, int, int, CWnd&) override { return 0; }
    int MessageBox(const MessageBoxRequest&) override { return IDOK; }
    BOOL RunFileDialog(const FileDialogRequest&, CString&) override { return FALSE; }

  private:
    wxWindow* m_pFrame;
};

// The list's parent: what the list told it, in order.
class WxListStageParent : public CWnd {
  public:
    struct Notification {
        UINT nCode;
        int iItem;
    };
    std::vector<Notification> notifications;

  protected:
    BOOL OnNotify(WPARAM /*wParam*/, LPARAM lParam, LRESULT* pResult) override {
        const auto* pNotify = reinterpret_cast<const NMITEMACTIVATE*>(lParam);
        notifications.push_back({pNotify->hdr.code, pNotify->iItem});
        *pResult = 0;
        return TRUE;
    }
};

class WxListStage {
  public:
    static constexpr int kWidth = 640;
    static constexpr int kHeight = 400;

    explicit WxListStage(DWORD nLayout = LVS_REPORT)
        : m_pFrame(new wxFrame(nullptr, wxID_ANY, "zokel", wxPoint(0, 0), wxSize(800, 600))),
          m_toolkit(m_pFrame) {
        m_pFrame->Show();
        AfxSetToolkit(&m_toolkit);
        parent.CreateEx(0, "", "", WS_POPUP | WS_VISIBLE, CRect(0, 0, 800, 600), nullptr, 0);
        list.Create(WS_CHILD | WS_VISIBLE | nLayout, CRect(0, 0, kWidth, kHeight), &parent, 1);
        Settle();
    }
    ~WxListStage() {
        list.DestroyWindow();
        parent.DestroyWindow();
        AfxSetToolkit(nullptr);
        m_pFrame->Destroy();
        Settle();
    }
    WxListStage(const WxListStage&) = delete;
    WxListStage& operator=(const WxListStage&) = delete;

    WxListPeer& Peer() const { return dynamic_cast<WxListPeer&>(*list.GetPeer()); }
    WxListReportDisplay& Report() const { return Peer().GetReportDisplay(); }
    WxListIconDisplay& Icons() const { return Peer().GetIconDisplay(); }

    // Lets wx lay out, size and paint what is pending, as the main loop would between inputs.
    static void Settle() {
        for (int i = 0; i < 5; ++i) {
            wxTheApp->ProcessPendingEvents();
            wxYield();
            wxTheApp->ProcessIdle();
        }
    }

    static CString Text(std::string_view utf8) { return CodePage::FromUtf8(utf8); }

    WxListStageParent parent;
    CListCtrl list;

  private:
    wxFrame* m_pFrame;
    WxListStageToolkit m_toolkit;
};
