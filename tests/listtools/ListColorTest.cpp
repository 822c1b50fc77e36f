// Recolouring the record list: the colour dialog starts from the list's colours, shows the
// working colours in its two samples, opens the colour chooser for either, and OK applies
// both to the list without losing the book's unsaved state.
#include <gtest/gtest.h>

#include <vector>

#include "app/resource.h"
#include "framework/ui/windows/CColorDialog.h"
#include "framework/ui/windows/CDialog.h"
#include "framework/ui/windows/CStatic.h"
#include "listtools/CListColorDlg.h"
#include "view/ZokelViewFixture.h"

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kNavy = RGB(0, 0, 128);
constexpr COLORREF kCream = RGB(255, 250, 220);
constexpr COLORREF kRose = RGB(250, 200, 210);

class ListColorTest : public ZokelViewFixture {
  protected:
    void SetUp() override {
        ZokelViewFixture::SetUp();
        CColorDialog::GetSavedCustomColors().fill(kWhite);  // as at the program's start
        OpenBook(3);
    }
    void TearDown() override {
        EXPECT_TRUE(m_toolkit.ScriptFinished()) << "steps were queued that never ran";
        ZokelViewFixture::TearDown();
    }

    void RunColorCommand() { m_frame.SendMessage(WM_COMMAND, ID_TOOL_COLOR); }

    // The colours the two samples show while the dialog is open: background, then text.
    void ExpectSamples(COLORREF crBack, COLORREF crText) {
        m_toolkit.Inspect([crBack, crText](CDialog& dialog) {
            EXPECT_EQ(Sample(dialog, IDC_BKCOLOR_SAMPLE), crBack);
            EXPECT_EQ(Sample(dialog, IDC_TEXTCOLOR_SAMPLE), crText);
        });
    }

    static COLORREF Sample(CDialog& dialog, int nID) {
        auto* pSample = dynamic_cast<CStatic*>(dialog.GetDlgItem(nID));
        return pSample == nullptr ? CLR_NONE : pSample->GetFillColor();
    }
};

TEST_F(ListColorTest, TheSamplesStartFromTheListAndOkAppliesTheChoice) {
    List().SetBkColor(kCream);
    List().SetTextColor(kNavy);
    ExpectSamples(kCream, kNavy);
    m_toolkit.ClickButton(IDC_BKCOLOR_CHANGE);
    m_toolkit.PickColor(kRose);
    // The choice shows at once and is not yet the list's.
    ExpectSamples(kRose, kNavy);
    m_toolkit.Inspect([this](CDialog&) { EXPECT_EQ(List().GetBkColor(), kCream); });
    m_toolkit.ClickButton(IDOK);
    RunColorCommand();
    EXPECT_EQ(List().GetBkColor(), kRose);
    EXPECT_EQ(List().GetTextColor(), kNavy);
    EXPECT_EQ(List().GetItemCount(), 3) << "the list is rebuilt from the book";
}

TEST_F(ListColorTest, CancellingTheChooserKeepsTheWorkingColour) {
    List().SetTextColor(kNavy);
    m_toolkit.ClickButton(IDC_TEXTCOLOR_CHANGE);
    m_toolkit.CancelColorDialog();
    ExpectSamples(kWhite, kNavy);
    m_toolkit.ClickButton(IDOK);
    RunColorCommand();
    EXPECT_EQ(List().GetTextColor(), kNavy);
}

TEST_F(ListColorTest, CancellingTheDialogLeavesTheListAsItWas) {
    List().SetBkColor(kCream);
    m_toolkit.ClickButton(IDC_BKCOLOR_CHANGE);
    m_toolkit.PickColor(kRose);
    m_toolkit.ClickButton(IDC_COLOR_DEFAULT);
    m_toolkit.ClickButton(IDCANCEL);
    m_doc.SetModifiedFlag(FALSE);
    RunColorCommand();
    EXPECT_EQ(List().GetBkColor(), kCream);
    EXPECT_EQ(List().GetTextColor(), RGB(0, 0, 0));
}

TEST_F(ListColorTest, DefaultThenOkGivesWhiteBackgroundAndBlackText) {
    List().SetBkColor(kNavy);
    List().SetTextColor(kCream);
    m_toolkit.ClickButton(IDC_COLOR_DEFAULT);
    ExpectSamples(kWhite, RGB(0, 0, 0));
    m_toolkit.Inspect([this](CDialog&) { EXPECT_EQ(List().GetBkColor(), kNavy); });
    m_toolkit.ClickButton(IDOK);
    RunColorCommand();
    EXPECT_EQ(List().GetBkColor(), kWhite);
    EXPECT_EQ(List().GetTextColor(), RGB(0, 0, 0));
}

TEST_F(ListColorTest, TheChooserOpensFullAndGetsTheColourOnlyWhenItIsNotBlack) {
    // The list starts white on black text: the background is passed, the black text is not.
    m_toolkit.ClickButton(IDC_BKCOLOR_CHANGE);
    m_toolkit.CancelColorDialog();
    m_toolkit.ClickButton(IDC_TEXTCOLOR_CHANGE);
    m_toolkit.CancelColorDialog();
    m_toolkit.ClickButton(IDCANCEL);
    RunColorCommand();
    const std::vector<ColorDialogRequest>& choosers = m_toolkit.GetColorDialogs();
    ASSERT_EQ(choosers.size(), 2u);
    EXPECT_EQ(choosers[0].dwFlags, CC_FULLOPEN | CC_RGBINIT);
    EXPECT_EQ(choosers[0].crColor, kWhite);
    EXPECT_EQ(choosers[1].dwFlags, DWORD{CC_FULLOPEN});
}

TEST_F(ListColorTest, CustomColoursAreSharedByBothButtonsAndLaterOpenings) {
    // Mixed from the background button, then the chooser is cancelled: they are kept anyway.
    m_toolkit.ClickButton(IDC_BKCOLOR_CHANGE);
    m_toolkit.DefineCustomColor(0, kRose);
    m_toolkit.DefineCustomColor(15, kCream);
    m_toolkit.CancelColorDialog();
    m_toolkit.ClickButton(IDC_TEXTCOLOR_CHANGE);
    m_toolkit.PickColor(kNavy);
    m_toolkit.ClickButton(IDCANCEL);
    RunColorCommand();
    m_toolkit.ClickButton(IDC_BKCOLOR_CHANGE);
    m_toolkit.CancelColorDialog();
    m_toolkit.ClickButton(IDCANCEL);
    RunColorCommand();
    const std::vector<ColorDialogRequest>& choosers = m_toolkit.GetColorDialogs();
    ASSERT_EQ(choosers.size(), 3u);
    EXPECT_EQ(choosers[0].customColors[0], kWhite) << "custom colours start white";
    for (size_t i : {1u, 2u}) {
        EXPECT_EQ(choosers[i].customColors[0], kRose);
        EXPECT_EQ(choosers[i].customColors[15], kCream);
        EXPECT_EQ(choosers[i].customColors[7], kWhite);
    }
}

TEST_F(ListColorTest, OkKeepsTheModifiedFlagAsItWas) {
    for (const BOOL bModified : {TRUE, FALSE}) {
        SCOPED_TRACE(bModified ? "unsaved changes" : "saved book");
        m_doc.SetModifiedFlag(bModified);
        m_toolkit.ClickButton(IDOK);
        RunColorCommand();
        EXPECT_EQ(m_doc.IsModified(), bModified);
    }
}

}  // namespace
