// The postcard command as the user runs it: the File menu item, the dialog's choices, the
// cards printed or previewed on postcard paper, and the list's own printing left as it was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CMainFrame.h"
#include "app/resource.h"
#include "framework/ui/commands/CommandIds.h"
#include "framework/ui/windows/CButton.h"
#include "framework/ui/windows/CDialog.h"
#include "framework/ui/windows/CFrameWnd.h"
#include "framework/ui/windows/CMenu.h"
#include "framework/ui/windows/CStatusBar.h"
#include "print/PrintTest.h"
#include "print/postcard/CPostcardDlg.h"
#include "support/Cp932.h"
#include "support/LastOf.h"

namespace {

// Queues the user's clicks and answers on a headless toolkit, lets Play run them, then reads what
// the toolkit recorded: print dialogs, previews, message boxes and the text and font of each
// printed page. A test opens a book first, then chooses the command, queues one answer for each
// dialog in the order they will appear, and checks after Play. Records of jobs and dialogs add up
// within a test, so the checks take the last one or compare counts. The people are numbered from
// 0, which ties a row of the list to the name expected on its card.
class PostcardCommandTest : public PrintTest {
  protected:
    // People with seven-digit postal codes, so that their cards have nothing to report.
    static PersonFields Addressee(int n) {
        // The number goes into the name, telephone and address, so person 4 is 宛名4 and differs
        // from the neighbours in each of them. The postal code stays the same and valid.
        const std::string id = std::to_string(n);
        return {"宛名" + id, "03-" + id, "", "100-0001", "東京都千代田区" + id, "丸の内ビル"};
    }

    // Person i lands in row i, so tests use one number for the row to select and the name to look
    // for. A count of 0 opens an empty book.
    void OpenAddressees(int nCount) {
        std::vector<PersonFields> people;
        for (int i = 0; i < nCount; ++i) {
            people.push_back(Addressee(i));
        }
        OpenRecords(people);
    }

    // This only adds to the selection: rows selected earlier stay so, and an empty vector changes
    // nothing. Callers open their book just before it.
    void Select(const std::vector<int>& rows) {
        for (int nRow : rows) {
            View().GetListCtrl().SetItemState(nRow, LVIS_SELECTED, LVIS_SELECTED);
        }
    }

    // Every text of the page joined in the order drawn, in UTF-8.
    static std::string PageText(const RecordedPage& page) {
        std::string strText;
        for (const RecordedText& text : page.texts) {
            // Each text is converted before joining, because the expected strings in the tests are
            // UTF-8 literals.
            strText += Utf8(text.strText);
        }
        return strText;
    }

    // The card shows the name (the horizontal layout sets it as one text).
    static bool ShowsName(const RecordedPage& page, const std::string& strName) {
        // A plain substring search: 宛名1 would also be found on the card of 宛名12. It tells cards
        // apart only while no other number in the book begins with the same digits.
        return PageText(page).find(strName) != std::string::npos;
    }

    // The postcard dialog, with the steps queued by the caller in it, then print and OK in the
    // print dialog: the job that printed.
    template <typename Steps>
    const HeadlessToolkit::PrintedJob& PrintCards(Steps steps) {
        // Counted before the command runs, since a test may print several times. The check below
        // then proves that this call added exactly one job, and that LastJob is not left over from
        // an earlier round.
        const size_t nJobs = m_toolkit.GetPrintJobs().size();
        Choose(ID_FILE_POSTCARDS);
        // The steps go in after the command and before OK, so they act on the open postcard
        // dialog. They should only queue: Play comes once, after the print dialog's answer is
        // queued too.
        steps();
        m_toolkit.ClickButton(IDOK);
        m_toolkit.ConfirmPrintDialog();
        m_toolkit.Play();
        EXPECT_EQ(m_toolkit.GetPrintJobs().size(), nJobs + 1) << "one job of cards";
        return LastJob();
    }

    static bool IsChecked(CDialog& dialog, int nID) {
        return dialog.GetDlgItem(nID)->SendMessage(BM_GETCHECK) == BST_CHECKED;
    }

    // The item is looked up by command ID, so its place in the menu does not matter. The result is
    // a set of flags, to be masked by the caller. The cast to a reference throws if the main
    // window is no frame window.
    UINT MenuState() {
        return dynamic_cast<CFrameWnd&>(MainWindow())
            .GetMenu()
            ->GetMenuState(ID_FILE_POSTCARDS, MF_BYCOMMAND);
    }
};

TEST_F(PostcardCommandTest, TheMenuItemIsOfferedOnlyWhileTheListHasRowsAndPromptsInTheStatusBar) {
    // The second 0 checks that the item goes gray again after it was enabled, not just that it
    // starts gray.
    for (const int nRecords : {0, 1, 0}) {
        OpenAddressees(nRecords);
        // The menu stays open after this Play, so the item's state and the status bar prompt are
        // read while it is highlighted. It is closed before the next round.
        m_toolkit.HighlightMenuItem(ID_FILE_POSTCARDS);
        m_toolkit.Play();
        EXPECT_EQ((MenuState() & MF_GRAYED) != 0, nRecords == 0) << nRecords << " records";
        EXPECT_EQ(Utf8(dynamic_cast<CMainFrame&>(MainWindow()).GetStatusBar().GetShownPaneText(0)),
                  "住所録の宛名をはがきに印刷");
        m_toolkit.CloseMenu();
        m_toolkit.Play();
    }
    // A grayed item opens nothing: a dialog the script did not expect would throw.
    Choose(ID_FILE_POSTCARDS);
    m_toolkit.Play();
    EXPECT_TRUE(m_toolkit.GetPrintDialogs().empty());
}

TEST_F(PostcardCommandTest, TheSelectedRowsAreTheDefaultWhenThereAreAnyAndAllCanBeChosen) {
    struct Case {
        std::vector<int> selected;
        int nClick;  // 0: the default choice
        bool bSelectedChecked;
        std::vector<int> cards;
    };
    const Case cases[] = {
        {{1, 3}, 0, true, {1, 3}},
        {{3, 1, 4}, 0, true, {1, 3, 4}},  // in list order, however they were selected
        {{1, 3}, IDC_POSTCARD_ALL, true, {0, 1, 2, 3, 4}},
        {{}, 0, false, {0, 1, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        OpenAddressees(5);
        Select(c.selected);
        const HeadlessToolkit::PrintedJob& job = PrintCards([&] {
            // Inspect is queued ahead of any click, so it sees the choice the dialog opened with.
            // In the third case Selected is still checked here, and only the later click on All
            // makes it five cards.
            m_toolkit.Inspect([&](CDialog& dialog) {
                EXPECT_EQ(IsChecked(dialog, IDC_POSTCARD_SELECTED), c.bSelectedChecked);
                EXPECT_EQ(IsChecked(dialog, IDC_POSTCARD_ALL), !c.bSelectedChecked);
            });
            m_toolkit.ClickButton(IDC_POSTCARD_HORIZONTAL);
            if (c.nClick != 0) {
                m_toolkit.ClickButton(c.nClick);
            }
        });
        ASSERT_EQ(job.pages.size(), c.cards.size());
        for (size_t i = 0; i < c.cards.size(); ++i) {
            EXPECT_TRUE(ShowsName(job.pages[i], "宛名" + std::to_string(c.cards[i])))
                << "card " << i + 1 << " is for person " << c.cards[i] << ": "
                << PageText(job.pages[i]);
        }
        EXPECT_EQ(LastOf(m_toolkit.GetPrintDialogs()).nMaxPage, c.cards.size())
            << "the print dialog offers one page a card";
    }
}

TEST_F(PostcardCommandTest, SelectedWithNoRowSelectedIsRefusedAndTheDialogStaysOpen) {
    OpenAddressees(3);
    Choose(ID_FILE_POSTCARDS);
    // Both ways out of the dialog must refuse. The casts give the two IDs one type, which a braced
    // list in a range-for needs.
    for (const int nButton : {static_cast<int>(IDOK), static_cast<int>(IDC_POSTCARD_PREVIEW)}) {
        m_toolkit.ClickButton(IDC_POSTCARD_SELECTED);
        m_toolkit.ClickButton(nButton);
        m_toolkit.AnswerMessageBox(IDOK);
        // The dialog in front after the message box is still the postcard dialog, so neither a
        // print dialog nor a preview has opened.
        m_toolkit.Inspect([](CDialog& dialog) { EXPECT_EQ(dialog.GetTemplateID(), IDD_POSTCARD); });
    }
    m_toolkit.ClickButton(IDCANCEL);
    m_toolkit.Play();
    EXPECT_EQ(MessageTexts(),
              (std::vector<std::string>(2, "選択されている個人情報が、０件です。")));
    EXPECT_TRUE(m_toolkit.GetPrintDialogs().empty());
    EXPECT_TRUE(m_toolkit.GetPreviews().empty());
    EXPECT_TRUE(m_toolkit.GetPrintJobs().empty());
}

// A print dialog counts at most 65,535 pages: a job of more cards would lose the rest.
TEST_F(PostcardCommandTest, MoreCardsThanOneJobCanCountAreRefusedAndFewerPrint) {
    OpenAddressees(CPostcardDlg::kMaxCards + 1);
    // The book has kMaxCards + 1 people, so row kMaxCards is the last one. All is one card too
    // many, while these two rows make a job of two.
    Select({7, CPostcardDlg::kMaxCards});
    Choose(ID_FILE_POSTCARDS);
    m_toolkit.ClickButton(IDC_POSTCARD_ALL);
    m_toolkit.ClickButton(IDOK);
    m_toolkit.AnswerMessageBox(IDOK);
    // No new menu command is needed here: the refusal left the dialog open, and the script goes on
    // in it.
    m_toolkit.ClickButton(IDC_POSTCARD_SELECTED);
    m_toolkit.ClickButton(IDC_POSTCARD_HORIZONTAL);
    m_toolkit.ClickButton(IDOK);
    m_toolkit.ConfirmPrintDialog();
    m_toolkit.Play();
    EXPECT_EQ(MessageTexts(),
              std::vector<std::string>{"一度に印刷できるはがきは、６５５３５枚までです。"});
    ASSERT_EQ(m_toolkit.GetPrintJobs().size(), 1u);
    ASSERT_EQ(LastJob().pages.size(), 2u);
    // The second card is for the last row, which shows that the limit counts cards and not row
    // numbers.
    EXPECT_TRUE(ShowsName(LastJob().pages[1], "宛名" + std::to_string(CPostcardDlg::kMaxCards)));
}

TEST_F(PostcardCommandTest, EachHonorificChoiceFollowsTheNameAndNoneLeavesTheNameAlone) {
    struct Case {
        int nButton;  // 0: the default
        const char* pszNameLine;
    };
    const Case cases[] = {
        {0, "宛名0　様"},
        {IDC_POSTCARD_SAMA, "宛名0　様"},
        {IDC_POSTCARD_DONO, "宛名0　殿"},
        {IDC_POSTCARD_ONCHU, "宛名0　御中"},
        {IDC_POSTCARD_NO_HONORIFIC, "宛名0"},
    };
    OpenAddressees(1);
    for (const Case& c : cases) {
        const HeadlessToolkit::PrintedJob& job = PrintCards([&] {
            m_toolkit.ClickButton(IDC_POSTCARD_HORIZONTAL);
            if (c.nButton != 0) {
                m_toolkit.ClickButton(c.nButton);
            }
        });
        ASSERT_EQ(job.pages.size(), 1u);
        std::vector<std::string> nameLines;
        for (const RecordedText& text : job.pages[0].texts) {
            // Matches only texts that begin with the name. Comparing the whole list then demands
            // one such text with the honorific inside it: a name drawn twice, or an honorific
            // drawn as a text of its own, would fail.
            if (Utf8(text.strText).rfind("宛名0", 0) == 0) {
                nameLines.push_back(Utf8(text.strText));
            }
        }
        EXPECT_EQ(nameLines, std::vector<std::string>{c.pszNameLine});
    }
}

TEST_F(PostcardCommandTest, TheLayoutChoiceSetsTheCardsInMinchoDownOrInGothicAcross) {
    OpenAddressees(1);
    // The first round clicks no layout button, so it also pins the vertical layout as the default.
    for (const bool bHorizontal : {false, true}) {
        const HeadlessToolkit::PrintedJob& job = PrintCards([&] {
            if (bHorizontal) {
                m_toolkit.ClickButton(IDC_POSTCARD_HORIZONTAL);
            }
        });
        ASSERT_EQ(job.pages.size(), 1u);
        // Without this, a card with no text would pass the font loop below unchecked.
        ASSERT_FALSE(job.pages[0].texts.empty());
        // The vertical card's name is set a character at a time; the horizontal one's at once.
        EXPECT_EQ(ShowsName(job.pages[0], "宛名0　様"), bHorizontal) << PageText(job.pages[0]);
        for (const RecordedText& text : job.pages[0].texts) {
            const std::string strFace = Utf8(text.font.lfFaceName);
            EXPECT_EQ(strFace == "IPAMincho", !bHorizontal)
                << strFace << " for " << Utf8(text.strText);
        }
    }
}

TEST_F(PostcardCommandTest, TheSenderIsPrintedOnlyWithAName) {
    struct Case {
        const char* pszName;
        bool bPrinted;
    };
    // In the second case the postal code and both address lines are still typed in, so it is the
    // empty name alone that keeps the sender off. Two people are opened to check this on each card
    // of a job.
    for (const Case& c : {Case{"差出太郎", true}, Case{"", false}}) {
        OpenAddressees(2);
        const HeadlessToolkit::PrintedJob& job = PrintCards([&] {
            m_toolkit.ClickButton(IDC_POSTCARD_HORIZONTAL);
            m_toolkit.TypeTextInto(IDC_POSTCARD_SENDER_NAME, c.pszName);
            m_toolkit.TypeTextInto(IDC_POSTCARD_SENDER_ZIP, "530-0001");
            m_toolkit.TypeTextInto(IDC_POSTCARD_SENDER_ADDRESS1, "大阪府大阪市北区梅田");
            m_toolkit.TypeTextInto(IDC_POSTCARD_SENDER_ADDRESS2, "梅田タワー");
        });
        ASSERT_EQ(job.pages.size(), 2u);
        for (const RecordedPage& page : job.pages) {
            const std::string strText = PageText(page);
            for (const char* pszPart : {"大阪府大阪市北区梅田", "梅田タワー"}) {
                EXPECT_EQ(strText.find(pszPart) != std::string::npos, c.bPrinted)
                    << "sender \"" << c.pszName << "\": " << strText;
            }
            EXPECT_EQ(strText.find("差出太郎") != std::string::npos, c.bPrinted);
        }
    }
}

TEST_F(PostcardCommandTest, CardsGoOnPostcardPaperWhileTheListKeepsA4Landscape) {
    OpenAddressees(30);
    // Copied rather than held by reference, because PrintAll below adds another job to the
    // toolkit's records.
    const HeadlessToolkit::PrintedJob cards = PrintCards([] {});
    EXPECT_EQ(cards.mode.dmPaperSize, DMPAPER_JAPANESE_POSTCARD);
    EXPECT_EQ(cards.mode.dmOrientation, DMORIENT_PORTRAIT);
    EXPECT_EQ(cards.pages.size(), 30u);
    const HeadlessToolkit::ShownPrintDialog& dialog = LastOf(m_toolkit.GetPrintDialogs());
    EXPECT_EQ(dialog.mode.dmPaperSize, DMPAPER_JAPANESE_POSTCARD) << "offered so in its dialog";
    EXPECT_EQ(Utf8(dialog.names.strDevice), HeadlessToolkit::kDefaultPrinter);

    const HeadlessToolkit::PrintedJob list = PrintAll();
    EXPECT_EQ(list.mode.dmPaperSize, DMPAPER_A4);
    EXPECT_EQ(list.mode.dmOrientation, DMORIENT_LANDSCAPE);
    // The same 30 people take 30 cards but two pages of the list, so the page count also shows
    // which of the two was printed.
    EXPECT_EQ(list.pages.size(), 2u);
    EXPECT_EQ(Footer(list.pages[1]), "ページ 2 / 2");
}

TEST_F(PostcardCommandTest, CancelAnywhereAndPrintingChangeNothingInTheBook) {
    OpenAddressees(4);
    Select({2});
    // Taken before the first command, to be compared after two cancels and one printed job.
    const std::vector<PersonFields> before = Records();
    Choose(ID_FILE_POSTCARDS);
    m_toolkit.ClickButton(IDCANCEL);
    Choose(ID_FILE_POSTCARDS);
    m_toolkit.ClickButton(IDOK);
    // The first cancel was in the postcard dialog, this one is in the print dialog behind it.
    // Neither may leave a job.
    m_toolkit.CancelPrintDialog();
    m_toolkit.Play();
    EXPECT_TRUE(m_toolkit.GetPrintJobs().empty());
    PrintCards([] {});
    EXPECT_EQ(Records(), before);
    EXPECT_FALSE(Doc().IsModified());
    EXPECT_EQ(View().GetListCtrl().GetItemCount(), 4);
    EXPECT_EQ(View().GetListCtrl().GetItemState(2, LVIS_SELECTED), static_cast<UINT>(LVIS_SELECTED))
        << "the selection stays";
}

TEST_F(PostcardCommandTest, ThePreviewShowsOneOrTwoCardsAndItsPrintButtonPrintsThem) {
    OpenAddressees(3);
    Choose(ID_FILE_POSTCARDS);
    m_toolkit.ClickButton(IDC_POSTCARD_PREVIEW);
    m_toolkit.PreviewTogglePages();
    m_toolkit.PreviewPrint();
    m_toolkit.ConfirmPrintDialog();
    m_toolkit.Play();
    ASSERT_EQ(m_toolkit.GetPreviews().size(), 1u);
    const HeadlessToolkit::ShownPreview& preview = m_toolkit.GetPreviews()[0];
    EXPECT_EQ(preview.request.nMaxPage, 3u);
    EXPECT_EQ(preview.request.hDevMode->dmPaperSize, DMPAPER_JAPANESE_POSTCARD);
    ASSERT_EQ(preview.pages.size(), 3u) << "card 1 alone, then cards 1 and 2";
    // The recorded pages run 1, 1, 2: the first view, then both cards of the second. Index 2 is
    // thus card 2.
    EXPECT_EQ(preview.pages[2].nPage, 2u);
    // All three cards are printed, although the preview had shown only the first two.
    EXPECT_EQ(LastJob().pages.size(), 3u);
    EXPECT_EQ(LastJob().mode.dmPaperSize, DMPAPER_JAPANESE_POSTCARD);
    EXPECT_EQ(m_app->m_nNumPreviewPages, 2u) << "as the list's preview, it keeps two for next time";
}

TEST_F(PostcardCommandTest, WhatTheCardsReportIsShownAfterTheJob) {
    std::vector<PersonFields> people = {Addressee(0), Addressee(1)};
    // Five digits instead of seven, on the second person only, so the first card has nothing to
    // report.
    people[1][3] = "100-01";  // the postal code
    OpenRecords(people);
    Choose(ID_FILE_POSTCARDS);
    m_toolkit.ClickButton(IDOK);
    m_toolkit.ConfirmPrintDialog();
    // The message comes after the print dialog, so its answer is queued last. PrintCards has no
    // place for it, which is why the steps are written out here.
    m_toolkit.AnswerMessageBox(IDOK);
    m_toolkit.Play();
    EXPECT_EQ(LastJob().pages.size(), 2u);
    const std::string strMessage = OnlyMessage();
    // Cards are counted from 1, so person 1 is 2枚目. Its line must follow the heading directly,
    // which also shows that card 1 was not reported before it.
    EXPECT_EQ(strMessage.rfind("次のはがきを確認して下さい。\r\n2枚目: ", 0), 0u) << strMessage;
    EXPECT_NE(strMessage.find("100-01"), std::string::npos) << strMessage;
}

}  // namespace
