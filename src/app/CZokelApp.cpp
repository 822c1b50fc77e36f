/*
 * Starts the program around a single document template. The constructor adds the resources, so
 * they are in place before InitDocuments names IDR_MAINFRAME.
 */
#include "app/CZokelApp.h"

#include <memory>

#include "app/CAboutDlg.h"
#include "app/CMainFrame.h"
#include "app/resource.h"
#include "app/resources/AppResources.h"
#include "data/CZokelDoc.h"
#include "framework/ui/docview/CSingleDocTemplate.h"
#include "view/CZokelView.h"

BEGIN_MESSAGE_MAP(CZokelApp, CWinApp)
ON_COMMAND(ID_APP_ABOUT, OnAppAbout)
END_MESSAGE_MAP()

CZokelApp::CZokelApp() {
    AddZokelResources();
}

void CZokelApp::InitDocuments() {
    // The template receives factories, not objects: document, frame and view are made when it
    // calls them.
    AddDocTemplate(std::make_unique<CSingleDocTemplate>(
        IDR_MAINFRAME, [] { return std::make_unique<CZokelDoc>(); },
        [] { return std::make_unique<CMainFrame>(); },
        [] { return std::make_unique<CZokelView>(); }));
}

BOOL CZokelApp::InitInstance() {
    // Comes before the settings are loaded, because the key decides where they are kept; the 4
    // below is the length of the recent file list.
    SetRegistryKey("Local AppWizard-Generated Applications");
    LoadStdProfileSettings(4);
    InitDocuments();
    // At every start, before the command line: a moved program is found again.
    RegisterShellFileTypes(IDI_PERSON);
    CCommandLineInfo cmdInfo;
    ParseCommandLine(cmdInfo);
    if (!ProcessShellCommand(cmdInfo)) {
        return FALSE;
    }
    // m_pMainWnd is used unchecked, so this must stay after the shell command has succeeded.
    m_pMainWnd->ShowWindow(SW_SHOW);
    m_pMainWnd->UpdateWindow();
    m_pMainWnd->DragAcceptFiles(TRUE);
    return TRUE;
}

void CZokelApp::OnAppAbout() {
    CAboutDlg aboutDlg;
    aboutDlg.DoModal();
}
