#pragma once
// The program's main window as a user meets it, without a display: the real resources and
// address book, a frame built like the program's own (TestMainFrame) and a plain view.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/CZokelDoc.h"
#include "framework/ui/docview/CView.h"
#include "framework/ui/docview/CWinApp.h"
#include "support/Cp932.h"
#include "support/TempFolder.h"
#include "support/TestMainFrame.h"
#include "toolkit/headless/HeadlessToolkit.h"

// A view that only keeps what it was told: the initial updates and the keys that reached it.
class PlainView : public CView {
  public:
    void OnInitialUpdate() override { ++m_nInitialUpdates; }

    int m_nInitialUpdates = 0;
    std::vector<UINT> m_keysDown;
    std::string m_typed;

  protected:
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);

    DECLARE_MESSAGE_MAP()
};

class MainWindowApp : public CWinApp {
  public:
    BOOL InitInstance() override;
};

class MainWindowTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    TestMainFrame& Frame();
    PlainView& View();
    CZokelDoc& Doc();
    CStatusBar& StatusBar() { return Frame().GetStatusBar(); }
    CToolBar& ToolBar() { return Frame().GetToolBar(); }
    // What pane i shows, in UTF-8.
    std::string Pane(int nIndex) { return Utf8(StatusBar().GetShownPaneText(nIndex)); }
    std::string Title() { return Utf8(Frame().GetWindowText()); }
    // The state bits of the menu bar's item with the command.
    UINT MenuState(UINT nID) { return Frame().GetMenu()->GetMenuState(nID, MF_BYCOMMAND); }
    BOOL ButtonEnabled(UINT nID);
    // The user makes a change that Save is offered for.
    void ModifyBook() { Doc().SetModifiedFlag(TRUE); }

    TempFolder m_folder;
    HeadlessToolkit m_toolkit;
    std::unique_ptr<MainWindowApp> m_app;
};
