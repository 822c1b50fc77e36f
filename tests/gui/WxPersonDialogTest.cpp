// The record entry dialog on the real toolkit: its fields and buttons realised in Tab order
// with their texts, Enter moving on through the framework's rule, and a registration typed
// into the real edit controls reaching the real list of the main window. What the real GTK
// fields keep, with real keys from the X server (xdotool) and the real clipboard: a pasted
// text's first line only, a text far longer than GTK's own entry holds, kept byte for byte
// when untouched and editable whole, and characters the book cannot hold refused by name.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/resource.h"
#include "app/resources/AppResources.h"
#include "data/CPersonRecord.h"
#include "data/CZokelDoc.h"
#include "framework/base/CodePage.h"
#include "framework/ui/docview/CWinApp.h"
#include "framework/ui/list/CListCtrl.h"
#include "gui/support/DialogScript.h"
#include "gui/support/WhileOpen.h"
#include "gui/support/WxLoop.h"
#include "gui/support/XInput.h"
#include "gui/support/ZokelWindowTest.h"
#include "support/TempFolder.h"
#include "support/TestMainFrame.h"
#include "toolkit/wx/WxListPeer.h"
#include "toolkit/wx/WxListReportDisplay.h"
#include "toolkit/wx/WxToolkit.h"
#include "toolkit/wx/WxWindowPeer.h"
#include "view/CPersonDlg.h"
#include "view/CZokelView.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/timer.h>

#include <gtk/gtk.h>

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

wxTextCtrl& Entry(CWnd& dialog, int nID) {
    return dynamic_cast<wxTextCtrl&>(Shown(dialog.GetDlgItem(nID)));
}

std::string FileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void SetClipboard(const char* pszUtf8) {
    gtk_clipboard_set_text(gtk_clipboard_get(GDK_SELECTION_CLIPBOARD), pszUtf8, -1);
}

class WxPersonDialog : public ZokelWindowTest<> {
  protected:
    // The main window with the record list, on a book of these records.
    CZokelView& StartWith(const std::vector<CPersonRecord*>& records) {
        StartMainWindow();
        for (CPersonRecord* pRecord : records) {
            m_pView->GetDocument()->m_records.Add(pRecord);
        }
        m_pView->GetDocument()->UpdateAllViews(nullptr);
        return *m_pView;
    }
    void Command(UINT nID) {
        m_app->m_pMainWnd->SendMessage(WM_COMMAND, nID, 0);
        RunLoopFor(m_toolkit, 200);
    }

    // Gives the dialog's X window the keyboard focus, as a click on it would, and the field
    // the focus inside it.
    void FocusField(CWnd& dialog, int nID) {
        m_input.Focus(Shown(&dialog));
        dialog.GetDlgItem(nID)->SetFocus();
        RunLoopFor(m_toolkit, 100);
    }
    void Keys(const std::vector<std::string>& keys) { m_input.Keys(keys); }
    void Type(const std::string& strUtf8) { m_input.Do({XInput::TypeText(strUtf8)}); }

    XInput m_input{m_toolkit};
};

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

TEST_F(WxPersonDialog, APastedTextGivesOnlyItsFirstLineAtTheCaret) {
    CPersonDlg dialog;
    dialog.m_strName = CodePage::FromUtf8("様");
    std::vector<wxString> shown;
    WhileOpen steps([&](CWnd& open) {
        FocusField(open, IDC_NAME);
        SetClipboard("山田太郎\n東京都千代田区\n");
        Keys({"Home", "ctrl+v"});
        SetClipboard("03-1234\r\n5678");
        Keys({"Tab", "ctrl+v"});
        shown = {Entry(open, IDC_NAME).GetValue(), Entry(open, IDC_TEL).GetValue()};
        ClickShown(Shown(open.GetDlgItem(IDC_PERSON_OK)));
    });

    ASSERT_EQ(dialog.DoModal(), IDC_PERSON_OK);

    EXPECT_EQ(shown, (std::vector<wxString>{wxString::FromUTF8("山田太郎様"), "03-1234"}));
    EXPECT_EQ(dialog.m_strName, CodePage::FromUtf8("山田太郎様"));
    EXPECT_EQ(dialog.m_strTel, CString("03-1234"));
}

// 70,000 bytes of the unit over and over, then digits.
CString LongText(const CString& strUnit) {
    CString strText;
    while (strText.GetLength() + strUnit.GetLength() <= 70000) {
        strText += strUnit;
    }
    while (strText.GetLength() < 70000) {
        strText += '7';
    }
    return strText;
}

TEST_F(WxPersonDialog, AFieldLongerThanGtkHoldsIsKeptWhenUntouchedAndEditableWhole) {
    const TempFolder folder;
    const std::filesystem::path before = folder.PathOf("before.sc1").GetString();
    const std::filesystem::path after = folder.PathOf("after.sc1").GetString();
    // Letters only (GTK's own entry keeps 65,534 of them), and kanji with 纊 as ED40, which
    // comes back from Unicode as FA5C.
    const CString units[] = {CString("0123456789"), CodePage::FromUtf8("住所ABC") + "\xED\x40"};
    for (const CString& strUnit : units) {
        const CString strAddress = LongText(strUnit);
        SCOPED_TRACE(CodePage::ToUtf8(strUnit));
        CZokelView& view = StartWith(
            {new CPersonRecord(CodePage::FromUtf8("田中"), "03", "", "", strAddress, "")});
        ASSERT_TRUE(view.GetDocument()->OnSaveDocument(CString(before.c_str())));
        view.GetListCtrl().SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED,
                                        LVIS_SELECTED | LVIS_FOCUSED);

        // Opened and accepted without a touch.
        size_t nShownChars = 0;
        {
            WhileOpen steps([&](CWnd& open) {
                nShownChars = Entry(open, IDC_ADDRESS1).GetValue().length();
                ClickShown(Shown(open.GetDlgItem(IDC_PERSON_OK)));
            });
            Command(ID_PERSON_MODIFY);
        }
        ASSERT_TRUE(view.GetDocument()->OnSaveDocument(CString(after.c_str())));
        EXPECT_EQ(nShownChars, wxString::FromUTF8(CodePage::ToUtf8(strAddress)).length())
            << "the field shows the whole text";
        const std::string book = FileBytes(before);
        EXPECT_GT(book.size(), 70000u);
        EXPECT_TRUE(FileBytes(after) == book) << "the book changed";

        // Edited at its very end: the last character replaced by typing.
        {
            WhileOpen steps([&](CWnd& open) {
                FocusField(open, IDC_ADDRESS1);
                Keys({"End", "BackSpace"});
                Type("8");
                ClickShown(Shown(open.GetDlgItem(IDC_PERSON_OK)));
            });
            Command(ID_PERSON_MODIFY);
        }
        const CString strEdited = view.GetDocument()->m_records.GetRecord(0)->GetAddress1();
        const std::string expected = CodePage::ToUtf8(strAddress.Left(69999)) + "8";
        EXPECT_EQ(strEdited.GetLength(), 70000);
        EXPECT_TRUE(CodePage::ToUtf8(strEdited) == expected) << "the edit reached the whole text";
        m_app.reset();
        RunLoopFor(m_toolkit, 50);
    }
}

TEST_F(WxPersonDialog, CharactersTheBookCannotHoldAreNamedAndTheFieldKeepsTheFocus) {
    CZokelView& view = StartWith({});
    wxString strMessage;
    long nIcon = 0;
    bool bFocusBack = false;
    bool bStillOpen = false;
    WhileOpen steps([&](CWnd& open) {
        FocusField(open, IDC_NAME);
        Type("Café한국");
        {
            // From here on: the entry dialog is open already.
            DialogScript script;
            script.ExpectMessageBox([&](wxMessageDialog& box) {
                strMessage = box.GetMessage();
                nIcon = box.GetEffectiveIcon();
                return wxID_OK;
            });
            ClickShown(Shown(open.GetDlgItem(IDC_PERSON_OK)));
        }
        RunLoopFor(m_toolkit, 100);
        bStillOpen = Shown(&open).IsShown();
        bFocusBack = CWnd::GetFocus() == open.GetDlgItem(IDC_NAME) &&
                     wxWindow::FindFocus() == &Entry(open, IDC_NAME);
        Keys({"ctrl+a"});
        Type("Cafe 韓国");
        ClickShown(Shown(open.GetDlgItem(IDC_PERSON_OK)));
    });
    Command(ID_PERSON_NEW);

    EXPECT_EQ(strMessage, wxString::FromUTF8("次の文字は保存できません: é한국"));
    EXPECT_EQ(nIcon, wxICON_EXCLAMATION);
    EXPECT_TRUE(bStillOpen) << "OK closed the dialog";
    EXPECT_TRUE(bFocusBack) << "the focus is not in the name field";
    ASSERT_EQ(view.GetDocument()->m_records.GetSize(), 1);
    EXPECT_EQ(view.GetDocument()->m_records.GetRecord(0)->GetName(),
              CodePage::FromUtf8("Cafe 韓国"));
}

}  // namespace
