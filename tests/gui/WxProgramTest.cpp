// The address book program itself on the real toolkit, started with a book as a user would
// start it from the file manager: its window, its list in the report layout, a layout switch.
#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <string>

#include "app/CZokelApp.h"
#include "app/resource.h"
#include "data/CPersonRecord.h"
#include "data/CZokelDoc.h"
#include "framework/base/CodePage.h"
#include "framework/ui/docview/CView.h"
#include "framework/ui/windows/CFrameWnd.h"
#include "gui/support/BookFile.h"
#include "gui/support/Screenshot.h"
#include "gui/support/WxLoop.h"
#include "support/TempFolder.h"
#include "toolkit/wx/WxListDisplay.h"
#include "toolkit/wx/WxListPeer.h"
#include "toolkit/wx/WxToolkit.h"

#include <wx/frame.h>
#include <wx/listctrl.h>
#include <wx/statusbr.h>

namespace {

// Turns a UTF-8 literal into the code page bytes that a CString holds. The ASCII literals below,
// such as the telephone numbers, need no conversion because their bytes are the same in both.
CString Text(const char* pszUtf8) {
    return CodePage::FromUtf8(pszUtf8);
}

// A book of two people, written as the program writes books.
std::string WriteBook(const std::string& strFolder) {
    const std::string strPath = strFolder + "/家族.sc1";
    CZokelDoc doc;
    doc.m_records.Add(new CPersonRecord(Text("山田 太郎"), "03-1234-5678", "090-1111-2222",
                                        "100-0001", Text("東京都千代田区"), Text("ﾋﾞﾙ 5F")));
    // The second person has no mobile number and no second address, so the book also carries empty
    // fields through saving and loading.
    doc.m_records.Add(new CPersonRecord(Text("佐藤 花子"), "06-000-0000", "", "530-0001",
                                        Text("大阪府大阪市北区"), ""));
    SaveBookFile(doc, strPath);
    return strPath;
}

class WxProgram : public ::testing::Test {
  protected:
    void SetUp() override {
        // The program registers itself and keeps its settings: here, not in the real home.
        ::setenv("XDG_CONFIG_HOME", m_folder.PathOf("config").GetString(), 1);
        ::setenv("XDG_DATA_HOME", m_folder.PathOf("data").GetString(), 1);
        // The toolkit must be in place before the program is made and started, because
        // InitInstance creates the main window.
        AfxSetToolkit(&m_toolkit);
        m_app = std::make_unique<CZokelApp>();
        // Stands in for the command line, so it has to be filled, and the book written, before
        // InitInstance reads it.
        m_app->m_arguments = {CString(WriteBook(m_folder.GetPath().ToStdString()))};
        ASSERT_TRUE(m_app->InitInstance());
        RunLoopFor(m_toolkit, 300);
    }

    // The order matters: the program goes first, then the loop runs briefly because wx puts off
    // deleting top-level windows until it is idle, and only then is the toolkit withdrawn.
    void TearDown() override {
        m_app.reset();
        RunLoopFor(m_toolkit, 50);
        AfxSetToolkit(nullptr);
    }

    CFrameWnd& Frame() { return *dynamic_cast<CFrameWnd*>(m_app->m_pMainWnd); }
    // Looks the window up afresh on each call, from the active view through its peer to the
    // display now shown. A layout switch changes the answer, so a reference taken earlier may name
    // the hidden display.
    wxWindow& ShownList() {
        auto* pPeer = dynamic_cast<WxListPeer*>(Frame().GetActiveView()->GetPeer());
        return *pPeer->GetShownDisplay().GetWindow();
    }

    // Members are destroyed in reverse order, so the folder with the settings and the book
    // outlasts the toolkit and the program.
    TempFolder m_folder;
    WxToolkit m_toolkit;
    std::unique_ptr<CZokelApp> m_app;
};

TEST_F(WxProgram, StartedWithABookItShowsItsRowsInTheReportLayout) {
    auto* pFrame = wxDynamicCast(ShownList().GetParent(), wxFrame);
    ASSERT_NE(pFrame, nullptr);
    EXPECT_EQ(pFrame->GetTitle().utf8_string(), "家族.sc1 - Zokel");
    EXPECT_EQ(pFrame->GetSize(), wxSize(720, 480));

    auto* pReport = wxDynamicCast(&ShownList(), wxListCtrl);
    ASSERT_NE(pReport, nullptr) << "the report layout is a list control";
    EXPECT_TRUE(pReport->InReportView());
    const char* titles[] = {"氏名", "電話番号", "携帯№", "郵便番号", "住所１", "住所２"};
    ASSERT_EQ(pReport->GetColumnCount(), 6);
    for (int c = 0; c < 6; ++c) {
        wxListItem column;
        // The mask tells GetColumn which parts to fill in; without it the title would not be
        // fetched.
        column.SetMask(wxLIST_MASK_TEXT);
        pReport->GetColumn(c, column);
        EXPECT_EQ(column.GetText().utf8_string(), titles[c]) << "column " << c;
    }
    ASSERT_EQ(pReport->GetItemCount(), 2);
    // Rows and columns count from 0: (0, 5) is the first person's second address, (1, 4) the
    // second person's first address.
    EXPECT_EQ(pReport->GetItemText(0, 0).utf8_string(), "山田 太郎");
    EXPECT_EQ(pReport->GetItemText(0, 5).utf8_string(), "ﾋﾞﾙ 5F");
    EXPECT_EQ(pReport->GetItemText(1, 4).utf8_string(), "大阪府大阪市北区");
    EXPECT_TRUE(SaveScreenshot(*pFrame, "program-with-book.png"));
}

TEST_F(WxProgram, TheIconLayoutReplacesTheReportControlAndBack) {
    // Kept to compare identities: the report control must survive the switch hidden, and the same
    // widget must return afterwards.
    wxWindow* pReport = &ShownList();
    Frame().SendMessage(WM_COMMAND, ID_VIEW_LARGEICON);
    RunLoopFor(m_toolkit, 100);
    EXPECT_NE(&ShownList(), pReport) << "the icon layout has a display of its own";
    EXPECT_TRUE(ShownList().IsShown());
    EXPECT_FALSE(pReport->IsShown());

    Frame().SendMessage(WM_COMMAND, ID_VIEW_REPORT);
    RunLoopFor(m_toolkit, 100);
    EXPECT_EQ(&ShownList(), pReport);
    EXPECT_TRUE(pReport->IsShown());
}

TEST_F(WxProgram, ThePointerOverTheListShowsTheCountAndTheClockTicks) {
    wxStatusBar* pBar = nullptr;
    // Keeps the first status bar among the frame's children; the cast gives null for the other
    // kinds of window.
    for (wxWindow* pChild : ShownList().GetParent()->GetChildren()) {
        pBar = pBar != nullptr ? pBar : wxDynamicCast(pChild, wxStatusBar);
    }
    ASSERT_NE(pBar, nullptr);
    // The pointer crosses the list's rows (a window inside the report control).
    for (wxWindow* pPart : ShownList().GetChildren()) {
        wxMouseEvent move(wxEVT_MOTION);
        move.SetPosition(wxPoint(40, 20));
        pPart->ProcessWindowEvent(move);
    }
    // A whole second gives a clock that counts in seconds time to come due.
    RunLoopFor(m_toolkit, 1000);

    EXPECT_EQ(pBar->GetStatusText(0).utf8_string(), "データ件数 = 2 件");
    // The date and time depend on when the test runs, so just their shape is checked: 2024/01/31
    // matches, 2024/1/31 does not.
    EXPECT_TRUE(
        std::regex_match(pBar->GetStatusText(1).utf8_string(), std::regex(R"(\d{4}/\d{2}/\d{2})")))
        << pBar->GetStatusText(1).utf8_string();
    EXPECT_TRUE(
        std::regex_match(pBar->GetStatusText(2).utf8_string(), std::regex(R"(\d{2}:\d{2}:\d{2})")))
        << pBar->GetStatusText(2).utf8_string();
}

}  // namespace
