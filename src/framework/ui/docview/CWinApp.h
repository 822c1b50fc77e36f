#pragma once
#include <memory>
#include <vector>

#include "framework/base/CString.h"
#include "framework/base/types.h"
#include "framework/ui/commands/CCmdTarget.h"
#include "framework/ui/commands/Messages.h"
#include "framework/ui/docview/CCommandLineInfo.h"
#include "framework/ui/print/PrinterSettings.h"
#include "framework/ui/windows/CWnd.h"

class CCmdUI;
class CDocTemplate;
class CDocument;
class CRecentFileList;
class CSettingsStore;
struct ShellRegistrationInfo;

// The application: its templates, the file commands that are not a document's own, and the
// question before the program ends. There is one at a time, reached through AfxGetApp. It is
// the last target of every command, after the view, the document and the frame.
class CWinApp : public CCmdTarget {
  public:
    CWinApp();
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;
    ~CWinApp() override;

    // Sets the program up; FALSE ends it at once.
    virtual BOOL InitInstance() { return TRUE; }
    // Saves the settings (not after the program's registration was removed) and returns the
    // program's exit code.
    virtual int ExitInstance();
    // The toolkit's message loop until the main window is gone; then ExitInstance.
    virtual int Run();

    // One input message from the toolkit: PreTranslateMessage from the target window up to
    // its top-level window, delivery, then the posted messages. TRUE when a
    // PreTranslateMessage took it.
    virtual BOOL PumpMessage(MSG& msg);
    // Idle work, lCount counting the calls since the last input; TRUE while there is more.
    // The first call updates the main window's control bars from the update handlers.
    virtual BOOL OnIdle(LONG lCount);
    // Calls OnIdle until it has nothing more to do.
    void RunIdle();

    // The application title: message box captions and the settings key.
    CString GetAppTitle() const;

    // From here on the settings are kept in the store below the key, in the folder named by
    // the application title.
    void SetRegistryKey(const CString& strRegistryKey);
    // Reads the recent-file list, of nMaxMRU entries, and the print preview's page count.
    void LoadStdProfileSettings(UINT nMaxMRU = 4);
    // Writes them back: the recent files there are, the page count only when it is not 0.
    void SaveStdProfileSettings();
    CRecentFileList* GetRecentFileList() const noexcept { return m_pRecentFileList.get(); }
    // A value of the program's own in the settings, read at LoadStdProfileSettings and kept
    // with the others at exit; the default while there is none (or no settings key).
    CString GetProfileString(const CString& strSection, const CString& strEntry,
                             const CString& strDefault = CString()) const;
    // FALSE without a settings key.
    BOOL WriteProfileString(const CString& strSection, const CString& strEntry,
                            const CString& strValue);

    // Makes the first template's document type known to the desktop, silently, with the
    // template's icon for the program and the icon resource nDocumentIconID for its documents.
    void RegisterShellFileTypes(UINT nDocumentIconID);
    // Removes what RegisterShellFileTypes wrote.
    void UnregisterShellFileTypes();

    // Reads m_arguments into rCmdInfo.
    void ParseCommandLine(CCommandLineInfo& rCmdInfo);
    // Carries out the command line's command; FALSE when the program is to end now (a file
    // that could not be opened, a print, the registration's removal).
    BOOL ProcessShellCommand(CCommandLineInfo& rCmdInfo);

    void AddDocTemplate(std::unique_ptr<CDocTemplate> pTemplate);
    CDocTemplate* GetFirstDocTemplate() const;

    void OnFileNew();
    // The open dialog, then the file chosen there.
    void OnFileOpen();
    // Closes the main window, which asks about unsaved changes first.
    void OnAppExit();
    // Opens a file named by the user, the command line or the recent files. The path is made
    // the file's one full path first; the file already open is only brought to the front.
    virtual CDocument* OpenDocumentFile(const CString& strFileName);
    // Asks about every document's unsaved changes; FALSE when the program is to go on.
    virtual BOOL SaveAllModified();
    virtual void CloseAllDocuments();
    virtual void AddToRecentFileList(const CString& strPathName);

    // Runs the open or save dialog with the templates' file types (only pTemplate's when it is
    // given) and then all files. In: the proposed name; out: the chosen full path.
    BOOL DoPromptFileName(CString& strFileName, UINT nIDSTitle, DWORD dwFlags, BOOL bOpenFileDialog,
                          CDocTemplate* pTemplate);

    // The application's printer and its settings, for the whole run: the handles in pd, taken
    // from the system's default printer the first time. FALSE, pd unchanged, while the system
    // has no printer.
    BOOL GetPrinterDeviceDefaults(PRINTDLG* pPrintDlg);
    // Makes these the application's printer and settings. The handles are shared: the old pair
    // lives on for whoever still holds it, so bFreeOld changes nothing here.
    void SelectPrinter(HDEVNAMES hDevNames, HDEVMODE hDevMode, BOOL bFreeOld = TRUE);
    // ID_FILE_PRINT_SETUP: the printer-setup dialog on the application's printer.
    void OnFilePrintSetup();

    // The command-line arguments after the program's name, in the file system's bytes.
    std::vector<CString> m_arguments;
    // The program's only top-level window once the first document made it; not owned.
    CWnd* m_pMainWnd = nullptr;
    // How the main window is shown the first time (SW_*); -1 once it has been.
    int m_nCmdShow = SW_SHOWNORMAL;
    // Pages the print preview shows side by side; 0 lets it choose. Kept between runs.
    UINT m_nNumPreviewPages = 0;
    // The command line being carried out, while its print command runs.
    CCommandLineInfo* m_pCmdInfo = nullptr;
    // What ExitInstance returns: non-zero when the program ends because of a failure.
    int m_nExitCode = 0;

    DECLARE_MESSAGE_MAP()

  protected:
    void OnOpenRecentFile(UINT nID);
    void OnUpdateRecentFileMenu(CCmdUI* pCmdUI);

  private:
    // FALSE when there is no document type to register.
    BOOL BuildShellRegistration(ShellRegistrationInfo& info) const;

    std::vector<std::unique_ptr<CDocTemplate>> m_templates;
    HDEVNAMES m_hDevNames;
    HDEVMODE m_hDevMode;
    std::unique_ptr<CSettingsStore> m_pSettings;
    std::unique_ptr<CRecentFileList> m_pRecentFileList;
    UINT m_nDocumentIconID = 0;
    BOOL m_bSaveSettingsAtExit = TRUE;
};

CWinApp* AfxGetApp();
