#pragma once
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "framework/base/CString.h"
#include "framework/base/types.h"
#include "framework/ui/toolkit.h"
#include "toolkit/headless/RecordingSurface.h"

class CDialog;

// A toolkit without a display that plays a script of the user's answers. Every message box and
// file dialog shown is kept with its full request, in order. A box or dialog that the script
// did not expect, or an answer the box does not offer, throws std::logic_error naming the box's
// text: it is a fault of the program or the script, never a failure the program should handle.
//
// The user's input is scripted too: input steps wait in the same script as the answers, and
// run when Play() is called (outside dialogs) or when a modal loop reaches them. Each step
// goes through the framework's pump (AfxPumpMessage) and then idle processing, as real input
// does. Windows, the screen and fonts have fixed, documented measures (below).
class HeadlessToolkit : public Toolkit {
  public:
    // The screen is 1280 by 1024 pixels; a 40-pixel panel at the bottom is outside the work area.
    static constexpr CSize kScreenSize{1280, 1024};
    static constexpr CRect kWorkArea{0, 0, 1280, 984};
    // Non-client measures: a top-level window with a caption has 4-pixel borders and a
    // 23-pixel caption, a menu bar 20 pixels; WS_EX_CLIENTEDGE adds 2 on each side and
    // WS_BORDER 1.
    static constexpr int kFrameBorder = 4;
    static constexpr int kCaptionHeight = 23;
    static constexpr int kMenuBarHeight = 20;
    static constexpr int kClientEdge = 2;
    // Fonts: at 9 points a single-byte character is 6 pixels wide, a double-byte one 12, and
    // a line 12 high; other sizes scale in proportion. Face names make no difference. Dialog
    // base units are the same 6 by 12 at 9 points.
    static constexpr int kDefaultPointSize = 9;

    // --- input steps (queued; Play or a modal loop runs them) --------------------------------
    // Opens the pop-up of the menu bar holding the command (WM_INITMENUPOPUP, so update-UI
    // runs), highlights the item, and chooses it if it is then enabled; a disabled item only
    // closes the menu. Throws when no item has the command.
    void ChooseMenu(UINT nID);
    // Opens the pop-up holding the command and leaves the item highlighted.
    void HighlightMenuItem(UINT nID);
    // Closes the open menu without choosing.
    void CloseMenu();
    // Presses and releases the key with modifiers (FSHIFT, FCONTROL, FALT) in the focused
    // window (the active window when nothing has the focus).
    void PressKey(UINT nVirtKey, BYTE fModifiers = 0);
    // Clicks the control with the id in the active window, or the toolbar button with that
    // command. Throws when there is neither.
    void Click(UINT nID);
    // Moves the pointer to the point in the window's client area.
    void MoveMouse(CWnd& wnd, CPoint point);
    // Rests the pointer on the toolbar button of the command.
    void HoverToolBarButton(UINT nID);
    // A tick of the timer with the id (of whichever window set it).
    void FireTimer(UINT_PTR nIDEvent);
    // Drops the files on the active window.
    void DropFiles(std::vector<CString> paths);
    // The close box of the active window.
    void Close();
    // The answer to the next TrackPopupMenu: the command chosen, or 0 to dismiss it.
    void ChoosePopupItem(UINT nID);
    // Any other input: the action runs when the step is played.
    void QueueInput(std::string strDescription, std::function<void()> action);

    // --- input steps for the open dialog (HeadlessDialogSteps.cpp) ---------------------------
    // Each fails loudly when no dialog is open or the control it needs is missing, hidden or
    // disabled, or is a read-only edit control to type into. Texts are UTF-8 literals or code
    // page 932 bytes.
    // Types into the focused edit control, replacing its text as a user does after select-all.
    // Characters of a UTF-8 text that the code page lacks arrive as '?', and the edit hears
    // which they were, as from a real widget.
    void TypeText(const char* pszUtf8);
    void TypeText(const CString& strText);
    // Clicks into the edit control (it takes the focus) and types the text.
    void TypeTextInto(int nID, const char* pszUtf8);
    void TypeTextInto(int nID, const CString& strText);
    // Clicks the dialog's button.
    void ClickButton(int nID);
    // The dialog's close box.
    void CloseDialog();
    // Calls the check with the open dialog, to assert on it midway.
    void Inspect(std::function<void(CDialog&)> check);

    // Plays input steps until the script's next step is not one; TRUE when any ran.
    BOOL Play();
    // Plays the next step if it is an input step; FALSE otherwise (or when the script is done).
    BOOL PlayNextInput();
    // Hands one message to the framework as input, then idle processing.
    static void Input(MSG msg);

    // The window input goes to: the innermost modal window, else the last window shown over
    // the disabled main window (a progress dialog), else the application's main window.
    // Throws when there is none.
    CWnd& GetActiveWindow() const;

    // --- state a test sets or reads --------------------------------------------------------------
    void SetKeyToggled(int nVirtKey, BOOL bOn);
    void SetKeyDown(int nVirtKey, BOOL bDown);
    // The interval of a running timer, 0 when it does not run.
    UINT GetTimerInterval(const CWnd& wnd, UINT_PTR nIDEvent) const;
    BOOL IsLoopQuit() const noexcept { return m_bQuit; }
    int GetQuitCode() const noexcept { return m_nQuitCode; }
    // Where the last pop-up menu was shown, in screen coordinates.
    CPoint GetLastPopupPoint() const noexcept { return m_lastPopupPoint; }

    using Shown = std::variant<MessageBoxRequest, FileDialogRequest>;

    // The script: each call queues the answer to the next box or dialog.
    void AnswerMessageBox(int nButton);
    void PickFile(const CString& strPath);
    void CancelFileDialog();
    // The answer to the next folder chooser: the folder picked (file system bytes), or cancel.
    void PickFolder(const CString& strPath);
    void CancelFolderBrowser();
    // The next colour chooser: custom colour slot nIndex (0 to 15) is set to the colour, as
    // the user mixes one; then the chooser ends with the colour chosen, or is cancelled.
    void DefineCustomColor(int nIndex, COLORREF cr);
    void PickColor(COLORREF cr);
    void CancelColorDialog();
    // --- printing (HeadlessPrinting.cpp) -----------------------------------------------------
    // The system's printers, the first of them the default; none: the system has no printer.
    // At first there is one, kDefaultPrinter.
    static constexpr char kDefaultPrinter[] = "Headless Printer";
    void SetPrinters(std::vector<CString> printers) { m_printers = std::move(printers); }
    // The next print dialog: confirmed with all pages, with the range of pages, or cancelled.
    void ConfirmPrintDialog();
    void PrintPageRange(UINT nFromPage, UINT nToPage);
    void CancelPrintDialog();
    // The next printer-setup dialog: confirmed with the orientation and paper, or cancelled.
    void ConfirmPrintSetup(short dmOrientation, short dmPaperSize = DMPAPER_A4);
    void CancelPrintSetup();
    // The open print preview's buttons: the next or previous page, one or two pages side by
    // side, print, close. The preview plays these until print or close; any other step next
    // fails it.
    void PreviewNextPage();
    void PreviewPreviousPage();
    void PreviewTogglePages();
    void PreviewPrint();
    void PreviewClose();
    // Input the program takes while it is busy, between the pages of a print job: each
    // ProcessPendingInput plays the next of these steps when it is the script's next step,
    // and nothing else plays them.
    void QueueInputWhileBusy(std::string strDescription, std::function<void()> action);
    // The progress dialog's button, pressed while the job prints.
    void ClickButtonWhileBusy(int nID);

    // A print or printer-setup dialog as it was opened.
    struct ShownPrintDialog {
        DWORD dwFlags = 0;
        UINT nMinPage = 1;
        UINT nMaxPage = 1;
        DEVNAMES names;
        DEVMODE mode;
    };
    // A print job as it was asked for, and its pages as they were drawn.
    struct PrintedJob {
        CString strDocName;
        DEVNAMES names;
        DEVMODE mode;
        UINT nFromPage = 1;
        UINT nToPage = 1;
        PrintJobResult result = PrintJobResult::printed;
        std::vector<RecordedPage> pages;
    };
    // A print preview as it was opened, each page as it was drawn (again at each change), and
    // how it closed.
    struct ShownPreview {
        PrintPreviewRequest request;
        std::vector<RecordedPage> pages;
        PrintPreviewResult result;
    };
    const std::vector<ShownPrintDialog>& GetPrintDialogs() const noexcept { return m_printDialogs; }
    const std::vector<PrintedJob>& GetPrintJobs() const noexcept { return m_printJobs; }
    const std::vector<ShownPreview>& GetPreviews() const noexcept { return m_previews; }

    BOOL GetDefaultPrinter(PRINTDLG& pd) override;
    BOOL RunPrintDialog(PRINTDLG& pd) override;
    PrintJobResult PrintDocument(const PrintJobRequest& request, PrintPageSource& source) override;
    PrintPreviewResult RunPrintPreview(const PrintPreviewRequest& request,
                                       PrintPageSource& source) override;
    void ProcessPendingInput() override;

    // Whether every queued answer has been used.
    BOOL ScriptFinished() const noexcept { return m_script.empty(); }

    // What the user has been shown so far, in order.
    const std::vector<Shown>& GetShown() const noexcept { return m_shown; }
    std::vector<MessageBoxRequest> GetMessageBoxes() const;
    std::vector<FileDialogRequest> GetFileDialogs() const;
    // The instruction texts of the folder choosers shown, in order, with the folder each
    // was opened on.
    const std::vector<std::pair<CString, CString>>& GetFolderBrowsers() const noexcept {
        return m_folderBrowsers;
    }

    // The colour choosers shown, in order, as they were asked for.
    const std::vector<ColorDialogRequest>& GetColorDialogs() const noexcept {
        return m_colorDialogs;
    }

    int MessageBox(const MessageBoxRequest& request) override;
    BOOL RunFileDialog(const FileDialogRequest& request, CString& strPath) override;
    BOOL BrowseForFolder(const CString& strTitle, CString& strFolder) override;
    BOOL ChooseColor(ColorDialogRequest& request) override;

    std::unique_ptr<WindowPeer> CreatePeer(CWnd& wnd) override;
    CRect GetClientInsets(DWORD dwStyle, DWORD dwExStyle, BOOL bMenu) override;
    CSize GetScreenSize() override { return kScreenSize; }
    CRect GetWorkArea() override { return kWorkArea; }
    CSize GetDialogBaseUnits(const CString& strFace, int nPointSize) override;
    CSize GetTextExtent(const CString& strFace, int nPointSize, const CString& strText) override;
    // Returns at once: a test drives the input itself.
    int RunMessageLoop() override;
    void QuitMessageLoop(int nExitCode) override;
    // Plays the script until EndModalLoop(wnd) (HeadlessDialogSteps.cpp).
    void RunModalLoop(CWnd& wnd) override;
    void EndModalLoop(CWnd& wnd) override;
    void SetTimer(CWnd& wnd, UINT_PTR nIDEvent, UINT nElapse) override;
    void KillTimer(CWnd& wnd, UINT_PTR nIDEvent) override;
    SHORT GetKeyState(int nVirtKey) override;
    UINT TrackPopupMenu(CMenu& menu, UINT nFlags, int x, int y, CWnd& owner) override;

  private:
    void TypeText(const CString& strText, std::string strUnsavable);
    void TypeTextInto(int nID, const CString& strText, std::string strUnsavable);

    struct Step {
        enum Kind {
            answerBox,
            pickFile,
            cancelFile,
            pickFolder,
            cancelFolder,
            input,
            popupChoice,
            defineColor,
            pickColor,
            cancelColor,
            printDialog,
            setupDialog,
            preview,
            inputWhileBusy
        };
        Step(Kind kindOfStep, int nButtonOrID, CString strPathName)
            : kind(kindOfStep), nButton(nButtonOrID), strPath(std::move(strPathName)) {}

        Kind kind;
        int nButton = 0;
        CString strPath;
        COLORREF crColor = 0;
        UINT nFromPage = 0;  // a print dialog's range; 0: all pages
        UINT nToPage = 0;
        short dmOrientation = 0;  // a setup dialog's choice
        short dmPaperSize = 0;
        std::function<void()> action;
        std::string strDescription;
    };

    // The pop-up of the active window's menu bar holding the command, and its position
    // there; throws when there is none.
    std::pair<CMenu*, UINT> OpenMenuFor(UINT nID, CWnd& wnd);
    BOOL IsPrinter(const CString& strName) const;
    void QueuePreviewStep(int nAction);

    std::deque<Step> m_script;
    std::vector<Shown> m_shown;
    std::vector<std::pair<CString, CString>> m_folderBrowsers;
    std::vector<ColorDialogRequest> m_colorDialogs;
    std::vector<CWnd*> m_modalWindows;
    std::vector<CWnd*> m_endedModalWindows;
    std::map<std::pair<const CWnd*, UINT_PTR>, UINT> m_timers;
    std::map<int, SHORT> m_keyStates;
    BOOL m_bQuit = FALSE;
    int m_nQuitCode = 0;
    CPoint m_lastPopupPoint;
    // The top-level windows there are, in the order they were made.
    std::shared_ptr<std::vector<CWnd*>> m_pTopLevelWindows = std::make_shared<std::vector<CWnd*>>();
    std::vector<CString> m_printers{kDefaultPrinter};
    std::vector<ShownPrintDialog> m_printDialogs;
    std::vector<PrintedJob> m_printJobs;
    std::vector<ShownPreview> m_previews;
};
