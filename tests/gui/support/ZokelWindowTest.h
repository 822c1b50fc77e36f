#pragma once
// A test fixture on the real toolkit with the program's resources, which can bring up the
// program's main window with its record list and a new book (ZokelWindowApp); it is taken
// down again after the test. TestBase is the gtest fixture it builds on (::testing::Test, or a
// TestWithParam).
#include <gtest/gtest.h>

#include <memory>

#include "app/resources/AppResources.h"
#include "framework/ui/windows/CFrameWnd.h"
#include "gui/support/WxLoop.h"
#include "gui/support/ZokelWindowApp.h"
#include "toolkit/wx/WxToolkit.h"
#include "view/CZokelView.h"

template <typename TestBase = ::testing::Test>
class ZokelWindowTest : public TestBase {
  protected:
    void SetUp() override {
        AfxSetToolkit(&m_toolkit);
        AddZokelResources();
    }
    void StartMainWindow() {
        m_app = std::make_unique<ZokelWindowApp>();
        ASSERT_TRUE(m_app->InitInstance());
        RunLoopFor(m_toolkit, 200);
        auto* pFrame = dynamic_cast<CFrameWnd*>(m_app->m_pMainWnd);
        ASSERT_NE(pFrame, nullptr);
        m_pView = dynamic_cast<CZokelView*>(pFrame->GetActiveView());
        ASSERT_NE(m_pView, nullptr);
    }
    void TearDown() override {
        m_app.reset();
        RunLoopFor(m_toolkit, 50);  // wx deletes the closed windows when it goes idle
        AfxSetToolkit(nullptr);
    }

    WxToolkit m_toolkit;
    std::unique_ptr<ZokelWindowApp> m_app;
    CZokelView* m_pView = nullptr;
};
