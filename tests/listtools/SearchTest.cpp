// Finding people in the record list: the user picks a column in the search dialog, types a
// text, and the rows whose text in that column is exactly the same become the selection.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/resource.h"
#include "framework/ui/windows/CButton.h"
#include "framework/ui/windows/CDialog.h"
#include "support/Cp932.h"
#include "view/ZokelViewFixture.h"

namespace {

// Compared with what MessagesShown returns, which is UTF-8 like this literal, so no conversion is
// needed at the comparisons.
const char* const kNotFound = "該当の項目は、検索できませんでした。";

class SearchTest : public ZokelViewFixture {
  protected:
    // A step left in the queue means that a dialog or message box the test counted on never came
    // up, or that it closed too early. Each test gets this check without asking for it.
    void TearDown() override {
        EXPECT_TRUE(m_toolkit.ScriptFinished()) << "steps were queued that never ran";
        ZokelViewFixture::TearDown();
    }

    // A book of the people (name, telephone, mobile; the rest generated).
    void OpenPeople(const std::vector<std::vector<std::string>>& people) {
        // The given texts replace the generated ones column by column from the name on. {"佐藤"}
        // keeps a generated telephone number, while {"山田", "03-2222", ""} really has an empty
        // mobile number. The view is updated last, when all the records are in the book.
        m_doc.m_records.DeleteAll();
        for (size_t i = 0; i < people.size(); ++i) {
            PersonFields fields = Person(static_cast<int>(i));
            for (size_t c = 0; c < people[i].size(); ++c) {
                fields[c] = people[i][c];
            }
            AddRecord(m_doc.m_records, fields);
        }
        m_pView->OnInitialUpdate();
    }

    // The user runs the search on the column's radio button with the text and presses OK.
    void Search(int nRadioID, const char* pszText) {
        // The dialog opens with the name column marked, so that button needs no click. All steps
        // here are only queued: nothing happens until RunSearchCommand, and the answer to an
        // expected message box must be queued between the two.
        if (nRadioID != IDC_RADIO_NAME) {
            m_toolkit.ClickButton(nRadioID);
        }
        m_toolkit.TypeTextInto(IDC_SEARCH_TEXT, pszText);
        m_toolkit.ClickButton(IDOK);
    }

    // SendMessage returns when the command has been handled, so the dialog has played its queued
    // steps and closed before the next line of a test looks at the list.
    void RunSearchCommand() { m_frame.SendMessage(WM_COMMAND, ID_TOOL_SEARCH); }

    // Goes through all rows instead of stopping at the first, so that a second focused row would
    // show up in the comparison.
    std::vector<int> FocusedRows() {
        std::vector<int> rows;
        for (int i = 0; i < List().GetItemCount(); ++i) {
            if (List().GetItemState(i, LVIS_FOCUSED) != 0) {
                rows.push_back(i);
            }
        }
        return rows;
    }

    // Holds the boxes of the whole test so far in the order they were shown, not just those of the
    // last search.
    std::vector<std::string> MessagesShown() {
        std::vector<std::string> texts;
        for (const MessageBoxRequest& box : m_toolkit.GetMessageBoxes()) {
            texts.push_back(Utf8(box.strText));
        }
        return texts;
    }
};

// An empty selected list also means that the search is expected to show the message that nothing
// was found.
struct SearchCase {
    const char* pszStory;
    int nRadioID;
    const char* pszText;
    std::vector<int> selected;
};

TEST_F(SearchTest, OnlyTheWholeTextMatchesByteForByte) {
    OpenPeople({
        {"山田太郎", "03-1111", "090-1"},
        {"山田", "03-2222", ""},
        {"ABC", "03-3333", "090-3"},
        {"ﾔﾏﾀﾞ", "03-4444", ""},
        {"abc", "03-5555", "090-5"},
        {"ヤマダ", "03-6666", "090-6"},
    });
    // The rows are chosen as near misses: row 0 begins with the 山田 of row 1, rows 2 and 4 differ
    // only in case, and rows 3 and 5 are one name in two widths. Rows 1 and 3 have no mobile
    // number.
    const SearchCase cases[] = {
        {"a part of a name finds only the whole name", IDC_RADIO_NAME, "山田", {1}},
        {"lower case does not find upper case", IDC_RADIO_NAME, "abc", {4}},
        {"half-width katakana does not find full-width", IDC_RADIO_NAME, "ﾔﾏﾀﾞ", {3}},
        {"the telephone column", IDC_RADIO_TEL, "03-3333", {2}},
        {"an empty text finds the empty mobile numbers", IDC_RADIO_MOBILE, "", {1, 3}},
        {"a name is not looked for in the telephone column", IDC_RADIO_TEL, "山田", {}},
    };
    for (const SearchCase& c : cases) {
        SCOPED_TRACE(c.pszStory);
        // Rows 0 and 5 are in none of the expected results, so a search that leaves the old
        // selection standing fails in every case.
        Select({0, 5});
        Search(c.nRadioID, c.pszText);
        // The answer is queued only where a box is due. Queued for a search that finds rows, it
        // would stay unused and the ScriptFinished check of that case would fail.
        if (c.selected.empty()) {
            m_toolkit.AnswerMessageBox(IDOK);
        }
        RunSearchCommand();
        EXPECT_EQ(SelectedRows(), c.selected);
        EXPECT_TRUE(m_toolkit.ScriptFinished());
    }
    // Six searches ran and only the last found nothing, so there is exactly one message.
    EXPECT_EQ(MessagesShown(), std::vector<std::string>{kNotFound});
}

TEST_F(SearchTest, EveryMatchIsSelectedAndOnlyTheFirstTakesTheFocus) {
    OpenPeople({{"佐藤"}, {"鈴木"}, {"佐藤"}, {"田中"}, {"佐藤"}});
    Select({1, 3});
    // The third argument is the mask: only the focus bit of row 3 changes, and its selection stays
    // as Select made it.
    List().SetItemState(3, LVIS_FOCUSED, LVIS_FOCUSED);
    Search(IDC_RADIO_NAME, "佐藤");
    RunSearchCommand();
    EXPECT_EQ(SelectedRows(), (std::vector<int>{0, 2, 4}));
    // The list has one focused row: the first match takes it from the row that had it.
    EXPECT_EQ(FocusedRows(), std::vector<int>{0});
    // A search that finds something gives no message.
    EXPECT_TRUE(MessagesShown().empty());
    EXPECT_FALSE(m_doc.IsModified());
}

TEST_F(SearchTest, NoMatchDeselectsEveryRowKeepsTheFocusAndSaysSo) {
    OpenPeople({{"佐藤"}, {"鈴木"}, {"田中"}});
    // The flag is set here and clear in the test above, so between them a search that sets it and
    // one that clears it would both be noticed.
    m_doc.SetModifiedFlag(TRUE);
    Select({0, 2});
    List().SetItemState(2, LVIS_FOCUSED, LVIS_FOCUSED);
    Search(IDC_RADIO_NAME, "高橋");
    m_toolkit.AnswerMessageBox(IDOK);
    RunSearchCommand();
    EXPECT_TRUE(SelectedRows().empty());
    EXPECT_EQ(FocusedRows(), std::vector<int>{2});
    EXPECT_EQ(MessagesShown(), std::vector<std::string>{kNotFound});
    // The mask leaves only the kind of buttons, so an icon on the box would not matter here.
    EXPECT_EQ(m_toolkit.GetMessageBoxes().at(0).nType & MB_TYPEMASK, MB_OK);
    EXPECT_TRUE(m_doc.IsModified()) << "a search never touches the modified flag";
}

TEST_F(SearchTest, AnEmptyListIsReportedAfterTheDialog) {
    OpenPeople({});
    // These steps need an open dialog. If the command gave up at once on an empty list, they would
    // be left over and TearDown would report them.
    Search(IDC_RADIO_NAME, "佐藤");
    m_toolkit.AnswerMessageBox(IDOK);
    RunSearchCommand();
    EXPECT_EQ(MessagesShown(), std::vector<std::string>{kNotFound});
}

TEST_F(SearchTest, ATextTheListCannotHoldIsNamedAndNotSearchedFor) {
    // Searched for as "??", it would find this row.
    OpenPeople({{"??"}, {"김"}});
    Select({1});
    Search(IDC_RADIO_NAME, "한국");
    m_toolkit.AnswerMessageBox(IDOK);
    // This step runs after the message is answered and needs the dialog, so it also shows that OK
    // did not close it. The cancel that follows is what ends the command.
    m_toolkit.Inspect(
        [](CDialog& dialog) { EXPECT_EQ(CWnd::GetFocus(), dialog.GetDlgItem(IDC_SEARCH_TEXT)); });
    m_toolkit.ClickButton(IDCANCEL);
    RunSearchCommand();

    EXPECT_EQ(MessagesShown(), std::vector<std::string>{"次の文字は保存できません: "});
    // The message text itself stops after the colon. The characters that code page 932 cannot hold
    // are passed beside it as a Unicode tail.
    EXPECT_EQ(m_toolkit.GetMessageBoxes().at(0).strUnicodeTail, "한국");
    EXPECT_EQ(m_toolkit.GetMessageBoxes().at(0).nType, UINT{MB_OK | MB_ICONEXCLAMATION});
    EXPECT_EQ(SelectedRows(), std::vector<int>{1}) << "no search ran";
}

TEST_F(SearchTest, CancelChangesNothing) {
    OpenPeople({{"佐藤"}, {"鈴木"}});
    Select({1});
    // The typed name is that of row 0, so a search that ran in spite of Cancel would move the
    // selection away from row 1.
    m_toolkit.TypeText("佐藤");
    m_toolkit.ClickButton(IDCANCEL);
    RunSearchCommand();
    EXPECT_EQ(SelectedRows(), std::vector<int>{1});
    EXPECT_TRUE(MessagesShown().empty());
}

TEST_F(SearchTest, TheDialogStartsOnTheNameColumnWithTheFocusInTheText) {
    OpenPeople({{"佐藤"}});
    m_toolkit.Inspect([](CDialog& dialog) {
        const int radios[] = {IDC_RADIO_NAME, IDC_RADIO_TEL, IDC_RADIO_MOBILE};
        std::vector<LRESULT> marks;
        for (int nID : radios) {
            marks.push_back(dialog.GetDlgItem(nID)->SendMessage(BM_GETCHECK));
        }
        EXPECT_EQ(marks, (std::vector<LRESULT>{BST_CHECKED, BST_UNCHECKED, BST_UNCHECKED}));
        EXPECT_EQ(CWnd::GetFocus(), dialog.GetDlgItem(IDC_SEARCH_TEXT));
        // Only the name, telephone and mobile columns can be chosen.
        int nRadios = 0;
        // The low style bits mean different things in different window classes, so a control
        // counts as a radio button only if its class is the button class as well.
        for (CWnd* pControl : dialog.GetControls()) {
            nRadios += (pControl->GetStyle() & CButton::kTypeMask) == BS_AUTORADIOBUTTON &&
                       pControl->GetWindowClassName() == CButton::kClassName;
        }
        EXPECT_EQ(nRadios, 3);
    });
    // Clicking a radio button moves the one mark of the group.
    m_toolkit.ClickButton(IDC_RADIO_MOBILE);
    // Steps run in the order they were queued, so this look at the dialog comes after the click
    // and the first one before it.
    m_toolkit.Inspect([](CDialog& dialog) {
        EXPECT_EQ(dialog.GetDlgItem(IDC_RADIO_NAME)->SendMessage(BM_GETCHECK), BST_UNCHECKED);
        EXPECT_EQ(dialog.GetDlgItem(IDC_RADIO_MOBILE)->SendMessage(BM_GETCHECK), BST_CHECKED);
    });
    m_toolkit.ClickButton(IDCANCEL);
    RunSearchCommand();
}

}  // namespace
