#pragma once
// The program from its start to its end, without a display: the settings and the desktop
// files go to the test's own folders, the files it opens to a third.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/CMainFrame.h"
#include "app/CZokelApp.h"
#include "data/CZokelDoc.h"
#include "support/Cp932.h"
#include "support/TempFolder.h"
#include "toolkit/headless/HeadlessToolkit.h"

// Sets an environment variable for its lifetime, then puts the old value back.
class ScopedEnvironment {
  public:
    ScopedEnvironment(const char* pszName, const CString& strValue);
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;
    ~ScopedEnvironment();

  private:
    std::string m_strName;
    std::optional<std::string> m_oldValue;
};

class StartUpTest : public ::testing::Test {
  protected:
    void TearDown() override;

    // Starts the program with the arguments (UTF-8 or file-system bytes): what InitInstance
    // returns.
    BOOL Start(const std::vector<CString>& arguments = {});
    // Plays the queued input, then the rest of the run: the program's exit code.
    int Finish();
    // Start and Finish with the arguments, answering nothing.
    int Run(const std::vector<CString>& arguments);

    CMainFrame* FrameOrNull() const { return dynamic_cast<CMainFrame*>(m_app->m_pMainWnd); }
    CMainFrame& Frame();
    CZokelDoc& Doc();
    std::string Title() { return Utf8(Frame().GetWindowText()); }
    // What status-bar pane i shows, in UTF-8.
    std::string Pane(int nIndex) { return Utf8(Frame().GetStatusBar().GetShownPaneText(nIndex)); }
    // The open book gets records (the list shows them) and is saved under the name; returns
    // the file's full path.
    CString SaveBook(const std::string& strName, int nRecords);
    // Adds one record as a command would: the list shows it, nothing else is told.
    void AddRecordToBook();
    CString PathOf(const std::string& strName) const { return m_files.PathOf(strName); }

    // The settings file, and its contents ("" when there is none).
    CString SettingsFolder() const;
    std::string SettingsText() const;
    void WriteSettings(const std::string& strText) const;
    // The texts of the message boxes shown so far, in UTF-8.
    std::vector<std::string> MessageTexts() const;

    TempFolder m_files;
    TempFolder m_configHome;
    TempFolder m_dataHome;
    ScopedEnvironment m_config{"XDG_CONFIG_HOME", m_configHome.GetPath()};
    ScopedEnvironment m_data{"XDG_DATA_HOME", m_dataHome.GetPath()};
    HeadlessToolkit m_toolkit;
    std::unique_ptr<CZokelApp> m_app;
};
