/*
 * Checks how dialog data moves between member variables and controls. DoModal fills the controls
 * from the members on opening, the queued steps then act as the user, and OK copies the controls
 * back while Cancel does not. The steps are only queued before DoModal and run inside it, so
 * whatever they capture by reference must live until it returns.
 */
#include "framework/ui/windows/CDataExchange.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "framework/ui/windows/DialogTest.h"
#include "support/Cp932.h"

namespace {

using CDataExchangeTest = DialogTest;

// ED40, 8790 and EEF9 come back from Unicode as other bytes (FA5C, 81E0, 81CA).
const CString kBytesUnicodeChanges("\xED\x40\x87\x90\xEE\xF9");

TEST_F(CDataExchangeTest, TextsGoIntoTheControlsOnOpeningAndComeBackOutOnOK) {
    TestDialog dialog;
    dialog.m_strName = Cp932("山田 太郎");
    dialog.m_strTel = "03-1234-5678";
    CString strNameShown;
    CString strTelShown;
    // This step stands before the typing, so it sees the texts that came from the members. They
    // are copied out because the controls are gone once DoModal returns.
    m_toolkit.Inspect([&](CDialog& open) {
        strNameShown = open.GetDlgItem(101)->GetWindowText();
        strTelShown = open.GetDlgItem(102)->GetWindowText();
    });
    // Typing replaces the field's whole text: the result is the new number alone, not the old one
    // with the new one after it.
    m_toolkit.TypeTextInto(102, "090-0000-1111");
    m_toolkit.ClickButton(IDOK);

    EXPECT_EQ(dialog.DoModal(), IDOK);

    EXPECT_EQ(Utf8(strNameShown), "山田 太郎");
    EXPECT_EQ(strTelShown, "03-1234-5678");
    EXPECT_EQ(Utf8(dialog.m_strName), "山田 太郎");
    EXPECT_EQ(dialog.m_strTel, "090-0000-1111");
}

TEST_F(CDataExchangeTest, BytesThatDoNotRoundTripThroughUnicodeComeBackExactlyUnlessEdited) {
    struct Case {
        const char* pszStory;
        bool bEditName;
        CString strTyped;
        CString strExpected;
    };
    // The first case leaves the field untouched and must give back the member's own bytes. The
    // other two show that an edit wins, whether it keeps those bytes and adds to them or replaces
    // them altogether.
    const Case cases[] = {
        {"left alone", false, CString(), kBytesUnicodeChanges},
        {"typed by the user", true, kBytesUnicodeChanges + "x", kBytesUnicodeChanges + "x"},
        {"replaced by the user", true, Cp932("佐藤"), Cp932("佐藤")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszStory);
        TestDialog dialog;
        dialog.m_strName = kBytesUnicodeChanges;
        if (c.bEditName) {
            m_toolkit.TypeText(c.strTyped);  // the name field has the focus
        }
        // Enter in the name field presses OK, which starts the copy back into the members.
        m_toolkit.PressKey(VK_RETURN);

        EXPECT_EQ(dialog.DoModal(), IDOK);

        EXPECT_EQ(dialog.m_strName.ToStdString(), c.strExpected.ToStdString());
    }
}

TEST_F(CDataExchangeTest, ABoundMemberControlIsTheControlTheUserSees) {
    TestDialog dialog;
    dialog.m_onInit = [](TestDialog& open) {
        open.m_editName.SetWindowText(Cp932("初期値"));
        return TRUE;
    };
    m_toolkit.Inspect([&dialog](CDialog& open) {
        // The pointers are compared, not the texts: the member object itself stands in the dialog,
        // so calls through m_editName and through GetDlgItem reach the same control.
        EXPECT_EQ(open.GetDlgItem(101), &dialog.m_editName);
        EXPECT_EQ(CWnd::GetFocus(), &dialog.m_editName) << "it kept its place in the Tab order";
        EXPECT_EQ(Utf8(open.GetDlgItem(101)->GetWindowText()), "初期値");
        EXPECT_EQ(dialog.m_nNameChanges, 0) << "the program's text is no user edit";
    });
    m_toolkit.PressKey(VK_TAB);
    m_toolkit.Inspect([](CDialog&) { EXPECT_EQ(FocusedID(), 102); });
    m_toolkit.TypeTextInto(101, "鈴木");
    // The second typing leaves the text as it was, so the change count checked below is 1, not 2.
    m_toolkit.TypeTextInto(101, "鈴木");
    m_toolkit.Inspect([&dialog](CDialog& open) {
        EXPECT_EQ(Utf8(dialog.m_editName.GetWindowText()), "鈴木");
        EXPECT_EQ(dialog.m_nNameChanges, 1) << "the same text again is no change";
        // UpdateData(TRUE) copies the controls into the members while the dialog stays open. The
        // name is therefore already stored, although the dialog is cancelled afterwards.
        EXPECT_TRUE(open.UpdateData(TRUE));
        EXPECT_EQ(Utf8(dialog.m_strName), "鈴木");
    });
    m_toolkit.CloseDialog();

    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_FALSE(dialog.m_editName.IsWindowCreated()) << "it went with the dialog";
}

TEST_F(CDataExchangeTest, ExchangingWithAControlTheDialogLacksIsAFaultNamingTheId) {
    TestDialog dialog(IDD_TEST_PLAIN_OK);
    std::string strFailure;
    m_toolkit.Inspect([&strFailure](CDialog& open) {
        CDataExchange dx(&open, TRUE);
        CString strValue;
        // The error is caught inside the step, so it does not end the dialog and the queued close
        // still runs. The text is kept outside and checked after DoModal.
        strFailure = LogicErrorOf([&] { DDX_Text(&dx, 4242, strValue); });
    });
    m_toolkit.CloseDialog();

    dialog.DoModal();

    EXPECT_NE(strFailure.find("4242"), std::string::npos) << strFailure;
}

}  // namespace
