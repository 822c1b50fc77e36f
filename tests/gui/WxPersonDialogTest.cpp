// The record entry dialog on the real toolkit: its fields and buttons realised in Tab order
// with their texts, Enter moving on through the framework's rule, and a registration typed
// into the real edit controls reaching the real list of the main window.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/resource.h"
#include "app/resources/AppResources.h"
#include "data/CZokelDoc.h"
#include "framework/base/CodePage.h"
#include "framework/ui/CWinApp.h"
#include "gui/support/WhileOpen.h"
#include "gui/support/WxLoop.h"
#include "gui/support/ZokelWindowTest.h"
#include "support/TestMainFrame.h"
#include "toolkit/wx/WxListPeer.h"
#include "toolkit/wx/WxListReportDisplay.h"
#include "toolkit/wx/WxToolkit.h"
#include "toolkit/wx/WxWindowPeer.h"
#include "view/CPersonDlg.h"
#include "view/CZokelView.h"

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/timer.h>

namespace {

wxString Utf8(const char* text) {
    return wxString::FromUTF8(text);
}

wxWindow& Shown(const CWnd* pWnd) {
    return *WxWindowPeer::WidgetOf(pWnd);
}

// What the user does on the keyboard, as wx hands it to the dialog.
void Press(wxWindow& dialog, int nKeyCode) {
    wxKeyEvent key(wxEVT_CHAR_HOOK);
    key.m_keyCode = nKeyCode;
    key.SetEventObject(&dialog);
    dialog.ProcessWindowEvent(key);
}

void ClickShown(wxWindow& button) {
    wxCommandEvent click(wxEVT_BUTTON, button.GetId());
    click.SetEventObject(&button);
    button.ProcessWindowEvent(click);
}

class WxPersonDialog : public ZokelWindowTest<> {};

TEST_F(WxPersonDialog, ShowsItsFieldsAndButtonsInTabOrderAndEnterMovesThroughThem) {
    const char* record[] = {"佐藤花子", "03-1234-5678", "090-8765-4321",
                            "150-0001", "東京都渋谷区", "ｺｰﾎﾟ 101"};
    const char* buttons[] = {"O K", "ｷｬﾝｾﾙ", "削除"};
    CPersonDlg dialog;
    dialog.m_strName = CodePage::FromUtf8(record[0]);
    dialog.m_strTel = CodePage::FromUtf8(record[1]);
    dialog.m_strMobile = CodePage::FromUtf8(record[2]);
    dialog.m_strZip = CodePage::FromUtf8(record[3]);
    dialog.m_strAddress1 = CodePage::FromUtf8(record[4]);
    dialog.m_strAddress2 = CodePage::FromUtf8(record[5]);
    std::vector<wxString> shownInFocusOrder;
    std::vector<bool> widgetFollowed;
    wxString strMessage;
    WhileOpen steps([&](CWnd& open) {
        wxWindow& shown = Shown(&open);
        EXPECT_EQ(shown.GetLabel(), Utf8("個人情報"));
        auto* pMessage = dynamic_cast<wxStaticText*>(&Shown(open.GetDlgItem(IDC_PERSON_MESSAGE)));
        ASSERT_NE(pMessage, nullptr);
        strMessage = pMessage->GetLabel();
        // Enter on the six fields, then Tab over the three buttons and back to the name.
        for (int i = 0; i < 10; ++i) {
            wxWindow* pFocus = wxWindow::FindFocus();
            widgetFollowed.push_back(pFocus == &Shown(CWnd::GetFocus()));
            if (auto* pField = dynamic_cast<wxTextCtrl*>(pFocus)) {
                shownInFocusOrder.push_back(pField->GetValue());
            } else if (auto* pButton = dynamic_cast<wxButton*>(pFocus)) {
                shownInFocusOrder.push_back(pButton->GetLabel());
            } else {
                shownInFocusOrder.push_back("?");
            }
            Press(shown, i < 6 ? WXK_RETURN : WXK_TAB);
        }
        Press(shown, WXK_ESCAPE);
    });

    EXPECT_EQ(dialog.DoModal(), IDC_PERSON_CANCEL);

    EXPECT_EQ(strMessage, Utf8("個人情報の修正・削除を行います。"));
    std::vector<wxString> expected;
    for (const char* pszText : record) {
        expected.push_back(Utf8(pszText));
    }
    for (const char* pszText : buttons) {
        expected.push_back(Utf8(pszText));
    }
    expected.push_back(Utf8(record[0]));  // wrapped round to the name
    EXPECT_EQ(shownInFocusOrder, expected);
    EXPECT_EQ(widgetFollowed, std::vector<bool>(expected.size(), true))
        << "the real focus is where the framework has it";
}

TEST_F(WxPersonDialog, ARegistrationTypedIntoTheRealFieldsAppearsInTheRealList) {
    StartMainWindow();
    if (HasFatalFailure()) {
        return;
    }
    CZokelView* pView = m_pView;
    CWnd* pFrame = m_app->m_pMainWnd;

    const char* typed[] = {"高橋三郎", "06-1234-5678",     "090-0000-1111",
                           "530-0001", "大阪府大阪市北区", "梅田ビル３Ｆ"};
    const int fields[] = {IDC_NAME, IDC_TEL, IDC_MOBILE, IDC_ZIP, IDC_ADDRESS1, IDC_ADDRESS2};
    wxString strMessage;
    WhileOpen steps([&](CWnd& open) {
        strMessage = Shown(open.GetDlgItem(IDC_PERSON_MESSAGE)).GetLabel();
        EXPECT_FALSE(Shown(open.GetDlgItem(IDC_PERSON_DELETE)).IsEnabled());
        for (int i = 0; i < 6; ++i) {
            auto& field = dynamic_cast<wxTextCtrl&>(Shown(open.GetDlgItem(fields[i])));
            field.SetFocus();
            field.AppendText(Utf8(typed[i]));  // what the user types arrives as text events
        }
        ClickShown(Shown(open.GetDlgItem(IDC_PERSON_OK)));
    });
    pFrame->SendMessage(WM_COMMAND, ID_PERSON_NEW, 0);
    RunLoopFor(m_toolkit, 200);

    EXPECT_EQ(strMessage, Utf8("個人情報を新規に登録します。"));
    auto* pPeer = dynamic_cast<WxListPeer*>(pView->GetPeer());
    ASSERT_NE(pPeer, nullptr);
    WxListReportDisplay& report = pPeer->GetReportDisplay();
    ASSERT_EQ(report.GetItemCount(), 1);
    for (int c = 0; c < 6; ++c) {
        EXPECT_EQ(report.GetItemText(0, c), Utf8(typed[c])) << "column " << c;
    }
    EXPECT_TRUE(pView->GetDocument()->IsModified());
}

}  // namespace
