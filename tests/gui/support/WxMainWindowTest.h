#pragma once
// The program's main window on the real toolkit: the program's resources, a frame built the
// way the program builds its own (TestMainFrame) and a view that records the keys reaching it.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/ui/docview/CView.h"
#include "framework/ui/docview/CWinApp.h"
#include "support/TestMainFrame.h"
#include "toolkit/wx/WxToolkit.h"

#include <wx/frame.h>
#include <wx/statusbr.h>

class KeyRecordingView : public CView {
  public:
    std::vector<UINT> m_keysDown;

  protected:
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);

    DECLARE_MESSAGE_MAP()
};

class WxMainWindowApp : public CWinApp {
  public:
    BOOL InitInstance() override;
};

class WxMainWindowTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    TestMainFrame& Frame();
    KeyRecordingView& View();
    wxFrame& ShownFrame();
    wxWindow& ShownToolBar();
    wxStatusBar& ShownStatusBar();
    // The wx pop-up of the menu bar at the position.
    wxMenu& ShownPopup(int nPos);
    void RunFor(int nMilliseconds);

    WxToolkit m_toolkit;
    std::unique_ptr<WxMainWindowApp> m_app;
};
