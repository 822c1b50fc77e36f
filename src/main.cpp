// Zokel on wxWidgets: makes sure there is a display, starts wx with the wx toolkit installed
// and runs the address book application until its window closes.
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "app/CZokelApp.h"
#include "framework/ui/CDocTemplate.h"
#include "framework/ui/CDocument.h"
#include "framework/ui/CWnd.h"
#include "toolkit/wx/WxText.h"
#include "toolkit/wx/WxToolkit.h"

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/log.h>
#include <wx/menu.h>

namespace {

bool HasDisplay() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0') {
            return true;
        }
    }
    return false;
}

// Stands in for the main window while the application makes none of its own: the file
// commands and the question about unsaved changes when it closes.
class PlaceholderFrame : public wxFrame {
  public:
    explicit PlaceholderFrame(CWinApp& app)
        : wxFrame(nullptr, wxID_ANY, "", wxDefaultPosition, wxSize(720, 480)), m_app(app) {
        auto* file = new wxMenu;
        AddCommand(file, "新規作成(&N)\tCtrl+N", [this] { m_app.OnFileNew(); });
        AddCommand(file, "開く(&O)...\tCtrl+O", [this] { m_app.OnFileOpen(); });
        AddCommand(file, "上書き保存(&S)\tCtrl+S", [this] { OnDocument(&CDocument::OnFileSave); });
        AddCommand(file, "名前を付けて保存(&A)...",
                   [this] { OnDocument(&CDocument::OnFileSaveAs); });
        file->AppendSeparator();
        AddCommand(file, "ｱﾌﾟﾘｹｰｼｮﾝの終了(&X)", [this] { Close(); });
        auto* menus = new wxMenuBar;
        menus->Append(file, wxString::FromUTF8("ﾌｧｲﾙ(&F)"));
        SetMenuBar(menus);
        Bind(wxEVT_CLOSE_WINDOW, &PlaceholderFrame::OnClose, this);

        Centre();
        UpdateTitle();
    }

  private:
    CDocument* Document() const {
        CDocTemplate* pTemplate = m_app.GetFirstDocTemplate();
        return pTemplate != nullptr ? pTemplate->GetOpenDocument() : nullptr;
    }

    // wx menu ids stop below our command ids, so the items get ids of wx's choosing.
    void AddCommand(wxMenu* menu, const char* label, std::function<void()> flow) {
        const wxWindowID id = NewControlId();
        menu->Append(id, wxString::FromUTF8(label));
        Bind(
            wxEVT_MENU,
            [this, flow = std::move(flow)](wxCommandEvent&) {
                flow();
                UpdateTitle();
            },
            id);
    }

    void OnDocument(void (CDocument::*flow)()) {
        if (CDocument* pDoc = Document()) {
            (pDoc->*flow)();
        }
    }

    void UpdateTitle() {
        const CDocument* pDoc = Document();
        SetTitle(pDoc != nullptr ? WxText::FromText(pDoc->GetTitle()) + " - Zokel" : "Zokel");
    }

    void OnClose(wxCloseEvent& event) {
        if (!m_app.SaveAllModified() && event.CanVeto()) {
            event.Veto();
            return;
        }
        m_app.CloseAllDocuments();
        Destroy();
    }

    CWinApp& m_app;
};

// A failed wx assertion is reported like every other error, on stderr rather than in a box.
void ReportAssertion(const wxString& file, int line, const wxString& function,
                     const wxString& condition, const wxString& message) {
    std::fprintf(stderr, "zokel: %s:%d: %s: assertion \"%s\" failed: %s\n", file.utf8_str().data(),
                 line, function.utf8_str().data(), condition.utf8_str().data(),
                 message.utf8_str().data());
}

class ZokelWxApp : public wxApp {
  public:
    ZokelWxApp(CWinApp& app, int& nExitCode) : m_app(app), m_nExitCode(nExitCode) {}

    // wxApp::OnInit is left out on purpose: it would parse the command line as its own.
    bool OnInit() override {
        delete wxLog::SetActiveTarget(new wxLogStderr);
        wxSetAssertHandler(ReportAssertion);
        if (!m_app.InitInstance()) {
            m_nExitCode = m_app.ExitInstance();
            return false;
        }
        if (AfxGetMainWnd() == nullptr) {
            m_pPlaceholder = new PlaceholderFrame(m_app);
            m_pPlaceholder->Show();
        }
        return true;
    }

    // The framework's message loop runs until its main window is gone.
    int OnRun() override {
        if (m_pPlaceholder != nullptr) {
            wxApp::OnRun();
        } else {
            AfxGetToolkit().RunMessageLoop();
        }
        m_nExitCode = m_app.ExitInstance();
        return m_nExitCode;
    }

  private:
    CWinApp& m_app;
    int& m_nExitCode;
    PlaceholderFrame* m_pPlaceholder = nullptr;
};

}  // namespace

int main(int argc, char** argv) {
    // GTK aborts the process when it finds no display; say what is wrong instead.
    if (!HasDisplay()) {
        std::fputs(
            "zokel: no display (neither DISPLAY nor WAYLAND_DISPLAY is set).\n"
            "Start Zokel inside a desktop session, or on a virtual X display:\n"
            "    xvfb-run -a zokel [FILE]\n",
            stderr);
        return 1;
    }

    WxToolkit toolkit;
    AfxSetToolkit(&toolkit);
    CZokelApp app;
    // The arguments as the system gave them: file names stay in the file system's bytes.
    app.m_arguments.assign(argv + 1, argv + argc);

    int nExitCode = 1;  // kept when wx cannot start at all
    wxApp::SetInstance(new ZokelWxApp(app, nExitCode));
    wxEntry(argc, argv);
    return nExitCode;
}
