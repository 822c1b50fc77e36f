/*
 * Runs the colour chooser against a scripted toolkit. A pick or a cancel is queued first, DoModal
 * plays it, and the toolkit keeps a record of what the chooser was opened with. The custom colours
 * are static state shared by the dialogs, so they pass from one chooser to the next and the
 * fixture has to reset them.
 */
#include "framework/ui/windows/CColorDialog.h"

#include <gtest/gtest.h>

#include "framework/ui/windows/CWnd.h"
#include "toolkit/headless/HeadlessToolkit.h"

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kNavy = RGB(0, 0, 128);
constexpr COLORREF kRose = RGB(250, 200, 210);

class CColorDialogTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Without this reset a custom colour defined in one test would still be there in the next
        // one run in the same process.
        CColorDialog::GetSavedCustomColors().fill(kWhite);  // as at the program's start
        AfxSetToolkit(&m_toolkit);
    }
    void TearDown() override {
        AfxSetToolkit(nullptr);
        EXPECT_TRUE(m_toolkit.ScriptFinished()) << "steps were queued that never ran";
    }

    HeadlessToolkit m_toolkit;
};

TEST_F(CColorDialogTest, TheChooserStartsOnAnyColourButBlackAndAnswersWithTheChoice) {
    struct Case {
        const char* pszName;
        COLORREF clrInit;
        DWORD dwFlags;
        bool bPick;  // the user picks rose, or cancels
        DWORD dwShownFlags;
        int nAnswer;
        COLORREF crResult;
    };
    // CC_RGBINIT is added to the caller's flags when the initial colour is not black: white with
    // CC_FULLOPEN shows both flags, black shows CC_FULLOPEN alone. After a cancel GetColor still
    // gives the initial colour.
    const Case cases[] = {
        {"navy, picked", kNavy, 0, true, CC_RGBINIT, IDOK, kRose},
        {"navy, cancelled", kNavy, 0, false, CC_RGBINIT, IDCANCEL, kNavy},
        {"black, full", RGB(0, 0, 0), CC_FULLOPEN, true, CC_FULLOPEN, IDOK, kRose},
        {"white, full, cancelled", kWhite, CC_FULLOPEN, false, CC_FULLOPEN | CC_RGBINIT, IDCANCEL,
         kWhite},
    };
    CWnd owner;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        if (c.bPick) {
            m_toolkit.PickColor(kRose);
        } else {
            m_toolkit.CancelColorDialog();
        }
        CColorDialog dlg(c.clrInit, c.dwFlags, &owner);
        EXPECT_EQ(dlg.DoModal(), c.nAnswer);
        EXPECT_EQ(dlg.GetColor(), c.crResult);
        // The toolkit serves all four cases and its list grows with each, so the last entry is the
        // one just shown.
        const ColorDialogRequest shown = m_toolkit.GetColorDialogs().back();
        EXPECT_EQ(shown.dwFlags, c.dwShownFlags);
        EXPECT_EQ(shown.crColor, c.clrInit);
        EXPECT_EQ(shown.pOwner, &owner);
    }
}

TEST_F(CColorDialogTest, CustomColoursOutliveEachChooserEvenACancelledOne) {
    // The colour goes into slot 3 while the first chooser is open, and that chooser is then
    // cancelled.
    m_toolkit.DefineCustomColor(3, kNavy);
    m_toolkit.CancelColorDialog();
    CColorDialog first;
    EXPECT_EQ(first.DoModal(), IDCANCEL);
    m_toolkit.PickColor(kRose);
    CColorDialog second(kRose);
    EXPECT_EQ(second.DoModal(), IDOK);

    const std::vector<ColorDialogRequest>& shown = m_toolkit.GetColorDialogs();
    ASSERT_EQ(shown.size(), 2u);
    // A request holds the colours as they were on opening. The first one therefore still has white
    // in slot 3, and the navy defined during it appears in the second.
    EXPECT_EQ(shown[0].customColors[3], kWhite) << "custom colours start white";
    EXPECT_EQ(shown[1].customColors[3], kNavy);
    EXPECT_EQ(shown[1].customColors[4], kWhite);
    EXPECT_EQ(CColorDialog::GetSavedCustomColors()[3], kNavy);
}

}  // namespace
