#pragma once
#include <memory>
#include <vector>

#include "framework/base/CString.h"
#include "framework/base/types.h"
#include "framework/ui/CCmdTarget.h"
#include "framework/ui/CWnd.h"
#include "framework/ui/Messages.h"

class CDocTemplate;
class CDocument;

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
    // The program's exit code.
    virtual int ExitInstance() { return 0; }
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

    // The command-line arguments after the program's name, in the file system's bytes.
    std::vector<CString> m_arguments;
    // The program's only top-level window once the first document made it; not owned.
    CWnd* m_pMainWnd = nullptr;
    // How the main window is shown the first time (SW_*); -1 once it has been.
    int m_nCmdShow = SW_SHOWNORMAL;

    DECLARE_MESSAGE_MAP()

  private:
    std::vector<std::unique_ptr<CDocTemplate>> m_templates;
};

CWinApp* AfxGetApp();
