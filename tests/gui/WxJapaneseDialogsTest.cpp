// The program's message boxes and GTK's own dialogs speak Japanese whatever the user's
// locale: the texts and icons are read from the real GTK widgets on the screen. The test
// program starts the way Zokel does, and runs itself again under other locales.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "framework/base/CodePage.h"
#include "framework/ui/windows/AfxMessageBox.h"
#include "gui/support/GtkWidgets.h"
#include "support/TempFolder.h"
#include "toolkit/wx/WxToolkit.h"

#include <wx/filename.h>
#include <wx/translation.h>

extern char** environ;

namespace {

// What the user saw in a message box and what was pressed.
struct ShownBox {
    std::string strTitle;
    std::vector<std::string> buttons;  // in the order yes, no, OK, cancel; absent ones left out
    std::vector<std::string> icons;
};

// Answers the next GTK message dialog with the response once it is on the screen.
ShownBox AnswerNextMessageDialog(std::function<void()> showBox, int nResponse) {
    ShownBox shown;
    UntilDone answer([&] {
        GtkWidget* pDialog = GtkWidgets::VisibleWindow("GtkMessageDialog");
        if (pDialog == nullptr) {
            return false;
        }
        shown.strTitle = gtk_window_get_title(GTK_WINDOW(pDialog));
        for (int nButton :
             {GTK_RESPONSE_YES, GTK_RESPONSE_NO, GTK_RESPONSE_OK, GTK_RESPONSE_CANCEL}) {
            const std::string strText =
                GtkWidgets::ResponseButtonText(GTK_DIALOG(pDialog), nButton);
            if (!strText.empty()) {
                shown.buttons.push_back(strText);
            }
        }
        shown.icons = GtkWidgets::IconNames(pDialog);
        gtk_dialog_response(GTK_DIALOG(pDialog), nResponse);
        return true;
    });
    showBox();
    return shown;
}

struct BoxCase {
    UINT nType;
    std::vector<std::string> buttons;
    const char* pszIcon;  // null: none
    int nResponse;        // what the user presses
    int nExpectedResult;
};

TEST(WxJapaneseMessageBox, ShowsJapaneseButtonsAndTheIconItAsksFor) {
    const std::vector<std::string> yesNoCancel = {"はい(_Y)", "いいえ(_N)", "キャンセル"};
    const BoxCase cases[] = {
        {MB_OK | MB_ICONEXCLAMATION, {"OK"}, "dialog-warning", GTK_RESPONSE_OK, IDOK},
        {MB_OKCANCEL | MB_ICONEXCLAMATION,
         {"OK", "キャンセル"},
         "dialog-warning",
         GTK_RESPONSE_CANCEL,
         IDCANCEL},
        {MB_YESNOCANCEL | MB_ICONEXCLAMATION, yesNoCancel, "dialog-warning", GTK_RESPONSE_NO, IDNO},
        {MB_YESNO | MB_ICONQUESTION,
         {"はい(_Y)", "いいえ(_N)"},
         "dialog-question",
         GTK_RESPONSE_YES,
         IDYES},
        {MB_OK | MB_ICONSTOP, {"OK"}, "dialog-error", GTK_RESPONSE_OK, IDOK},
        {MB_OK | MB_ICONINFORMATION, {"OK"}, "dialog-information", GTK_RESPONSE_OK, IDOK},
        {MB_OK, {"OK"}, nullptr, GTK_RESPONSE_OK, IDOK},
        // Escape closes it with the answer that changes nothing.
        {MB_YESNOCANCEL | MB_ICONEXCLAMATION, yesNoCancel, "dialog-warning",
         GTK_RESPONSE_DELETE_EVENT, IDCANCEL},
    };
    WxToolkit toolkit;
    for (const BoxCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << std::hex << c.nType);
        MessageBoxRequest request;
        request.strText = CodePage::FromUtf8("該当の情報を削除してよろしいですか？");
        request.strCaption = "zokel";
        request.nType = c.nType;
        int nResult = 0;
        const ShownBox shown =
            AnswerNextMessageDialog([&] { nResult = toolkit.MessageBox(request); }, c.nResponse);
        EXPECT_EQ(nResult, c.nExpectedResult);
        EXPECT_EQ(shown.strTitle, "zokel");
        EXPECT_EQ(shown.buttons, c.buttons);
        if (c.pszIcon != nullptr) {
            EXPECT_EQ(shown.icons, std::vector<std::string>{c.pszIcon});
            EXPECT_TRUE(gtk_icon_theme_has_icon(gtk_icon_theme_get_default(), c.pszIcon))
                << "the icon theme cannot draw " << c.pszIcon;
        } else {
            EXPECT_TRUE(shown.icons.empty());
        }
    }
}

// The program's own messages ask for no icon; an OK or OK/Cancel box then shows the
// exclamation icon.
TEST(WxJapaneseMessageBox, AMessageWithoutAnIconShowsTheExclamation) {
    WxToolkit toolkit;
    AfxSetToolkit(&toolkit);
    for (UINT nType : {UINT{MB_OK}, UINT{MB_OKCANCEL}}) {
        const ShownBox shown = AnswerNextMessageDialog(
            [&] { AfxMessageBox(CodePage::FromUtf8("氏名を入力して下さい。"), nType); },
            GTK_RESPONSE_OK);
        EXPECT_EQ(shown.icons, std::vector<std::string>{"dialog-warning"}) << nType;
    }
    AfxSetToolkit(nullptr);
}

// A folder with one address book in it, for the save dialog.
class WxJapaneseFileDialog : public testing::Test {
  protected:
    void SetUp() override {
        std::ofstream(m_folder.PathOf("family.sc1").GetString()) << "old book";
    }

    TempFolder m_folder;
};

// The user saves over an existing book: GTK's dialog and its own question are Japanese; the
// question is answered with Cancel, then the dialog is cancelled.
TEST_F(WxJapaneseFileDialog, ButtonsLabelsAndTheOverwriteQuestionAreJapanese) {
    FileDialogRequest request;
    request.bOpen = FALSE;
    request.strTitle = CodePage::FromUtf8("名前を付けて保存");
    request.filters = {{CodePage::FromUtf8("Zokel ﾌｧｲﾙ (*.sc1)"), "*.sc1"}};
    request.strDefaultExt = "sc1";
    request.strFileName = m_folder.PathOf("family.sc1");
    request.dwFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST;

    std::string strSave, strCancel, strQuestion, strReplace, strKeep;
    std::vector<std::string> labels;
    bool bAsked = false;
    UntilDone question([&] {
        GtkWidget* pQuestion = GtkWidgets::VisibleWindow("GtkMessageDialog");
        if (pQuestion == nullptr) {
            return false;
        }
        gchar* pszText = nullptr;
        g_object_get(pQuestion, "text", &pszText, nullptr);
        strQuestion = pszText != nullptr ? pszText : "";
        g_free(pszText);
        strReplace = GtkWidgets::ResponseButtonText(GTK_DIALOG(pQuestion), GTK_RESPONSE_ACCEPT);
        strKeep = GtkWidgets::ResponseButtonText(GTK_DIALOG(pQuestion), GTK_RESPONSE_CANCEL);
        bAsked = true;
        gtk_dialog_response(GTK_DIALOG(pQuestion), GTK_RESPONSE_CANCEL);
        return true;
    });
    int nStep = 0;
    UntilDone save([&] {
        GtkWidget* pDialog = GtkWidgets::VisibleWindow("GtkFileChooserDialog");
        if (pDialog == nullptr) {
            return false;
        }
        if (nStep == 0) {
            strSave = GtkWidgets::ResponseButtonText(GTK_DIALOG(pDialog), GTK_RESPONSE_ACCEPT);
            strCancel = GtkWidgets::ResponseButtonText(GTK_DIALOG(pDialog), GTK_RESPONSE_CANCEL);
            labels = GtkWidgets::LabelTexts(pDialog);
        }
        // Save: GTK asks its question in a loop of its own, answered by the other timer. A
        // dialog still loading its folder on a busy machine lets a click pass without asking,
        // so Save is clicked again each second until GTK asks (twenty seconds at most).
        if (!bAsked && nStep < 200) {
            if (nStep++ % 10 == 0 && GtkWidgets::VisibleWindow("GtkMessageDialog") == nullptr) {
                gtk_button_clicked(GTK_BUTTON(
                    gtk_dialog_get_widget_for_response(GTK_DIALOG(pDialog), GTK_RESPONSE_ACCEPT)));
            }
            return false;
        }
        gtk_dialog_response(GTK_DIALOG(pDialog), GTK_RESPONSE_CANCEL);
        return true;
    });

    CString path;
    EXPECT_FALSE(WxToolkit().RunFileDialog(request, path));
    EXPECT_EQ(strSave, "保存(_S)");
    EXPECT_EQ(strCancel, "キャンセル(_C)");
    EXPECT_NE(std::find(labels.begin(), labels.end(), "名前(_N):"), labels.end());
    ASSERT_TRUE(bAsked) << "GTK did not ask before replacing the file";
    EXPECT_EQ(strQuestion, "“family.sc1”はすでに存在します。上書きしますか?");
    EXPECT_EQ(strReplace, "置き換える(_R)");
    EXPECT_EQ(strKeep, "キャンセル(_C)");
    std::string strBook;
    std::getline(std::ifstream(m_folder.PathOf("family.sc1").GetString()), strBook);
    EXPECT_EQ(strBook, "old book");
}

// wx's own texts (the page setup and colour dialogs' titles) come from its Japanese
// catalogue.
TEST(WxJapaneseTexts, WxsOwnTextsAreJapanese) {
    EXPECT_EQ(wxGetTranslation("Page Setup").utf8_string(), "ページの設定");
    EXPECT_EQ(wxGetTranslation("Choose colour").utf8_string(), "色を選んでください");
}

// Only the messages speak Japanese: numbers, characters and the code page conversion behave
// as in the "C" locale.
TEST(WxJapaneseTexts, TheRestOfTheCLibraryKeepsTheCLocale) {
    for (int nCategory : {LC_CTYPE, LC_NUMERIC, LC_TIME, LC_COLLATE}) {
        EXPECT_STREQ(std::setlocale(nCategory, nullptr), "C") << nCategory;
    }
    char szNumber[32];
    std::snprintf(szNumber, sizeof szNumber, "%.2f", 1234.5);
    EXPECT_STREQ(szNumber, "1234.50");
    EXPECT_EQ(std::toupper('i'), 'I');
    const CString strName = CodePage::FromUtf8("山田 太郎 ｱｲｳ");
    EXPECT_EQ(strName, CString("\x8e\x52\x93\x63\x20\x91\xbe\x98\x59\x20\xb1\xb2\xb3"));
    EXPECT_EQ(CodePage::ToUtf8(strName), "山田 太郎 ｱｲｳ");
}

// The same dialogs under the locales users have: the locale's name, and a LANGUAGE that asks
// for another language, change nothing.
TEST(WxJapaneseTexts, AreJapaneseWhateverTheUsersLocale) {
    const std::vector<std::vector<std::string>> locales = {
        {"LANG=C"},
        {"LANG=en_US.UTF-8"},
        {"LC_ALL=C"},
        {"LC_ALL=en_US.UTF-8", "LANGUAGE=en_US:en"},
        {"LANG=C.UTF-8", "LC_MESSAGES=POSIX"},
        {"LANG=de_DE.UTF-8", "LANGUAGE=de"},
    };
    for (const std::vector<std::string>& locale : locales) {
        std::vector<std::string> environment;
        for (char** p = environ; *p != nullptr; ++p) {
            const std::string entry = *p;
            if (!entry.starts_with("LANG") && !entry.starts_with("LC_")) {
                environment.push_back(entry);
            }
        }
        environment.insert(environment.end(), locale.begin(), locale.end());
        std::vector<char*> envp;
        for (std::string& entry : environment) {
            envp.push_back(entry.data());
        }
        envp.push_back(nullptr);
        std::string program = "/proc/self/exe";
        std::string filter =
            "--gtest_filter=WxJapaneseMessageBox.*:WxJapaneseFileDialog.*:"
            "WxJapaneseTexts.WxsOwnTextsAreJapanese:WxJapaneseTexts.TheRestOfTheCLibrary*";
        char* argv[] = {program.data(), filter.data(), nullptr};
        pid_t pid = 0;
        ASSERT_EQ(posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, envp.data()), 0);
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
            << "under " << testing::PrintToString(locale);
    }
}

}  // namespace
