// The record entry dialog as a user meets it: the line that tells the mode, the fields, Enter
// moving on like Tab, the name check, the delete question, and the three ways it ends.
#include "view/CPersonDlg.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/resource.h"
#include "app/resources/AppResources.h"
#include "data/CPersonRecord.h"
#include "data/PersonFieldTable.h"
#include "framework/ui/resources/Resources.h"
#include "support/Cp932.h"
#include "support/PersonFields.h"
#include "toolkit/headless/HeadlessToolkit.h"

namespace {

// In the order of PersonFields, so that one index means the same field in both.
constexpr int kFieldIDs[] = {IDC_NAME, IDC_TEL, IDC_MOBILE, IDC_ZIP, IDC_ADDRESS1, IDC_ADDRESS2};

const PersonFields kHanako = {
    "佐藤花子",      "03-1234-5678", "090-8765-4321", "〒150-0001", "東京都渋谷区神宮前１－２－３",
    "ｺｰﾎﾟ神宮前 101"};

// Each test queues the user's steps first and then calls DoModal, which plays them while the
// dialog is open. An Inspect step looks at the dialog at its own place in the queue; what the
// dialog leaves behind is read from its members after DoModal returns.
class CPersonDlgTest : public ::testing::Test {
  protected:
    void SetUp() override {
        AfxSetToolkit(&m_toolkit);
        AddZokelResources();
    }
    void TearDown() override {
        EXPECT_TRUE(m_toolkit.ScriptFinished()) << "steps were queued that never ran";
        // The toolkit is a member of this fixture, so the global pointer to it is cleared before
        // it is destroyed.
        AfxSetToolkit(nullptr);
    }

    static int FocusedID() {
        CWnd* pFocus = CWnd::GetFocus();
        // 0 stands for no focus, so a comparison with a control's ID fails instead of following a
        // null pointer.
        return pFocus == nullptr ? 0 : pFocus->GetDlgCtrlID();
    }
    // The six fields as the open dialog shows them, in UTF-8.
    static PersonFields Shown(CDialog& open) {
        PersonFields fields;
        for (size_t i = 0; i < 6; ++i) {
            fields[i] = Utf8(open.GetDlgItem(kFieldIDs[i])->GetWindowText());
        }
        return fields;
    }
    // An edit of the person: the dialog as the edit command fills it.
    static void FillWith(CPersonDlg& dialog, const PersonFields& fields) {
        // These are the dialog's members, not its controls, so they have to be filled before
        // DoModal.
        dialog.m_strName = Cp932(fields[0]);
        dialog.m_strTel = Cp932(fields[1]);
        dialog.m_strMobile = Cp932(fields[2]);
        dialog.m_strZip = Cp932(fields[3]);
        dialog.m_strAddress1 = Cp932(fields[4]);
        dialog.m_strAddress2 = Cp932(fields[5]);
    }
    std::vector<std::string> MessageTexts() const {
        std::vector<std::string> texts;
        for (const MessageBoxRequest& box : m_toolkit.GetMessageBoxes()) {
            texts.push_back(Utf8(box.strText));
        }
        return texts;
    }

    HeadlessToolkit m_toolkit;
};

TEST_F(CPersonDlgTest, TheMessageLineTheDeleteButtonAndTheFieldsTellTheMode) {
    struct Case {
        const char* pszStory;
        // 1 registers a new person, 0 edits an existing one.
        int nMode;
        PersonFields record;
        const char* pszMessage;
        BOOL bDeleteEnabled;
    };
    const Case cases[] = {
        {"registering starts empty, with nothing to delete", 1, PersonFields{},
         "個人情報を新規に登録します。", FALSE},
        {"editing shows the record and offers to delete it", 0, kHanako,
         "個人情報の修正・削除を行います。", TRUE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszStory);
        CPersonDlg dialog;
        dialog.m_nMode = c.nMode;
        FillWith(dialog, c.record);
        // The step runs inside the DoModal call below, so the reference to c is still good then.
        m_toolkit.Inspect([&c](CDialog& open) {
            EXPECT_EQ(Utf8(open.GetDlgItem(IDC_PERSON_MESSAGE)->GetWindowText()), c.pszMessage);
            EXPECT_EQ(open.GetDlgItem(IDC_PERSON_DELETE)->IsWindowEnabled(), c.bDeleteEnabled);
            EXPECT_EQ(FocusedID(), IDC_NAME) << "the caret is in the name field";
            EXPECT_EQ(Shown(open), c.record);
        });
        // Inspecting leaves the dialog open, so a step that ends it has to follow.
        m_toolkit.ClickButton(IDC_PERSON_CANCEL);

        EXPECT_EQ(dialog.DoModal(), IDC_PERSON_CANCEL);
    }
}

// The number of Tabs picks where Enter is pressed: 0 is the name, 1 the telephone, 5 address 2, 6
// the OK button and 7 Cancel. So 5 Tabs and Enter must land on OK without pressing it, while 6
// Tabs and Enter must accept.
TEST_F(CPersonDlgTest, EnterMovesOnFromAFieldAndPressesAButton) {
    struct Case {
        const char* pszStory;
        int nTabs;  // from the name field, in Tab order
        BYTE fModifiers;
        int nFocusAfter;  // 0: the dialog has ended
        int nResult;
    };
    const Case cases[] = {
        {"Enter in the name field goes to the telephone field", 0, 0, IDC_TEL, IDC_PERSON_CANCEL},
        {"Enter in the address 2 field goes to the OK button", 5, 0, IDC_PERSON_OK,
         IDC_PERSON_CANCEL},
        {"Shift+Enter in the telephone field goes back to the name", 1, FSHIFT, IDC_NAME,
         IDC_PERSON_CANCEL},
        {"Enter on the OK button accepts", 6, 0, 0, IDC_PERSON_OK},
        {"Enter on the Cancel button cancels", 7, 0, 0, IDC_PERSON_CANCEL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszStory);
        CPersonDlg dialog;
        // The name is filled in so that Enter on the OK button passes the name check; the empty
        // list of message boxes below confirms it.
        FillWith(dialog, kHanako);
        for (int i = 0; i < c.nTabs; ++i) {
            m_toolkit.PressKey(VK_TAB);
        }
        m_toolkit.PressKey(VK_RETURN, c.fModifiers);
        // If Enter just moved the focus, the dialog is still open and has to be closed, which
        // gives the IDC_PERSON_CANCEL those rows expect. If Enter ended it, further steps would
        // stay queued and TearDown would fail.
        if (c.nFocusAfter != 0) {
            m_toolkit.Inspect([&c](CDialog&) { EXPECT_EQ(FocusedID(), c.nFocusAfter); });
            m_toolkit.CloseDialog();
        }

        EXPECT_EQ(dialog.DoModal(), c.nResult);
        EXPECT_TRUE(m_toolkit.GetMessageBoxes().empty());
    }
}

TEST_F(CPersonDlgTest, OkWithoutANameAsksForItAndKeepsTheDialogOpen) {
    CPersonDlg dialog;
    dialog.m_nMode = 1;
    m_toolkit.TypeTextInto(IDC_TEL, "03-1111-2222");
    m_toolkit.ClickButton(IDC_PERSON_OK);
    // Queued after the click, because the click is what brings up the message about the missing
    // name.
    m_toolkit.AnswerMessageBox(IDOK);
    m_toolkit.Inspect([](CDialog& open) {
        EXPECT_EQ(FocusedID(), IDC_NAME) << "back in the name field";
        EXPECT_EQ(Utf8(open.GetDlgItem(IDC_TEL)->GetWindowText()), "03-1111-2222");
    });
    // No control is named here: the text goes to the focused one. It reaches m_strName just
    // because the refusal moved the focus to the name field.
    m_toolkit.TypeText("鈴木一郎");
    m_toolkit.ClickButton(IDC_PERSON_OK);

    EXPECT_EQ(dialog.DoModal(), IDC_PERSON_OK);

    ASSERT_EQ(m_toolkit.GetMessageBoxes().size(), 1u);
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"氏名を入力して下さい。"});
    EXPECT_EQ(m_toolkit.GetMessageBoxes()[0].nType, UINT{MB_OK | MB_ICONEXCLAMATION});
    EXPECT_EQ(Utf8(dialog.m_strName), "鈴木一郎");
    EXPECT_EQ(Utf8(dialog.m_strTel), "03-1111-2222");
}

TEST_F(CPersonDlgTest, CharactersTheBookCannotHoldAreNamedUntilTheirFieldIsRetyped) {
    // Each refusal shows its message and puts the focus in a field, where the user types
    // "直" over the text; OK again goes on.
    struct Refusal {
        std::string message;
        std::string named;  // follows the message
        int nFocus;
    };
    struct Case {
        const char* pszStory;
        PersonFields typed;
        std::vector<Refusal> refusals;
        PersonFields saved;
    };
    const std::string kCannot = "次の文字は保存できません: ";
    // In the first row é and 한 occur twice but are named once, giving "é한국"; the letters C, a and
    // f can be stored and are left out. In the second row the postal code is refused first, and
    // address 2 only after the postal code was retyped, so one row gives two refusals. In the
    // third row the missing name holds back the check of the telephone.
    const Case cases[] = {
        {"each character once, in the order typed",
         {"Café한국한é", "", "", "", "", ""},
         {{kCannot, "é한국", IDC_NAME}},
         {"直", "", "", "", "", ""}},
        {"the fields in Tab order",
         {"佐藤", "", "", "〒150-0001 한", "", "Rue de l’Église"},
         {{kCannot, "한", IDC_ZIP}, {kCannot, "É", IDC_ADDRESS2}},
         {"佐藤", "", "", "直", "", "直"}},
        {"an empty name is asked for first",
         {"", "02-한국", "", "", "", ""},
         {{"氏名を入力して下さい。", "", IDC_NAME}, {kCannot, "한국", IDC_TEL}},
         {"直", "直", "", "", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszStory);
        // The toolkit lives through all the cases and its list of boxes keeps growing. With 1, 2
        // and 2 refusals, the cases start at 0, 1 and 3, and the boxes from there on are their
        // own.
        const size_t nShownBefore = m_toolkit.GetMessageBoxes().size();
        CPersonDlg dialog;
        dialog.m_nMode = 1;
        for (size_t i = 0; i < 6; ++i) {
            // Typed into the controls rather than set through FillWith, which would convert the
            // text to Cp932 before the dialog could see the characters it must refuse.
            m_toolkit.TypeTextInto(kFieldIDs[i], c.typed[i].c_str());
        }
        std::vector<int> focus;
        for (size_t i = 0; i < c.refusals.size(); ++i) {
            m_toolkit.ClickButton(IDC_PERSON_OK);
            m_toolkit.AnswerMessageBox(IDOK);
            // The focus is noted while the dialog is open, once for each refusal, and paired with
            // its box by index after DoModal.
            m_toolkit.Inspect([&](CDialog&) { focus.push_back(FocusedID()); });
            m_toolkit.TypeText("直");
        }
        // One OK more than there are refusals: this one has to be accepted.
        m_toolkit.ClickButton(IDC_PERSON_OK);

        ASSERT_EQ(dialog.DoModal(), IDC_PERSON_OK);

        std::vector<Refusal> refusals;
        const std::vector<MessageBoxRequest> boxes = m_toolkit.GetMessageBoxes();
        for (size_t i = nShownBefore; i < boxes.size(); ++i) {
            const MessageBoxRequest& box = boxes[i];
            EXPECT_EQ(box.nType, UINT{MB_OK | MB_ICONEXCLAMATION});
            // The named characters arrive in strUnicodeTail, apart from strText, which is Cp932
            // and could not hold them.
            refusals.push_back({Utf8(box.strText), box.strUnicodeTail, focus.at(i - nShownBefore)});
        }
        // ASSERT, because the loop below uses the same index for both lists.
        ASSERT_EQ(refusals.size(), c.refusals.size());
        for (size_t i = 0; i < refusals.size(); ++i) {
            EXPECT_EQ(refusals[i].message, c.refusals[i].message);
            EXPECT_EQ(refusals[i].named, c.refusals[i].named);
            EXPECT_EQ(refusals[i].nFocus, c.refusals[i].nFocus);
        }
        // The temporary record lives until the end of this statement, long enough for its texts to
        // be copied out.
        EXPECT_EQ(FieldsOf(*RecordOf(dialog.GetTexts())), c.saved);
    }
}

TEST_F(CPersonDlgTest, ANameOfOneSpaceIsANameAndTheTextsBecomeTheRecordUnchanged) {
    // Every field exactly as typed: spaces kept, nothing trimmed or converted, and the
    // byte pair 0x5C (the second byte of "ソ") left alone.
    const PersonFields typed = {" ", " 03-0000 ", "", "ソ\\", "  東京都  ", "ｱﾊﾟｰﾄ　２０１"};
    CPersonDlg dialog;
    dialog.m_nMode = 1;
    for (size_t i = 0; i < 6; ++i) {
        m_toolkit.TypeTextInto(kFieldIDs[i], typed[i].c_str());
    }
    m_toolkit.ClickButton(IDC_PERSON_OK);

    ASSERT_EQ(dialog.DoModal(), IDC_PERSON_OK);

    EXPECT_TRUE(m_toolkit.GetMessageBoxes().empty());
    // The texts go from the controls through the dialog and a record back to UTF-8, so a trimmed
    // space or a changed character width at any step would show here.
    EXPECT_EQ(FieldsOf(*RecordOf(dialog.GetTexts())), typed);
}

TEST_F(CPersonDlgTest, DeleteAsksFirstAndEndsOnlyWhenTheUserConfirms) {
    CPersonDlg dialog;
    FillWith(dialog, kHanako);
    m_toolkit.ClickButton(IDC_PERSON_DELETE);
    m_toolkit.AnswerMessageBox(IDCANCEL);
    // Placed between the two questions, so it sees the dialog just after the user declined.
    m_toolkit.Inspect([](CDialog& open) {
        EXPECT_EQ(Shown(open), kHanako) << "still open, fields as they were";
    });
    m_toolkit.ClickButton(IDC_PERSON_DELETE);
    m_toolkit.AnswerMessageBox(IDOK);

    EXPECT_EQ(dialog.DoModal(), IDC_PERSON_DELETE);

    const std::vector<MessageBoxRequest> boxes = m_toolkit.GetMessageBoxes();
    // The declined question counts too: two clicks on Delete, two boxes with the same text and
    // buttons.
    ASSERT_EQ(boxes.size(), 2u);
    for (const MessageBoxRequest& box : boxes) {
        EXPECT_EQ(Utf8(box.strText), "該当の情報を削除してよろしいですか？");
        EXPECT_EQ(box.nType, UINT{MB_OKCANCEL | MB_ICONEXCLAMATION});
    }
}

TEST_F(CPersonDlgTest, CancelEscapeAndTheCloseBoxAllEndItAsCancelled) {
    struct Case {
        const char* pszStory;
        std::function<void(HeadlessToolkit&)> close;
    };
    const Case cases[] = {
        {"the Cancel button", [](HeadlessToolkit& t) { t.ClickButton(IDC_PERSON_CANCEL); }},
        {"Escape", [](HeadlessToolkit& t) { t.PressKey(VK_ESCAPE); }},
        {"the close box", [](HeadlessToolkit& t) { t.CloseDialog(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszStory);
        CPersonDlg dialog;
        dialog.m_nMode = 1;
        // Half-finished input must be dropped without a question. No answer is queued, so a
        // message box here would fail the test.
        m_toolkit.TypeText("途中まで");
        c.close(m_toolkit);

        EXPECT_EQ(dialog.DoModal(), IDC_PERSON_CANCEL);
    }
}

TEST_F(CPersonDlgTest, TheStandardAcceptCommandDoesNotCloseIt) {
    CPersonDlg dialog;
    FillWith(dialog, kHanako);
    // Sends IDOK straight to the dialog, whose own OK button has the ID IDC_PERSON_OK. The name is
    // filled in, so a refusal could not come from the name check.
    m_toolkit.QueueInput("the accept command",
                         [this] { m_toolkit.GetActiveWindow().SendMessage(WM_COMMAND, IDOK, 0); });
    // Had IDOK ended the dialog, this step and the click after it would never run, and TearDown
    // would report them.
    m_toolkit.Inspect([](CDialog& open) { EXPECT_TRUE(open.IsWindowVisible()); });
    m_toolkit.ClickButton(IDC_PERSON_CANCEL);

    EXPECT_EQ(dialog.DoModal(), IDC_PERSON_CANCEL);
}

}  // namespace
