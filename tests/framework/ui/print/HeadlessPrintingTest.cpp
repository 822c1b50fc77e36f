// The framework's print loop on the headless toolkit with a view of its own, and the
// toolkit's script for the print dialogs and the preview: a dialog or step the script did not
// expect fails loudly.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/ui/commands/CommandIds.h"
#include "framework/ui/docview/CView.h"
#include "framework/ui/docview/CWinApp.h"
#include "framework/ui/print/CDC.h"
#include "framework/ui/print/CPrintInfo.h"
#include "toolkit/headless/HeadlessToolkit.h"

namespace {

// A view of nPages pages that notes each print step it is asked for.
class CallsView : public CView {
  public:
    explicit CallsView(UINT nPages) : m_nPages(nPages) {}

    BOOL OnPreparePrinting(CPrintInfo* pInfo) override {
        m_calls.push_back("prepare");
        // With 0 pages the maximum is left unset, so the print loop has no last page to stop at
        // and relies on OnPrepareDC.
        if (m_nPages != 0) {
            pInfo->SetMaxPage(m_nPages);
        }
        return DoPreparePrinting(pInfo);
    }
    void OnBeginPrinting(CDC* pDC, CPrintInfo* /*pInfo*/) override {
        // The text tells a printing device context from a screen one. A wrong kind then shows up
        // as a different entry in the compared list of calls, and the preview test expects plain
        // "begin" too.
        m_calls.push_back(pDC->IsPrinting() ? "begin" : "begin on the screen");
    }
    void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo) override {
        // The base class runs first so that a refusal set below is the last word on whether
        // printing continues.
        CView::OnPrepareDC(pDC, pInfo);
        // A view that does not know its pages ends the job itself.
        if (m_nPages == 0 && pInfo->m_nCurPage > 2) {
            pInfo->m_bContinuePrinting = FALSE;
        }
    }
    void OnDraw(CDC* pDC) override {
        m_calls.push_back("draw");
        pDC->TextOut(0, 0, "page");
    }
    void OnEndPrinting(CDC* /*pDC*/, CPrintInfo* /*pInfo*/) override { m_calls.push_back("end"); }

    UINT m_nPages;
    std::vector<std::string> m_calls;
};

class HeadlessPrintingTest : public ::testing::Test {
  protected:
    void SetUp() override { AfxSetToolkit(&m_toolkit); }
    void TearDown() override {
        // A step that was queued but never played fails the test here, so a dialog that did not
        // appear is noticed even when the test body passes.
        EXPECT_TRUE(m_toolkit.ScriptFinished());
        AfxSetToolkit(nullptr);
    }

    HeadlessToolkit m_toolkit;
    CWinApp m_app;
};

TEST_F(HeadlessPrintingTest, TheBaseViewDrawsEachPageUpToTheMaximumThroughOnDraw) {
    CallsView view(3);
    // The direct command prints without a print dialog. None is scripted, and an unexpected one
    // would throw.
    view.OnFilePrint(ID_FILE_PRINT_DIRECT);
    EXPECT_EQ(view.m_calls,
              (std::vector<std::string>{"prepare", "begin", "draw", "draw", "draw", "end"}));
    ASSERT_EQ(m_toolkit.GetPrintJobs().size(), 1u);
    EXPECT_EQ(m_toolkit.GetPrintJobs()[0].nToPage, 3u);
    EXPECT_EQ(m_toolkit.GetPrintJobs()[0].pages.at(2).texts.size(), 1u);
}

TEST_F(HeadlessPrintingTest, AViewThatDoesNotKnowItsPagesEndsTheJobInOnPrepareDC) {
    CallsView view(0);
    view.OnFilePrint(ID_FILE_PRINT_DIRECT);
    // Pages 1 and 2 are drawn. For page 3 OnPrepareDC clears m_bContinuePrinting, so there is no
    // third "draw", but the sheet has already been started and is recorded empty.
    EXPECT_EQ(view.m_calls, (std::vector<std::string>{"prepare", "begin", "draw", "draw", "end"}));
    ASSERT_EQ(m_toolkit.GetPrintJobs().size(), 1u);
    const std::vector<RecordedPage>& pages = m_toolkit.GetPrintJobs()[0].pages;
    ASSERT_EQ(pages.size(), 3u) << "the page it refused comes out blank";
    EXPECT_TRUE(pages[2].texts.empty());
}

TEST_F(HeadlessPrintingTest, TheApplicationKeepsOnePrinterForTheWholeRun) {
    PRINTDLG first;
    ASSERT_TRUE(m_app.GetPrinterDeviceDefaults(&first));
    EXPECT_EQ(first.hDevNames->strDevice, HeadlessToolkit::kDefaultPrinter);
    // The change goes through the shared pointer into the settings that the application holds,
    // with no call to store it. The second request shows that by returning the same pointer.
    first.hDevMode->dmOrientation = DMORIENT_LANDSCAPE;
    PRINTDLG second;
    ASSERT_TRUE(m_app.GetPrinterDeviceDefaults(&second));
    EXPECT_EQ(second.hDevMode, first.hDevMode) << "the same settings, not the default again";
    EXPECT_EQ(second.hDevMode->dmOrientation, DMORIENT_LANDSCAPE);

    // Without settings of its own and without a printer on the system, there are none.
    m_toolkit.SetPrinters({});
    m_app.SelectPrinter(nullptr, nullptr);
    PRINTDLG none;
    EXPECT_FALSE(m_app.GetPrinterDeviceDefaults(&none));
    EXPECT_EQ(none.hDevNames, nullptr);
}

// One wrong script and the dialog it meets. dwFlags chooses that dialog: PD_PRINTSETUP opens the
// printer setup, PD_ALLPAGES the print dialog.
struct ScriptFault {
    const char* pszStory;
    std::function<void(HeadlessToolkit&)> script;
    DWORD dwFlags;
    std::string strExpected;  // part of the failure's text
};

TEST_F(HeadlessPrintingTest, APrintDialogTheScriptDidNotExpectFailsTheTest) {
    const ScriptFault faults[] = {
        {"no answer", [](HeadlessToolkit&) {}, PD_ALLPAGES, "unexpected print dialog"},
        {"a setup answer to the print dialog",
         [](HeadlessToolkit& t) { t.ConfirmPrintSetup(DMORIENT_PORTRAIT); }, PD_ALLPAGES,
         "unexpected print dialog"},
        {"a print answer to the setup dialog", [](HeadlessToolkit& t) { t.ConfirmPrintDialog(); },
         PD_PRINTSETUP, "unexpected printer-setup dialog"},
        {"a range past the last page", [](HeadlessToolkit& t) { t.PrintPageRange(2, 4); },
         PD_ALLPAGES, "offers pages 1 to 3, not 2 to 4"},
    };
    for (const ScriptFault& fault : faults) {
        // Each case has a toolkit of its own and calls it directly. Answers left over from a
        // failed dialog stay there and do not trip the fixture's check for unplayed steps.
        HeadlessToolkit toolkit;
        fault.script(toolkit);
        PRINTDLG pd;
        ASSERT_TRUE(toolkit.GetDefaultPrinter(pd));
        pd.Flags = fault.dwFlags;
        // The dialog offers pages 1 to 3, so the scripted range 2 to 4 runs one page past the end.
        pd.nMaxPage = 3;
        try {
            toolkit.RunPrintDialog(pd);
            // A missing exception is noted without leaving the loop, so the remaining cases still
            // run.
            ADD_FAILURE() << fault.pszStory << ": no failure";
        } catch (const std::logic_error& error) {
            EXPECT_NE(std::string(error.what()).find(fault.strExpected), std::string::npos)
                << fault.pszStory << ": " << error.what();
        }
    }
}

TEST_F(HeadlessPrintingTest, APreviewThatTheScriptLeavesOpenFailsAndStillEndsThePrinting) {
    CallsView view(2);
    try {
        view.OnFilePrintPreview();
        ADD_FAILURE() << "the preview closed by itself";
    } catch (const std::logic_error& error) {
        EXPECT_NE(std::string(error.what()).find("the script ran out while the print preview"),
                  std::string::npos)
            << error.what();
    }
    // The preview draws one page of the two before it waits for input. The empty script makes it
    // throw there, and "end" in the list shows that OnEndPrinting still runs on the way out, so a
    // view can release what it set up in OnBeginPrinting.
    EXPECT_EQ(view.m_calls, (std::vector<std::string>{"prepare", "begin", "draw", "end"}));
}

}  // namespace
