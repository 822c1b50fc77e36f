/*
 * Drives the program from start to exit with a headless toolkit in place of the display. Start
 * installs the toolkit, builds a new CZokelApp and runs InitInstance; input then waits in the
 * toolkit until it is played, and Finish plays it before calling Run for the exit code. Frame, Doc
 * and the helpers built on them need a Start first, and throw when the window or the book is
 * missing, which ends the test instead of dereferencing null.
 */
#include "app/StartUpTest.h"

#include <sys/stat.h>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "support/PersonFields.h"

ScopedEnvironment::ScopedEnvironment(const char* pszName, const CString& strValue)
    : m_strName(pszName) {
    // getenv points into the environment, which setenv may change, so the old value is copied
    // first.
    if (const char* pszOld = std::getenv(pszName)) {
        m_oldValue = pszOld;
    }
    ::setenv(pszName, strValue.GetString(), 1);
}

ScopedEnvironment::~ScopedEnvironment() {
    // No old value means the variable was unset, which differs from being set to an empty string.
    if (m_oldValue) {
        ::setenv(m_strName.c_str(), m_oldValue->c_str(), 1);
    } else {
        ::unsetenv(m_strName.c_str());
    }
}

void StartUpTest::TearDown() {
    EXPECT_TRUE(m_toolkit.ScriptFinished()) << "steps were queued that never ran";
    // Destroyed while the toolkit is still installed, so that whatever the program does on closing
    // still has one.
    m_app.reset();
    AfxSetToolkit(nullptr);
}

BOOL StartUpTest::Start(const std::vector<CString>& arguments) {
    AfxSetToolkit(&m_toolkit);
    m_app.reset();  // a restart: the program before it has ended
    m_app = std::make_unique<CZokelApp>();
    m_app->m_arguments = arguments;
    const BOOL bStarted = m_app->InitInstance();
    if (bStarted) {
        // The first messages of the new window, as the toolkit's loop would deliver them.
        m_toolkit.Input(MSG{m_app->m_pMainWnd, WM_NULL, 0, 0});
    }
    return bStarted;
}

int StartUpTest::Finish() {
    m_toolkit.Play();
    return m_app->Run();
}

int StartUpTest::Run(const std::vector<CString>& arguments) {
    // Without a started program there is no loop to run; ExitInstance supplies the exit code.
    if (!Start(arguments)) {
        return m_app->ExitInstance();
    }
    return Finish();
}

CMainFrame& StartUpTest::Frame() {
    CMainFrame* pFrame = FrameOrNull();
    if (pFrame == nullptr) {
        throw std::logic_error("the main window is not open");
    }
    return *pFrame;
}

CZokelDoc& StartUpTest::Doc() {
    auto* pDoc = dynamic_cast<CZokelDoc*>(Frame().GetActiveDocument());
    if (pDoc == nullptr) {
        throw std::logic_error("no address book is open");
    }
    return *pDoc;
}

CString StartUpTest::SaveBook(const std::string& strName, int nRecords) {
    // Adds to the records the book already holds, so the file has exactly nRecords only when the
    // book was empty.
    for (int i = 0; i < nRecords; ++i) {
        AddRecordToBook();
    }
    const CString strPath = PathOf(strName);
    if (!Doc().DoSave(strPath)) {
        throw std::runtime_error("cannot save " + strName);
    }
    return strPath;
}

void StartUpTest::AddRecordToBook() {
    AddRecord(Doc().m_records, {"山田太郎", "03-1234-5678", "", "100-0001", "東京都", ""});
    Doc().UpdateAllViews(nullptr);
    Doc().SetModifiedFlag(TRUE);  // after the refresh, which takes the list as saved
}

CString StartUpTest::SettingsFolder() const {
    return m_configHome.GetPath() + "/Local AppWizard-Generated Applications/zokel";
}

std::string StartUpTest::SettingsText() const {
    std::ifstream file((SettingsFolder() + "/zokel.ini").GetString());
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

void StartUpTest::WriteSettings(const std::string& strText) const {
    ::mkdir((m_configHome.GetPath() + "/Local AppWizard-Generated Applications").GetString(), 0700);
    ::mkdir(SettingsFolder().GetString(), 0700);
    std::ofstream((SettingsFolder() + "/zokel.ini").GetString()) << strText;
}

std::vector<std::string> StartUpTest::MessageTexts() const {
    std::vector<std::string> texts;
    for (const MessageBoxRequest& box : m_toolkit.GetMessageBoxes()) {
        texts.push_back(Utf8(box.strText));
    }
    return texts;
}
