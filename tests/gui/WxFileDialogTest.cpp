// The open and save dialogs: what they propose, what they filter, and the name they return.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <string>

#include "framework/base/CodePage.h"
#include "framework/ui/windows/CFolderBrowser.h"
#include "gui/support/DialogScript.h"
#include "gui/support/GtkWidgets.h"
#include "support/TempFolder.h"
#include "toolkit/wx/DefaultExtension.h"
#include "toolkit/wx/WxAnyCaseFilters.h"
#include "toolkit/wx/WxToolkit.h"

#include <gtk/gtk.h>
#include <wx/filename.h>

namespace {

wxString Utf8(const std::string& text) {
    return wxString::FromUTF8(text.c_str());
}

// "Zokel ﾌｧｲﾙ (*.sc1)" and "すべてのﾌｧｲﾙ (*.*)" in code page 932.
const char kZokelFiles[] = "Zokel \xcc\xa7\xb2\xd9 (*.sc1)";
const char kAllFiles[] = "\x82\xb7\x82\xd7\x82\xc4\x82\xcc\xcc\xa7\xb2\xd9 (*.*)";

FileDialogRequest SaveAsRequest(const std::string& proposedPath) {
    FileDialogRequest request;
    request.bOpen = FALSE;
    request.strTitle = "\x96\xbc\x91\x4f\x82\xf0\x95\x74\x82\xaf\x82\xc4\x95\xdb\x91\xb6";
    request.filters = {{kZokelFiles, "*.sc1"}, {kAllFiles, "*.*"}};
    request.strDefaultExt = "sc1";
    request.strFileName = CString(proposedPath);
    request.dwFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST;
    return request;
}

FileDialogRequest OpenRequest() {
    FileDialogRequest request = SaveAsRequest("");
    request.bOpen = TRUE;
    request.strTitle = "\x8a\x4a\x82\xad";  // 開く
    request.dwFlags = OFN_HIDEREADONLY | OFN_FILEMUSTEXIST;
    return request;
}

// A folder named 住所録 in a fresh temporary directory.
class WxFileDialog : public testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(wxFileName::Mkdir(Utf8(m_folder))); }

    std::string File(const std::string& name) const { return m_folder + "/" + name; }

    DialogScript m_script;
    WxToolkit m_toolkit;
    TempFolder m_root;
    const std::string m_folder =
        m_root.PathOf("\xe4\xbd\x8f\xe6\x89\x80\xe9\x8c\xb2").ToStdString();
};

TEST_F(WxFileDialog, SaveAsProposesTheNameAndAddsTheExtensionTheUserLeftOut) {
    wxString title, wildcard, directory, fileName;
    long style = 0;
    int filterIndex = -1;
    m_script.ExpectFileDialog([&](wxFileDialog& dialog) {
        title = dialog.GetMessage();
        wildcard = dialog.GetWildcard();
        directory = dialog.GetDirectory();
        fileName = dialog.GetFilename();
        filterIndex = dialog.GetFilterIndex();
        style = dialog.GetWindowStyle();
        ChooseFile(dialog, Utf8(File("\xe5\xae\xb6\xe6\x97\x8f")));  // the user types 家族
        return wxID_OK;
    });

    CString path;
    ASSERT_TRUE(m_toolkit.RunFileDialog(SaveAsRequest(File("\xe5\x8f\x8b\xe4\xba\xba.sc1")), path));

    EXPECT_EQ(title, wxString::FromUTF8("名前を付けて保存"));
    // "*.*" reaches GTK as "*": GTK would otherwise hide every name without a dot.
    EXPECT_EQ(wildcard, wxString::FromUTF8("Zokel ﾌｧｲﾙ (*.sc1)|*.sc1|すべてのﾌｧｲﾙ (*.*)|*"));
    EXPECT_EQ(filterIndex, 0);
    EXPECT_EQ(directory, Utf8(m_folder));
    EXPECT_EQ(fileName, wxString::FromUTF8("友人.sc1"));
    EXPECT_TRUE(style & wxFD_SAVE);
    EXPECT_TRUE(style & wxFD_OVERWRITE_PROMPT);
    EXPECT_EQ(path.ToStdString(), File("\xe5\xae\xb6\xe6\x97\x8f.sc1"));
}

TEST_F(WxFileDialog, OpenReturnsTheChosenFileAsItIsAndCancelReturnsNothing) {
    std::ofstream(File("notes.txt")) << "not an address book, but any file may be opened";
    long style = 0;
    int filterIndex = -1;
    m_script.ExpectFileDialog([&](wxFileDialog& dialog) {
        style = dialog.GetWindowStyle();
        filterIndex = dialog.GetFilterIndex();
        ChooseFile(dialog, Utf8(File("notes.txt")));
        return wxID_OK;
    });
    m_script.ExpectFileDialog([](wxFileDialog&) { return wxID_CANCEL; });

    FileDialogRequest request = OpenRequest();
    request.nFilterIndex = 1;
    CString path;
    ASSERT_TRUE(m_toolkit.RunFileDialog(request, path));
    EXPECT_EQ(path.ToStdString(), File("notes.txt"));
    EXPECT_TRUE(style & wxFD_OPEN);
    EXPECT_TRUE(style & wxFD_FILE_MUST_EXIST);
    EXPECT_EQ(filterIndex, 1);

    CString untouched = "before";
    EXPECT_FALSE(m_toolkit.RunFileDialog(OpenRequest(), untouched));
    EXPECT_EQ(untouched.ToStdString(), "before");
}

// GTK asked about the name as typed; the added extension can name a file that already exists,
// and replacing it must still be the user's decision.
TEST_F(WxFileDialog, SaveAsAsksBeforeTheAddedExtensionReplacesAFile) {
    std::ofstream(File("family.sc1")) << "old book";
    wxString question;
    auto typeFamily = [&](wxFileDialog& dialog) {
        ChooseFile(dialog, Utf8(File("family")));
        return wxID_OK;
    };
    m_script.ExpectFileDialog(typeFamily);
    m_script.ExpectMessageBox([&](wxMessageDialog& box) {
        question = box.GetMessage();
        return wxID_NO;  // the dialog comes back for another name
    });
    m_script.ExpectFileDialog(typeFamily);
    m_script.ExpectMessageBox([](wxMessageDialog&) { return wxID_YES; });

    CString path;
    ASSERT_TRUE(m_toolkit.RunFileDialog(SaveAsRequest(""), path));
    EXPECT_EQ(path.ToStdString(), File("family.sc1"));
    EXPECT_EQ(question, wxString::FromUTF8("family.sc1 は既に存在します。\n上書きしますか?"));
}

TEST(DefaultExtension, IsAddedOnlyToANameWithoutOne) {
    struct Case {
        const char* typed;
        const char* extension;
        const char* returned;
    };
    const Case cases[] = {
        {"/home/user/book", "sc1", "/home/user/book.sc1"},
        {"/home/user/book.sc1", "sc1", "/home/user/book.sc1"},
        {"/home/user/book.txt", "sc1", "/home/user/book.txt"},
        {"/home/user.d/book", "sc1", "/home/user.d/book.sc1"},  // a dot in a folder is no extension
        {"/home/user/.book", "sc1", "/home/user/.book"},
        {"book", "sc1", "book.sc1"},
        {"/home/user/book", "", "/home/user/book"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WithDefaultExtension(c.typed, c.extension).ToStdString(), c.returned) << c.typed;
    }
}

TEST(WxAnyCaseFilters, EveryLetterOfAPatternMatchesInBothCases) {
    struct Case {
        const char* pattern;
        const char* anyCase;
    };
    const Case cases[] = {
        {"*.sc1", "*.[sS][cC]1"},
        {"*.csv", "*.[cC][sS][vV]"},
        {"*.SC1", "*.[sS][cC]1"},
        {"*", "*"},
        {"*.[ch]", "*.[ch]"},       // a set is left as written
        {"[]a]*.x", "[]a]*.[xX]"},  // "]" first in a set belongs to it
        {"[!a]*.x", "[!a]*.[xX]"},
        {"\\*a", "\\*[aA]"},  // an escaped character stays escaped
        {"book?.sc1", "[bB][oO][oO][kK]?.[sS][cC]1"},
        {"*.\xe4\xbd\x8f", "*.\xe4\xbd\x8f"},  // non-ASCII text stays as it is
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WxAnyCaseFilters::AnyCasePattern(Utf8(c.pattern)), Utf8(c.anyCase)) << c.pattern;
    }
}

// Whether the dialog's filter at the index shows the name.
bool Shows(wxFileDialog& dialog, int nFilter, const char* pszName) {
    GSList* pFilters = gtk_file_chooser_list_filters(GTK_FILE_CHOOSER(dialog.m_widget));
    GtkFileFilter* pFilter = GTK_FILE_FILTER(g_slist_nth_data(pFilters, nFilter));
    g_slist_free(pFilters);
    GtkFileFilterInfo info{};
    info.contains = GTK_FILE_FILTER_DISPLAY_NAME;
    info.display_name = pszName;
    return gtk_file_filter_filter(pFilter, &info);
}

TEST_F(WxFileDialog, TheFiltersMatchNamesInAnyCaseAndKeepTheirNamesAndExtension) {
    std::vector<std::string> filterNames;
    std::string proposedName;
    wxString wildcard;
    m_script.ExpectFileDialog([&](wxFileDialog& dialog) {
        GSList* pFilters = gtk_file_chooser_list_filters(GTK_FILE_CHOOSER(dialog.m_widget));
        for (GSList* p = pFilters; p != nullptr; p = p->next) {
            filterNames.push_back(gtk_file_filter_get_name(GTK_FILE_FILTER(p->data)));
        }
        g_slist_free(pFilters);
        gchar* pszName = gtk_file_chooser_get_current_name(GTK_FILE_CHOOSER(dialog.m_widget));
        proposedName = pszName;
        g_free(pszName);
        wildcard = dialog.GetWildcard();
        for (const char* pszName : {"lower.sc1", "UPPER.SC1", "Mixed.Sc1", "\xe4\xbd\x8f.SC1"}) {
            EXPECT_TRUE(Shows(dialog, 0, pszName)) << pszName;
            EXPECT_TRUE(Shows(dialog, 1, pszName)) << pszName;
        }
        for (const char* pszName : {"notes.txt", "book.sc10", "book.sc1.bak", "sc1", "README"}) {
            EXPECT_FALSE(Shows(dialog, 0, pszName)) << pszName;
            EXPECT_TRUE(Shows(dialog, 1, pszName)) << pszName;
        }
        return wxID_CANCEL;
    });

    CString path;
    // A new book: the proposed name has no extension, and wx adds the filter's own.
    EXPECT_FALSE(m_toolkit.RunFileDialog(SaveAsRequest(File("\xe7\x84\xa1\xe9\xa1\x8c")), path));
    EXPECT_EQ(filterNames, (std::vector<std::string>{
                               "Zokel \xef\xbe\x8c\xef\xbd\xa7\xef\xbd\xb2\xef\xbe\x99 (*.sc1)",
                               "\xe3\x81\x99\xe3\x81\xb9\xe3\x81\xa6\xe3\x81\xae\xef\xbe\x8c\xef"
                               "\xbd\xa7\xef\xbd\xb2\xef\xbe\x99 (*.*)"}));
    EXPECT_EQ(proposedName, "\xe7\x84\xa1\xe9\xa1\x8c.sc1");
    EXPECT_EQ(wildcard, wxString::FromUTF8("Zokel ﾌｧｲﾙ (*.sc1)|*.sc1|すべてのﾌｧｲﾙ (*.*)|*"));
}

// The names GTK's open dialog lists in its file view, once it has read the folder.
std::set<std::string> ListedNames(GtkWidget* pDialog) {
    std::set<std::string> names;
    for (GtkWidget* pWidget : GtkWidgets::Descendants(pDialog)) {
        GtkTreeModel* pModel =
            GTK_IS_TREE_VIEW(pWidget) ? gtk_tree_view_get_model(GTK_TREE_VIEW(pWidget)) : nullptr;
        // The file view's model, whose first column is the display name.
        if (pModel == nullptr || std::string(G_OBJECT_TYPE_NAME(pModel)) != "GtkFileSystemModel" ||
            gtk_tree_model_get_column_type(pModel, 0) != G_TYPE_STRING) {
            continue;
        }
        GtkTreeIter iter;
        for (gboolean bRow = gtk_tree_model_get_iter_first(pModel, &iter); bRow;
             bRow = gtk_tree_model_iter_next(pModel, &iter)) {
            gchar* pszName = nullptr;
            gtk_tree_model_get(pModel, &iter, 0, &pszName, -1);
            names.insert(pszName != nullptr ? pszName : "");
            g_free(pszName);
        }
    }
    return names;
}

// The user opens a folder of books copied from Windows: GTK's own dialog on the screen lists
// UPPER.SC1 beside lower.sc1 and hides the text file.
TEST(WxOpenDialog, ListsBooksWhateverTheCaseOfTheirNames) {
    const TempFolder temporary;
    const std::string folder = temporary.GetPath().ToStdString();
    for (const char* pszName : {"UPPER.SC1", "lower.sc1", "notes.txt"}) {
        std::ofstream(folder + "/" + pszName) << "4 bytes";
    }
    std::set<std::string> listed;
    int nTicks = 0;
    UntilDone look([&] {
        GtkWidget* pDialog = GtkWidgets::VisibleWindow("GtkFileChooserDialog");
        if (pDialog == nullptr) {
            return false;
        }
        listed = ListedNames(pDialog);
        if (listed.size() < 2 && ++nTicks < 50) {
            return false;  // still reading the folder
        }
        gtk_dialog_response(GTK_DIALOG(pDialog), GTK_RESPONSE_CANCEL);
        return true;
    });
    FileDialogRequest request = OpenRequest();
    request.strFileName = CString((folder + "/lower.sc1").c_str());
    CString path;
    EXPECT_FALSE(WxToolkit().RunFileDialog(request, path));
    EXPECT_EQ(listed, (std::set<std::string>{"UPPER.SC1", "lower.sc1"}));
}

}  // namespace

// A folder chosen in GTK's real folder chooser whose name text cannot hold comes back with
// those characters named, and '?' in their place in the text, never passed on unsaid.
TEST(WxFolderChooser, AChosenFolderNamesTheCharactersTextCannotHold) {
    const TempFolder temporary;
    const std::string folder = temporary.GetPath().ToStdString();
    const std::string strKorean = folder + "/\xed\x95\x9c\xea\xb5\xad";  // 한국
    ASSERT_TRUE(wxFileName::Mkdir(Utf8(strKorean)));
    WxToolkit toolkit;
    AfxSetToolkit(&toolkit);
    bool bInFolder = false;
    UntilDone choose([&] {
        GtkWidget* pDialog = GtkWidgets::VisibleWindow("GtkFileChooserDialog");
        if (pDialog == nullptr) {
            return false;
        }
        // The chooser takes its folder in the background: the choice waits until it is there.
        gchar* pszFolder = gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(pDialog));
        bInFolder = pszFolder != nullptr && strKorean == pszFolder;
        g_free(pszFolder);
        if (!bInFolder) {
            gtk_file_chooser_set_current_folder(GTK_FILE_CHOOSER(pDialog), strKorean.c_str());
            return false;
        }
        gtk_dialog_response(GTK_DIALOG(pDialog), GTK_RESPONSE_ACCEPT);
        return true;
    });
    CFolderBrowser browser(CodePage::FromUtf8("フォルダを選択してください"), CString(), nullptr);
    EXPECT_EQ(browser.Browse(), 1);
    AfxSetToolkit(nullptr);
    EXPECT_TRUE(bInFolder);
    EXPECT_EQ(browser.GetUnsavableText(), "한국");
    EXPECT_EQ(CodePage::ToUtf8(browser.GetPath()), folder + "/??");
}
