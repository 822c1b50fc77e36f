// The open and save dialogs: what they propose, what they filter, and the name they return.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <fstream>
#include <string>

#include "gui/support/DialogScript.h"
#include "toolkit/wx/DefaultExtension.h"
#include "toolkit/wx/WxToolkit.h"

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
    void SetUp() override {
        std::string root = testing::TempDir() + "zokel-gui-XXXXXX";
        ASSERT_NE(mkdtemp(root.data()), nullptr);
        m_root = root;
        m_folder = m_root + "/\xe4\xbd\x8f\xe6\x89\x80\xe9\x8c\xb2";
        ASSERT_TRUE(wxFileName::Mkdir(Utf8(m_folder)));
    }
    void TearDown() override { wxFileName::Rmdir(Utf8(m_root), wxPATH_RMDIR_RECURSIVE); }

    std::string File(const std::string& name) const { return m_folder + "/" + name; }

    DialogScript m_script;
    WxToolkit m_toolkit;
    std::string m_root;
    std::string m_folder;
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

}  // namespace
