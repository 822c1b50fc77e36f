// Message boxes as the user sees them: the caption, the icon, the buttons and the Japanese
// text, converted from the code page 932 bytes the framework hands over.
#include <gtest/gtest.h>

#include "gui/support/DialogScript.h"
#include "toolkit/wx/WxToolkit.h"

namespace {

// Checks how WxToolkit turns a MessageBoxRequest into a wx message dialog, and the dialog's answer
// back into a framework result. A DialogScript is set up before each call, because MessageBox does
// not return until the box is answered; its callback plays the user, copies out what the box shows
// and returns the wx id of the answer. The copies are compared once the call is over.
wxString Utf8(const char* text) {
    return wxString::FromUTF8(text);
}

long Buttons(const wxMessageDialog& box) {
    // Keeps only the button bits, so icon and other style flags do not disturb the comparison.
    // wxYES_NO is two bits, Yes and No together.
    return box.GetMessageDialogStyle() & (wxOK | wxCANCEL | wxYES_NO);
}

TEST(WxMessageBox, FileNotFoundShowsJapaneseTextWithExclamationAndOk) {
    DialogScript script;
    wxString message, caption;
    long buttons = 0, icon = 0;
    script.ExpectMessageBox([&](wxMessageDialog& box) {
        message = box.GetMessage();
        caption = box.GetCaption();
        buttons = Buttons(box);
        icon = box.GetEffectiveIcon();
        return wxID_OK;
    });

    MessageBoxRequest request;
    // "/home/user/住所録.sc1 が見つかりませんでした。" in code page 932
    request.strText =
        "/home/user/\x8f\x5a\x8f\x8a\x98\x5e.sc1 "
        "\x82\xaa\x8c\xa9\x82\xc2\x82\xa9\x82\xe8\x82\xdc\x82\xb9\x82\xf1\x82\xc5\x82\xb5\x82\xbd"
        "\x81\x42";
    request.strCaption = "zokel";
    request.nType = MB_OK | MB_ICONEXCLAMATION;
    WxToolkit toolkit;

    EXPECT_EQ(toolkit.MessageBox(request), IDOK);
    EXPECT_EQ(message, Utf8("/home/user/住所録.sc1 が見つかりませんでした。"));
    EXPECT_EQ(caption, "zokel");
    EXPECT_EQ(buttons, wxOK);
    EXPECT_EQ(icon, wxICON_EXCLAMATION);
}

TEST(WxMessageBox, BytesThatAreNotCodePage932KeepTheRestOfTheText) {
    DialogScript script;
    wxString message;
    script.ExpectMessageBox([&](wxMessageDialog& box) {
        message = box.GetMessage();
        return wxID_OK;
    });

    MessageBoxRequest request;
    request.strText = "\x8e\x52\x93\x63\x82";  // 山田, then a lead byte with nothing after it
    request.strCaption = "zokel";
    WxToolkit().MessageBox(request);

    // The two whole characters must survive, and the lone lead byte must show up as the
    // replacement character U+FFFD rather than empty the whole text.
    EXPECT_TRUE(message.StartsWith(Utf8("山田"))) << message.utf8_str();
    EXPECT_NE(message.Find(wxUniChar(0xFFFD)), wxNOT_FOUND) << message.utf8_str();
}

struct ButtonCase {
    UINT nType;
    long expectedButtons;
    long expectedIcon;
    // Can be a button the box does not have: wxID_CANCEL is also what a closed box reports.
    int userAnswer;  // what the user pressed, as wx reports it
    int expectedResult;
};

class WxMessageBoxButtons : public testing::TestWithParam<ButtonCase> {};

TEST_P(WxMessageBoxButtons, ShowTheButtonsAndIconAndReturnTheAnswer) {
    const ButtonCase& c = GetParam();
    DialogScript script;
    long buttons = 0, icon = 0;
    script.ExpectMessageBox([&](wxMessageDialog& box) {
        buttons = Buttons(box);
        // When a style names no icon, wx picks one from the buttons. Rows that expect wxICON_NONE
        // therefore need the toolkit to ask for no icon explicitly.
        icon = box.GetEffectiveIcon();
        return c.userAnswer;
    });

    MessageBoxRequest request;
    request.strText = "?";
    request.strCaption = "zokel";
    request.nType = c.nType;

    EXPECT_EQ(WxToolkit().MessageBox(request), c.expectedResult);
    EXPECT_EQ(buttons, c.expectedButtons);
    EXPECT_EQ(icon, c.expectedIcon);
}

// Every row runs as a test of its own. Rows with the same nType differ in the answer: wxID_CANCEL
// becomes IDCANCEL where the box has a Cancel button, but IDOK for MB_OK and IDNO for MB_YESNO.
INSTANTIATE_TEST_SUITE_P(
    AllButtonSets, WxMessageBoxButtons,
    testing::Values(
        ButtonCase{MB_OK, wxOK, wxICON_NONE, wxID_OK, IDOK},
        ButtonCase{MB_OKCANCEL | MB_ICONEXCLAMATION, wxOK | wxCANCEL, wxICON_EXCLAMATION, wxID_OK,
                   IDOK},
        ButtonCase{MB_OKCANCEL | MB_ICONEXCLAMATION, wxOK | wxCANCEL, wxICON_EXCLAMATION,
                   wxID_CANCEL, IDCANCEL},
        ButtonCase{MB_YESNO | MB_ICONQUESTION, wxYES_NO, wxICON_QUESTION, wxID_YES, IDYES},
        ButtonCase{MB_YESNO | MB_ICONQUESTION, wxYES_NO, wxICON_QUESTION, wxID_NO, IDNO},
        ButtonCase{MB_YESNOCANCEL | MB_ICONEXCLAMATION, wxYES_NO | wxCANCEL, wxICON_EXCLAMATION,
                   wxID_YES, IDYES},
        ButtonCase{MB_YESNOCANCEL | MB_ICONEXCLAMATION, wxYES_NO | wxCANCEL, wxICON_EXCLAMATION,
                   wxID_NO, IDNO},
        ButtonCase{MB_YESNOCANCEL | MB_ICONEXCLAMATION, wxYES_NO | wxCANCEL, wxICON_EXCLAMATION,
                   wxID_CANCEL, IDCANCEL},
        ButtonCase{MB_OK | MB_ICONSTOP, wxOK, wxICON_ERROR, wxID_OK, IDOK},
        ButtonCase{MB_OK | MB_ICONINFORMATION, wxOK, wxICON_INFORMATION, wxID_OK, IDOK},
        // Closed without a button (Escape or the close box): the answer that changes nothing.
        ButtonCase{MB_OK, wxOK, wxICON_NONE, wxID_CANCEL, IDOK},
        ButtonCase{MB_YESNO, wxYES_NO, wxICON_NONE, wxID_CANCEL, IDNO}));

}  // namespace
