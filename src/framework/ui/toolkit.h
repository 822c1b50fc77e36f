#pragma once
// The only door from the framework to a GUI. The framework decides everything it can itself;
// a toolkit only shows what it is given and reports what the user did. Texts are code page 932
// bytes; paths are the file system's own bytes.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "framework/base/CString.h"
#include "framework/base/types.h"
#include "framework/ui/windows/ColorRef.h"
#include "framework/ui/commands/Messages.h"
#include "framework/ui/print/PrintJob.h"
#include "framework/ui/print/PrinterSettings.h"

class CMenu;
class CWnd;

// Message box buttons and icons, and the answers.
enum : UINT {
    MB_OK = 0x0000,
    MB_OKCANCEL = 0x0001,
    MB_YESNOCANCEL = 0x0003,
    MB_YESNO = 0x0004,
    MB_TYPEMASK = 0x000F,
    MB_ICONSTOP = 0x0010,
    MB_ICONQUESTION = 0x0020,
    MB_ICONEXCLAMATION = 0x0030,
    MB_ICONINFORMATION = 0x0040,
    MB_ICONMASK = 0x00F0,
};
enum : int { IDOK = 1, IDCANCEL = 2, IDYES = 6, IDNO = 7 };

// Checks a file dialog makes before it returns a name.
enum : DWORD {
    OFN_OVERWRITEPROMPT = 0x00000002,
    OFN_HIDEREADONLY = 0x00000004,
    OFN_PATHMUSTEXIST = 0x00000800,
    OFN_FILEMUSTEXIST = 0x00001000,
};

struct MessageBoxRequest {
    CString strText;
    // Shown right after strText: characters that no code page 932 text can carry (UTF-8).
    std::string strUnicodeTail;
    CString strCaption;
    UINT nType = MB_OK;  // buttons | icon
};

struct FileFilter {
    CString strName;     // "Zokel ﾌｧｲﾙ (*.sc1)"
    CString strPattern;  // "*.sc1"
};

struct FileDialogRequest {
    BOOL bOpen = TRUE;  // open dialog, or save dialog
    CString strTitle;   // "開く", "名前を付けて保存"
    std::vector<FileFilter> filters;
    int nFilterIndex = 0;   // the filter selected at first, from 0
    CString strDefaultExt;  // "sc1": appended to a name typed without an extension
    CString strFileName;    // proposed name or path, in the file system's bytes
    DWORD dwFlags = 0;      // OFN_*
};

// How the colour chooser opens: CC_RGBINIT selects the initial colour, CC_FULLOPEN shows
// the part for mixing custom colours from the start.
enum : DWORD { CC_RGBINIT = 0x00000001, CC_FULLOPEN = 0x00000002 };

struct ColorDialogRequest {
    CWnd* pOwner = nullptr;  // the window the chooser is modal over; nullptr: the main window
    COLORREF crColor = 0;    // in: the initial colour (with CC_RGBINIT); out: the choice
    DWORD dwFlags = 0;       // CC_*
    std::array<COLORREF, 16> customColors{};  // in and out: the 16 custom colours
};

// What changed in a window, for its peer. Control classes use the bits from classFirst up
// for their own state (rows of a list, panes of a status bar, buttons of a toolbar, ...).
namespace WindowChange {
enum : DWORD {
    text = 1u << 0,
    style = 1u << 1,  // style or extended style
    enabled = 1u << 2,
    visible = 1u << 3,
    rect = 1u << 4,
    font = 1u << 5,
    focus = 1u << 6,  // the window gained or lost the keyboard focus
    menu = 1u << 7,   // the menu bar was set or its items changed
    icon = 1u << 8,
    invalidate = 1u << 9,
    update = 1u << 10,  // paint what was invalidated now
    redraw = 1u << 11,  // drawing switched on or off
    acceptFiles = 1u << 12,
    activate = 1u << 13,  // brought to the front
    parent = 1u << 14,
    content = 1u << 15,  // a control's items (buttons, panes, rows) changed
    classFirst = 1u << 16,
};
}  // namespace WindowChange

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
