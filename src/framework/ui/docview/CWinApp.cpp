/*
 * Holds the application together: it owns the document templates, answers the New, Open, recent
 * file, print setup and exit commands, and keeps the settings and the selected printer.
 * SetRegistryKey has to come before LoadStdProfileSettings, and a template has to be added before
 * ProcessShellCommand can open anything. Run then gives control to the toolkit's message loop and
 * ends in ExitInstance, which saves the settings and returns the exit code. Other code reaches the
 * object through one global pointer.
 */
#include "framework/ui/docview/CWinApp.h"

#include <sys/stat.h>

#include <cerrno>
#include <utility>

#include "framework/base/FileSystem.h"
#include "framework/base/PathName.h"
#include "framework/base/StringTable.h"
#include "framework/ui/commands/CCmdUI.h"
#include "framework/ui/commands/CommandIds.h"
#include "framework/ui/commands/MessagePump.h"
#include "framework/ui/desktop/CRecentFileList.h"
#include "framework/ui/desktop/CSettingsStore.h"
#include "framework/ui/desktop/ShellRegistration.h"
#include "framework/ui/docview/CDocTemplate.h"
#include "framework/ui/docview/CDocument.h"
#include "framework/ui/toolkit.h"
#include "framework/ui/windows/AfxMessageBox.h"
#include "framework/ui/windows/CWnd.h"

namespace {

// Null before the application is constructed and after it is destroyed; CDocument::SetPathName,
// for one, checks for that.
CWinApp* g_pApp = nullptr;

constexpr char kRecentFileSection[] = "Recent File List";
constexpr char kRecentFileEntry[] = "File%d";
constexpr char kSettingsSection[] = "Settings";
constexpr char kPreviewPagesEntry[] = "PreviewPages";
constexpr int kRecentFileDisplayLength = 30;

}  // namespace

CWinApp* AfxGetApp() {
    return g_pApp;
}

BEGIN_MESSAGE_MAP(CWinApp, CCmdTarget)
ON_COMMAND(ID_FILE_NEW, OnFileNew)
ON_COMMAND(ID_FILE_OPEN, OnFileOpen)
ON_COMMAND(ID_APP_EXIT, OnAppExit)
ON_COMMAND(ID_FILE_PRINT_SETUP, OnFilePrintSetup)
ON_COMMAND_RANGE(ID_FILE_MRU_FILE1, ID_FILE_MRU_FILE16, OnOpenRecentFile)
ON_UPDATE_COMMAND_UI(ID_FILE_MRU_FILE1, OnUpdateRecentFileMenu)
END_MESSAGE_MAP()

CWinApp::CWinApp() {
    g_pApp = this;
}

CWinApp::~CWinApp() {
    // The documents go before the application they belong to.
    m_templates.clear();
    // Cleared only after the templates are gone, because closing their documents and windows may
    // still call AfxGetApp.
    g_pApp = nullptr;
}

CString CWinApp::GetAppTitle() const {
    return AfxLoadString(AFX_IDS_APP_TITLE);
}

int CWinApp::Run() {
    // Without a main window there is no loop to run, but ExitInstance is still called to save the
    // settings and supply the exit code.
    if (m_pMainWnd != nullptr) {
        AfxGetToolkit().RunMessageLoop();
    }
    return ExitInstance();
}

BOOL CWinApp::PumpMessage(MSG& msg) {
    const BOOL bTaken = MessagePump::Dispatch(msg);
    // Runs after each dispatch, whether or not the message was taken; the return value speaks for
    // msg alone.
    MessagePump::DeliverPosted();
    return bTaken;
}

BOOL CWinApp::OnIdle(LONG lCount) {
    // The command states are refreshed on the first idle pass only. Returning FALSE ends the loop
    // in RunIdle; an override that returns TRUE is called again with the next higher count.
    if (lCount == 0 && m_pMainWnd != nullptr) {
        m_pMainWnd->SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE);
    }
    return FALSE;
}

void CWinApp::RunIdle() {
    for (LONG lCount = 0; OnIdle(lCount); ++lCount) {
    }
}

void CWinApp::OnAppExit() {
    if (m_pMainWnd != nullptr) {
        // Exit takes the same route as closing the main window, so whatever the frame does on
        // WM_CLOSE applies here too.
        m_pMainWnd->SendMessage(WM_CLOSE);
    }
}

void CWinApp::AddDocTemplate(std::unique_ptr<CDocTemplate> pTemplate) {
    m_templates.push_back(std::move(pTemplate));
}

CDocTemplate* CWinApp::GetFirstDocTemplate() const {
    return m_templates.empty() ? nullptr : m_templates.front().get();
}

void CWinApp::OnFileNew() {
    if (!m_templates.empty()) {
        m_templates.front()->OpenNewDocument();
    }
}

void CWinApp::OnFileOpen() {
    CString strFileName;
    if (DoPromptFileName(strFileName, AFX_IDS_OPENFILE,
                         OFN_HIDEREADONLY | OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST, TRUE, nullptr)) {
        OpenDocumentFile(strFileName);
    }
}

CDocument* CWinApp::OpenDocumentFile(const CString& strFileName) {
    if (m_templates.empty()) {
        return nullptr;
    }
    // A relative name, as a command line may give, is made full before it is compared with open
    // documents or stored as a document's path.
    const CString strPath = PathName::MakeFull(strFileName);
    for (const auto& pTemplate : m_templates) {
        CDocument* pOpen = pTemplate->GetOpenDocument();
        // A file that is already open is brought to the front and not read again, so unsaved
        // changes in it survive. Untitled documents have no path to compare and are passed over.
        if (pOpen != nullptr && !pOpen->GetPathName().IsEmpty() &&
            PathName::IsSameFile(pOpen->GetPathName(), strPath)) {
            pTemplate->ActivateFrame(*pOpen);
            return pOpen;
        }
    }
    // A file that is not open goes to the first template, whatever its extension.
    return m_templates.front()->OpenDocumentFile(strPath);
}

BOOL CWinApp::SaveAllModified() {
    for (const auto& pTemplate : m_templates) {
        // The first refusal ends the round: later templates are not asked, and documents already
        // saved stay saved.
        if (!pTemplate->SaveAllModified()) {
            return FALSE;
        }
    }
    return TRUE;
}

void CWinApp::CloseAllDocuments() {
    for (const auto& pTemplate : m_templates) {
        pTemplate->CloseAllDocuments();
    }
}

void CWinApp::AddToRecentFileList(const CString& strPathName) {
    if (m_pRecentFileList != nullptr) {
        m_pRecentFileList->Add(strPathName);
    }
}

int CWinApp::ExitInstance() {
    if (m_bSaveSettingsAtExit) {
        SaveStdProfileSettings();
    }
    return m_nExitCode;
}

void CWinApp::SetRegistryKey(const CString& strRegistryKey) {
    // Until this has run there is no store: loading and saving return at once, WriteProfileString
    // gives FALSE and GetProfileString gives the caller's default.
    m_pSettings = std::make_unique<CSettingsStore>(strRegistryKey, GetAppTitle());
}

void CWinApp::LoadStdProfileSettings(UINT nMaxMRU) {
    if (m_pSettings == nullptr) {
        return;
    }
    m_pSettings->Load();
    // With a maximum of 0 no list is made, so the other methods check m_pRecentFileList for null
    // before using it.
    if (nMaxMRU > 0) {
        m_pRecentFileList = std::make_unique<CRecentFileList>(
            ID_FILE_MRU_FILE1, kRecentFileSection, kRecentFileEntry, static_cast<int>(nMaxMRU),
            kRecentFileDisplayLength);
        m_pRecentFileList->ReadList(*m_pSettings);
    }
    m_nNumPreviewPages = m_pSettings->GetInt(kSettingsSection, kPreviewPagesEntry, 0);
}

void CWinApp::SaveStdProfileSettings() {
    if (m_pSettings == nullptr) {
        return;
    }
    if (m_pRecentFileList != nullptr) {
        m_pRecentFileList->WriteList(*m_pSettings);
    }
    // 0 is also what loading yields when the entry is missing, so it counts as no value and is not
    // written.
    if (m_nNumPreviewPages != 0) {
        m_pSettings->SetInt(kSettingsSection, kPreviewPagesEntry, m_nNumPreviewPages);
    }
    m_pSettings->Save();  // settings that cannot be written are lost, silently
}

CString CWinApp::GetProfileString(const CString& strSection, const CString& strEntry,
                                  const CString& strDefault) const {
    return m_pSettings != nullptr ? m_pSettings->GetString(strSection, strEntry, strDefault)
                                  : strDefault;
}

BOOL CWinApp::WriteProfileString(const CString& strSection, const CString& strEntry,
                                 const CString& strValue) {
    if (m_pSettings == nullptr) {
        return FALSE;
    }
    m_pSettings->SetString(strSection, strEntry, strValue);
    return TRUE;
}

void CWinApp::OnOpenRecentFile(UINT nID) {
    if (m_pRecentFileList == nullptr) {
        return;
    }
    // The distance from the first id is the list index: ID_FILE_MRU_FILE1 + 2 gives 2, the third
    // entry.
    const int nIndex = static_cast<int>(nID - ID_FILE_MRU_FILE1);
    // Kept as a copy, because a successful open adds the path to the list again and so changes the
    // list while the path is in use.
    const CString strPath = (*m_pRecentFileList)[nIndex];
    // A null result can also mean that the user kept the current document, so the file itself is
    // examined before its entry is dropped.
    if (strPath.IsEmpty() || OpenDocumentFile(strPath) != nullptr) {
        return;
    }
    // A file that is gone will not come back by being listed; one that failed otherwise (in
    // use, damaged, a folder not mounted yet) may open next time, so it stays.
    struct stat st;
    if (FileSystem::Current().Stat(strPath.GetString(), &st) != 0 &&
        (errno == ENOENT || errno == ENOTDIR)) {
        m_pRecentFileList->Remove(nIndex);
    }
}

void CWinApp::OnUpdateRecentFileMenu(CCmdUI* pCmdUI) {
    if (m_pRecentFileList == nullptr) {
        pCmdUI->Enable(FALSE);
        return;
    }
    m_pRecentFileList->UpdateMenu(pCmdUI);
}

void CWinApp::RegisterShellFileTypes(UINT nDocumentIconID) {
    m_nDocumentIconID = nDocumentIconID;
    ShellRegistrationInfo info;
    // With no template, file type id or extension there is nothing to register, and the call does
    // nothing.
    if (BuildShellRegistration(info)) {
        ::RegisterShellFileTypes(info);
    }
}

void CWinApp::UnregisterShellFileTypes() {
    ShellRegistrationInfo info;
    if (BuildShellRegistration(info)) {
        ::UnregisterShellFileTypes(info);
    }
}

BOOL CWinApp::BuildShellRegistration(ShellRegistrationInfo& info) const {
    const CDocTemplate* pTemplate = GetFirstDocTemplate();
    if (pTemplate == nullptr) {
        return FALSE;
    }
    info.strAppName = pTemplate->GetDocString(CDocTemplate::windowTitle);
    // One string resource carries four fields, in this order: local application name, comment,
    // local comment and categories.
    const CString strDesktopEntry = AfxLoadString(AFX_IDS_DESKTOP_ENTRY);
    info.strLocalAppName = AfxExtractSubString(strDesktopEntry, 0);
    info.strComment = AfxExtractSubString(strDesktopEntry, 1);
    info.strLocalComment = AfxExtractSubString(strDesktopEntry, 2);
    info.strCategories = AfxExtractSubString(strDesktopEntry, 3);
    info.strFileTypeId = pTemplate->GetDocString(CDocTemplate::regFileTypeId);
    info.strFileTypeName = pTemplate->GetDocString(CDocTemplate::regFileTypeName);
    info.strExtension = pTemplate->GetDocString(CDocTemplate::filterExt);
    info.strExecutablePath = GetExecutablePath();
    info.nAppIconID = pTemplate->GetResourceID();
    info.nDocumentIconID = m_nDocumentIconID;
    // These two fields tie files to the program, so they are the ones required; the others may be
    // empty.
    return !info.strFileTypeId.IsEmpty() && !info.strExtension.IsEmpty();
}

void CWinApp::ParseCommandLine(CCommandLineInfo& rCmdInfo) {
    struct Param {
        CString strText;
        BOOL bFlag;
    };
    // The arguments are collected before any is parsed, because ParseParam is told which one is
    // last and the end-of-flags marker yields no parameter. A flag, the marker and then "-a" give
    // two parameters, the second of them plain text and marked as last.
    std::vector<Param> params;
    bool bFlagsEnded = false;
    for (const CString& strArgument : m_arguments) {
        CString strName;
        // After the marker everything is taken literally, so a file name that looks like a flag
        // can still be passed.
        if (bFlagsEnded) {
            params.push_back({strArgument, FALSE});
        } else if (strArgument == CCommandLineInfo::kEndOfFlags) {
            bFlagsEnded = true;
        } else if (CCommandLineInfo::IsFlag(strArgument, strName)) {
            params.push_back({strName, TRUE});
        } else {
            params.push_back({strArgument, FALSE});
        }
    }
    for (size_t i = 0; i < params.size(); ++i) {
        rCmdInfo.ParseParam(params[i].strText.GetString(), params[i].bFlag, i + 1 == params.size());
    }
}

BOOL CWinApp::ProcessShellCommand(CCommandLineInfo& rCmdInfo) {
    // The result says whether the program should go on running. FALSE is also the normal end of
    // printing and unregistering; a failure shows in m_nExitCode instead.
    switch (rCmdInfo.m_nShellCommand) {
        case CCommandLineInfo::FileNew:
        case CCommandLineInfo::FileDDE:  // no DDE here: the desktop passes the file instead
            OnFileNew();
            break;
        case CCommandLineInfo::FileOpen:
            if (OpenDocumentFile(rCmdInfo.m_strFileName) == nullptr) {
                m_nExitCode = 1;  // reported by the open already
                return FALSE;
            }
            break;
        case CCommandLineInfo::FilePrint:
        case CCommandLineInfo::FilePrintTo:
            // Set before the open, because opening the first document creates and shows the main
            // window.
            m_nCmdShow = SW_HIDE;
            if (OpenDocumentFile(rCmdInfo.m_strFileName) == nullptr) {
                m_nExitCode = 1;
                return FALSE;
            }
            // The print command can read the command line's details through this pointer.
            // SendMessage returns only after the command has been handled, so the pointer is
            // needed for this one call and is cleared before the caller's object can go away.
            m_pCmdInfo = &rCmdInfo;
            m_pMainWnd->SendMessage(WM_COMMAND, ID_FILE_PRINT_DIRECT);
            m_pCmdInfo = nullptr;
            return FALSE;
        case CCommandLineInfo::AppUnregister:
            UnregisterShellFileTypes();
            if (m_pSettings != nullptr) {
                m_pSettings->RemoveAll();
            }
            // Saving at exit would write back the settings that were just removed.
            m_bSaveSettingsAtExit = FALSE;
            if (!rCmdInfo.m_bRunEmbedded) {
                AfxMessageBox(AfxLoadString(AFX_IDP_UNREG_DONE));
            }
            return FALSE;
    }
    // OnFileNew returns no result, so a missing main window is the sign here that start-up did not
    // succeed.
    if (m_pMainWnd == nullptr) {
        m_nExitCode = 1;
        return FALSE;
    }
    return TRUE;
}

BOOL CWinApp::GetPrinterDeviceDefaults(PRINTDLG* pPrintDlg) {
    // The toolkit's default printer is looked up only while none is selected. SelectPrinter then
    // keeps it, so later calls hand out the same handles until another printer is selected. FALSE
    // means that there is no usable default, and pPrintDlg is then left unchanged.
    if (m_hDevNames == nullptr || m_hDevMode == nullptr) {
        PRINTDLG pd;
        if (!AfxGetToolkit().GetDefaultPrinter(pd) || pd.hDevNames == nullptr ||
            pd.hDevMode == nullptr) {
            return FALSE;
        }
        SelectPrinter(pd.hDevNames, pd.hDevMode);
    }
    pPrintDlg->hDevNames = m_hDevNames;
    pPrintDlg->hDevMode = m_hDevMode;
    return TRUE;
}

void CWinApp::SelectPrinter(HDEVNAMES hDevNames, HDEVMODE hDevMode, BOOL /*bFreeOld*/) {
    m_hDevNames = std::move(hDevNames);
    m_hDevMode = std::move(hDevMode);
}

void CWinApp::OnFilePrintSetup() {
    PRINTDLG pd;
    if (!GetPrinterDeviceDefaults(&pd)) {
        AfxMessageBox(AfxLoadString(AFX_IDP_FAILED_TO_START_PRINT));
        return;
    }
    pd.Flags = PD_PRINTSETUP;
    AfxGetToolkit().RunPrintDialog(pd);
}

BOOL CWinApp::DoPromptFileName(CString& strFileName, UINT nIDSTitle, DWORD dwFlags,
                               BOOL bOpenFileDialog, CDocTemplate* pTemplate) {
    FileDialogRequest request;
    request.bOpen = bOpenFileDialog;
    request.strTitle = AfxLoadString(nIDSTitle);
    // strFileName is used in both directions: on entry it holds the name to propose, and the
    // dialog puts the chosen one into it.
    request.strFileName = strFileName;
    request.dwFlags = dwFlags;
    auto addFileType = [&request](const CDocTemplate& docTemplate) {
        const CString strExt = docTemplate.GetDocString(CDocTemplate::filterExt);
        const CString strName = docTemplate.GetDocString(CDocTemplate::filterName);
        // A template without an extension or a filter name offers no file type of its own.
        if (strExt.IsEmpty() || strName.IsEmpty()) {
            return;
        }
        request.filters.push_back({strName, "*" + strExt});
        // The first template that gets this far decides the default extension; later ones only add
        // filters. A field ".abc" gives the filter "*.abc" and the default extension "abc",
        // without the dot.
        if (request.strDefaultExt.IsEmpty()) {
            request.strDefaultExt = strExt[0] == '.' ? strExt.Mid(1) : strExt;
        }
    };
    // Saving passes the document's own template, so only its type is offered beside all files.
    // OnFileOpen passes nullptr and gets the types of the whole template list.
    if (pTemplate != nullptr) {
        addFileType(*pTemplate);
    } else {
        for (const auto& pEach : m_templates) {
            addFileType(*pEach);
        }
    }
    // Added last, so the document types come before it, and present even when no template offers a
    // type.
    request.filters.push_back({AfxLoadString(AFX_IDS_ALLFILTER), "*.*"});
    request.nFilterIndex = 0;
    return AfxGetToolkit().RunFileDialog(request, strFileName);
}
