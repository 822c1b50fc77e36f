// A print job whose progress dialog could not be made: the pages still print, nothing is
// shown and nothing cancels the job.
#include "framework/ui/print/CPrintingDialog.h"

#include <gtest/gtest.h>

#include <memory>

#include "framework/ui/docview/CView.h"
#include "framework/ui/print/CDC.h"
#include "framework/ui/print/CPrintInfo.h"
#include "framework/ui/print/ViewPrintSource.h"
#include "support/Cp932.h"
#include "toolkit/headless/HeadlessToolkit.h"

namespace {

// A progress dialog whose window the system refuses.
class RefusedPrintingDialog : public CPrintingDialog {
  public:
    // Returning FALSE here makes Create fail, which the test asserts before it starts the job.
    BOOL PreCreateWindow(CREATESTRUCT& /*cs*/) override { return FALSE; }
};

class PageView : public CView {
  public:
    void OnDraw(CDC* pDC) override { pDC->TextOut(0, 0, "page"); }
};

class CPrintingDialogTest : public ::testing::Test {
  protected:
    // The toolkit is installed before the test body makes a dialog or a view, and taken out again
    // in TearDown because m_toolkit dies with the fixture.
    void SetUp() override { AfxSetToolkit(&m_toolkit); }
    void TearDown() override { AfxSetToolkit(nullptr); }

    HeadlessToolkit m_toolkit;
};

TEST_F(CPrintingDialogTest, AJobWhoseProgressDialogCouldNotBeMadePrintsEveryPage) {
    RefusedPrintingDialog progress;
    ASSERT_FALSE(
        progress.Create(Cp932("住所録.sc1"), Cp932(HeadlessToolkit::kDefaultPrinter), CString()));
    PageView view;
    CPrintInfo info;
    info.SetMaxPage(3);
    // The source is given the dialog although it has no window, so the job has to run with a
    // progress object that cannot show anything.
    ViewPrintSource source(view, info, &progress);
    PrintJobRequest request;
    request.hDevMode = std::make_shared<DEVMODE>();
    request.hDevNames = std::make_shared<DEVNAMES>(
        DEVNAMES{CString(), Cp932(HeadlessToolkit::kDefaultPrinter), CString()});
    // The last page is stated twice, here and as the maximum page in info. Both are 3, which is
    // the number of pages the recorded job must have.
    request.nToPage = 3;

    EXPECT_EQ(m_toolkit.PrintDocument(request, source), PrintJobResult::printed);

    ASSERT_EQ(m_toolkit.GetPrintJobs().size(), 1u);
    EXPECT_EQ(m_toolkit.GetPrintJobs()[0].pages.size(), 3u);
    EXPECT_FALSE(progress.IsWindowCreated());
    // A dialog without a window must not count as cancelled, or the job could end before its three
    // pages are out.
    EXPECT_FALSE(progress.IsCancelled());
}

}  // namespace
