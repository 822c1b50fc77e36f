#pragma once
// The only door from the framework to a GUI. The framework decides everything it can itself;
// a toolkit only shows what it is given and reports what the user did. Texts are code page 932
// bytes; paths are the file system's own bytes.
#include <memory>

#include "framework/base/CString.h"
#include "framework/base/types.h"
#include "framework/ui/commands/Messages.h"
#include "framework/ui/print/PrintJob.h"
#include "framework/ui/print/PrinterSettings.h"
#include "framework/ui/windows/CommonDialogs.h"
#include "framework/ui/windows/WindowChange.h"

class CMenu;
class CWnd;

// The toolkit's side of one window, made when the window is created and dropped when it is
// destroyed. The peer reads the window's state from the CWnd whenever it is told it changed.
class WindowPeer {
  public:
    virtual ~WindowPeer() = default;
    virtual void OnChanged(DWORD dwChanges) = 0;
};

class Toolkit {
  public:
    virtual ~Toolkit() = default;

    // --- windows -----------------------------------------------------------------------------
    // Called once the window's state is set and before WM_CREATE.
    virtual std::unique_ptr<WindowPeer> CreatePeer(CWnd& wnd) = 0;
    // Thickness of the frame, caption, menu bar and borders on each side of the client area
    // of a window with these styles.
    virtual CRect GetClientInsets(DWORD dwStyle, DWORD dwExStyle, BOOL bMenu) = 0;
    // The screen, and the part of it windows should stay in (without panels and task bars).
    virtual CSize GetScreenSize() = 0;
    virtual CRect GetWorkArea() = 0;
    // Average character width (of "A".."Z" "a".."z") and height of the face at the size, for
    // dialog units. An empty face is the toolkit's own user-interface font.
    virtual CSize GetDialogBaseUnits(const CString& strFace, int nPointSize) = 0;
    virtual CSize GetTextExtent(const CString& strFace, int nPointSize, const CString& strText) = 0;

    // --- loops and messages -------------------------------------------------------------------
    // The program's main loop: runs until QuitMessageLoop and returns its exit code. Input
    // goes to CWinApp::PumpMessage (AfxPumpMessage) and idle time to CWinApp::OnIdle.
    virtual int RunMessageLoop() = 0;
    virtual void QuitMessageLoop(int nExitCode) = 0;
    // Runs a nested loop for the modal window until EndModalLoop(wnd).
    virtual void RunModalLoop(CWnd& wnd) = 0;
    virtual void EndModalLoop(CWnd& wnd) = 0;
    // A message was posted: the loop should drain the posted messages soon (AfxPumpPosted).
    virtual void OnMessagePosted() {}

    // --- timers and keys ------------------------------------------------------------------------
    // Ticks come back as WM_TIMER(nIDEvent) to the window until KillTimer. Setting an id
    // again restarts it with the new interval.
    virtual void SetTimer(CWnd& wnd, UINT_PTR nIDEvent, UINT nElapse) = 0;
    virtual void KillTimer(CWnd& wnd, UINT_PTR nIDEvent) = 0;
    // KEY_STATE_DOWN while the key is held, KEY_STATE_TOGGLED while its lock is on.
    virtual SHORT GetKeyState(int nVirtKey) = 0;

    // --- menus ----------------------------------------------------------------------------------
    // Shows the pop-up at the screen position and returns the command the user chose, 0 when
    // the menu was dismissed. The framework has run the owner's update-UI before and sends
    // the command itself.
    virtual UINT TrackPopupMenu(CMenu& menu, UINT nFlags, int x, int y, CWnd& owner) = 0;

    // Shows a modal message box and returns the button pressed (IDOK, IDCANCEL, IDYES, IDNO).
    virtual int MessageBox(const MessageBoxRequest& request) = 0;

    // Shows a modal open or save dialog. TRUE with the chosen full path; FALSE on cancel.
    virtual BOOL RunFileDialog(const FileDialogRequest& request, CString& strPath) = 0;

    // Shows a modal folder chooser with the instruction text, opened on strFolder when it is
    // not empty. TRUE with the chosen folder's path (the file system's bytes) in strFolder;
    // FALSE, strFolder unchanged, on cancel or when a toolkit has no chooser.
    virtual BOOL BrowseForFolder(const CString& strTitle, CString& strFolder);

    // Shows the modal colour chooser. TRUE with the chosen colour in request.crColor; FALSE,
    // the colour unchanged, on cancel or when a toolkit has no chooser. The custom colours
    // come back as the user left them either way.
    virtual BOOL ChooseColor(ColorDialogRequest& request);

    // --- printing -----------------------------------------------------------------------------
    // The system's default printer and its settings, as new handles in pd.hDevNames and
    // pd.hDevMode. FALSE, pd unchanged, when the system has no printer.
    virtual BOOL GetDefaultPrinter(PRINTDLG& pd);
    // Shows the modal print dialog (with PD_PRINTSETUP the printer-setup dialog) on the
    // printer and settings of pd's handles. TRUE when the user confirmed: the choice is written
    // into the handles' pointees (printer, paper, orientation, copies) and, for the print
    // dialog, the range into Flags (PD_PAGENUMS) and nFromPage/nToPage. FALSE on cancel.
    virtual BOOL RunPrintDialog(PRINTDLG& pd);
    // Prints the request's pages on its printer without a dialog, calling back the source.
    // Input is processed between pages (so a progress dialog can be cancelled). A job for a
    // port "FILE:<path>" whose file cannot be made or written throws CFileException with the
    // cause and the path.
    virtual PrintJobResult PrintDocument(const PrintJobRequest& request, PrintPageSource& source);
    // Shows the print preview until the user closes it or presses its print button; pages are
    // drawn through the source as they are shown.
    virtual PrintPreviewResult RunPrintPreview(const PrintPreviewRequest& request,
                                               PrintPageSource& source);
    // Handles the input that is waiting (for a modeless window shown during a long job).
    virtual void ProcessPendingInput() {}
};

// The toolkit in force. Installing one is the first thing a program or test does.
Toolkit& AfxGetToolkit();
void AfxSetToolkit(Toolkit* pToolkit);
