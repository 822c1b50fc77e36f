// Zokel on wxWidgets: makes sure there is a display, starts wx with the wx toolkit installed
// and runs the address book application until its main window closes.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "app/CZokelApp.h"
#include "framework/ui/docview/CCommandLineInfo.h"
#include "toolkit/wx/WxJapaneseLanguage.h"
#include "toolkit/wx/WxToolkit.h"

#include <wx/app.h>
#include <wx/log.h>

namespace {

constexpr char kVersion[] = "1.0.0.1";

constexpr char kUsage[] =
    "Usage: zokel [FILE]\n"
    "       zokel -p FILE\n"
    "       zokel -pt FILE PRINTER DRIVER PORT\n"
    "       zokel -Unregister\n"
    "Zokel keeps an address book (.sc1 files).\n"
    "\n"
    "  FILE                  open the address book (without it, start a new one)\n"
    "  -p FILE               print the address book on the default printer and end\n"
    "  -pt FILE PRINTER DRIVER PORT\n"
    "                        print it on the named printer (PORT FILE:PATH writes a PDF)\n"
    "  -Unregister, -Unregserver\n"
    "                        remove the desktop registration and the settings, then end\n"
    "  -Embedding, -Automation\n"
    "                        accepted; they change nothing\n"
    "  --help                show this help and end\n"
    "  --version             show the version and end\n"
    "  --                    end of the flags: every later argument is a file\n"
    "\n"
    "The flags may also be written with \"/\" (/p, /pt, /Unregister, ...).\n"
    "A file whose name begins with \"-\" is named after \"--\" or with its folder:\n"
    "    zokel -- -dash.sc1\n"
    "    zokel ./-dash.sc1\n";

// --help and --version answer on stdout without a display; TRUE when one was asked for.
bool AnswerInformationFlag(int argc, char** argv) {
    for (int i = 1; i < argc && std::strcmp(argv[i], CCommandLineInfo::kEndOfFlags) != 0; ++i) {
        if (std::strcmp(argv[i], "--help") == 0) {
            std::fputs(kUsage, stdout);
            return true;
        }
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("zokel %s\n", kVersion);
            return true;
        }
    }
    return false;
}

bool HasDisplay() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0') {
            return true;
        }
    }
    return false;
}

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
        WxJapaneseLanguage::LoadWxCatalogue();
        if (!m_app.InitInstance()) {
            // A print start leaves its hidden window; it goes while wx is still there.
            m_app.CloseAllDocuments();
            m_nExitCode = m_app.ExitInstance();
            return false;
        }
        return true;
    }

    // The framework's message loop, until its main window is gone; then ExitInstance.
    int OnRun() override {
        m_nExitCode = m_app.Run();
        return m_nExitCode;
    }

  private:
    CWinApp& m_app;
    int& m_nExitCode;
};

// A file named like a flag would be ignored, and the program would start with an empty book
// instead: say how to name it. TRUE when that was said.
bool ReportFileTakenForFlag(const std::vector<CString>& arguments) {
    const CString strFile = CCommandLineInfo::FileTakenForFlag(arguments);
    if (strFile.IsEmpty()) {
        return false;
    }
    std::fprintf(stderr,
                 "zokel: %s is no flag of zokel, but a file of that name exists.\n"
                 "To open it, write \"--\" before it:\n"
                 "    zokel -- %s\n",
                 strFile.GetString(), strFile.GetString());
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (AnswerInformationFlag(argc, argv)) {
        return 0;
    }
    // The arguments as the system gave them: file names stay in the file system's bytes.
    const std::vector<CString> arguments(argv + 1, argv + argc);
    if (ReportFileTakenForFlag(arguments)) {
        return 2;
    }
    // GTK aborts the process when it finds no display; say what is wrong instead.
    if (!HasDisplay()) {
        std::fputs(
            "zokel: no display (neither DISPLAY nor WAYLAND_DISPLAY is set).\n"
            "Start Zokel inside a desktop session, or on a virtual X display:\n"
            "    xvfb-run -a zokel [FILE]\n",
            stderr);
        return 1;
    }

    WxJapaneseLanguage::SelectBeforeGtk();
    WxToolkit toolkit;
    AfxSetToolkit(&toolkit);
    CZokelApp app;
    app.m_arguments = arguments;

    int nExitCode = 1;  // kept when wx cannot start at all
    wxApp::SetInstance(new ZokelWxApp(app, nExitCode));
    // wx gets only the program's name: it would convert every argument to Unicode and warn,
    // in a box, about each one that is not UTF-8. The framework reads the arguments itself.
    int nWxArgc = 1;
    wxEntry(nWxArgc, argv);
    return nExitCode;
}
