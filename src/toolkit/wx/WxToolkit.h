#pragma once
// The real toolkit: wxWidgets 3.2 (GTK 3 on Linux).
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "framework/ui/toolkit.h"

class wxGUIEventLoop;
class wxIdleEvent;
class WxWindowTimer;

class WxToolkit : public Toolkit {
  public:
    WxToolkit();
    ~WxToolkit() override;

    // --- windows ---------------------------------------------------------------------------
    std::unique_ptr<WindowPeer> CreatePeer(CWnd& wnd) override;
    CRect GetClientInsets(DWORD dwStyle, DWORD dwExStyle, BOOL bMenu) override;
    CSize GetScreenSize() override;
    CRect GetWorkArea() override;
    CSize GetDialogBaseUnits(const CString& strFace, int nPointSize) override;
    CSize GetTextExtent(const CString& strFace, int nPointSize, const CString& strText) override;

    // --- loops -----------------------------------------------------------------------------
    int RunMessageLoop() override;
    void QuitMessageLoop(int nExitCode) override;
    void RunModalLoop(CWnd& wnd) override;
    void EndModalLoop(CWnd& wnd) override;
    void OnMessagePosted() override;

    // --- timers and keys -------------------------------------------------------------------
    void SetTimer(CWnd& wnd, UINT_PTR nIDEvent, UINT nElapse) override;
    void KillTimer(CWnd& wnd, UINT_PTR nIDEvent) override;
    // Shift, Ctrl and Alt as the key event being handed to the framework has them (the
    // keyboard's state otherwise); the locks' toggled state as wx reports it; no kana lock.
    SHORT GetKeyState(int nVirtKey) override;

    UINT TrackPopupMenu(CMenu& menu, UINT nFlags, int x, int y, CWnd& owner) override;
    int MessageBox(const MessageBoxRequest& request) override;
    BOOL RunFileDialog(const FileDialogRequest& request, CString& strPath) override;
    // wxDirDialog (WxFolderChooser.cpp).
    BOOL BrowseForFolder(const CString& strTitle, CString& strFolder) override;
    // wxColourDialog (WxColorChooser.cpp).
    BOOL ChooseColor(ColorDialogRequest& request) override;

    // --- printing (WxPrinting.cpp) -----------------------------------------------------------
    // The print server's default printer (wx names it ""); TRUE even without a server, since
    // a job into a file needs none.
    BOOL GetDefaultPrinter(PRINTDLG& pd) override;
    // GTK's print dialog, or its page setup dialog for PD_PRINTSETUP.
    BOOL RunPrintDialog(PRINTDLG& pd) override;
    // A port "FILE:<path>" writes a PDF file; otherwise GTK prints without its dialog, and
    // failedToStart while no print server answers (GTK would wait for one without end).
    PrintJobResult PrintDocument(const PrintJobRequest& request, PrintPageSource& source) override;
    PrintPreviewResult RunPrintPreview(const PrintPreviewRequest& request,
                                       PrintPageSource& source) override;
    void ProcessPendingInput() override;

    // While a key event is with the framework, GetKeyState answers from its modifiers.
    class KeyEventModifiers {
      public:
        explicit KeyEventModifiers(int nWxModifiers);
        ~KeyEventModifiers();
        KeyEventModifiers(const KeyEventModifiers&) = delete;
        KeyEventModifiers& operator=(const KeyEventModifiers&) = delete;

      private:
        int m_nSaved;
    };

  private:
    struct ModalLoop {
        CWnd* pWnd;
        wxGUIEventLoop* pLoop;  // null while a dialog's ShowModal runs the loop
    };

    void BindIdle();
    // Posted messages, then the application's idle work (the bars' update-UI).
    void OnIdle(wxIdleEvent& event);
    ModalLoop* FindModal(const CWnd& wnd);

    std::map<std::pair<const CWnd*, UINT_PTR>, std::unique_ptr<WxWindowTimer>> m_timers;
    std::vector<std::unique_ptr<WxWindowTimer>> m_retiredTimers;
    std::vector<ModalLoop> m_modalLoops;
    wxGUIEventLoop* m_pMainLoop = nullptr;
    bool m_bQuitBeforeRun = false;
    int m_nExitCode = 0;
    bool m_bIdleBound = false;
    LONG m_nIdleCount = 0;
};
