// Texts and paths crossing between our bytes and wxString.
#include <gtest/gtest.h>

#include "toolkit/wx/WxText.h"

#include <wx/strconv.h>

namespace {

TEST(WxText, WidgetTextBecomesCodePage932AndBack) {
    struct Case {
        const char* utf8;
        const char* cp932;
    };
    const Case cases[] = {
        {"山田 太郎", "\x8e\x52\x93\x63 \x91\xbe\x98\x59"},
        {"ﾌｧｲﾙ", "\xcc\xa7\xb2\xd9"},  // half-width katakana stay single bytes
        {"012-345", "012-345"},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WxText::ToText(wxString::FromUTF8(c.utf8)), CString(c.cp932)) << c.utf8;
        EXPECT_EQ(WxText::FromText(c.cp932), wxString::FromUTF8(c.utf8)) << c.utf8;
    }
}

TEST(WxText, CharactersTheCodePageLacksBecomeQuestionMarks) {
    EXPECT_EQ(WxText::ToText(wxString::FromUTF8("김 山田")), CString("? \x8e\x52\x93\x63"));
}

TEST(WxText, PathsKeepTheFileSystemsBytes) {
    const CString path = "/home/user/\xed\x95\x9c \xe4\xbd\x8f\xe6\x89\x80.sc1";  // 한 住所
    EXPECT_EQ(WxText::FromPath(path), wxString::FromUTF8("/home/user/한 住所.sc1"));
    EXPECT_EQ(WxText::ToPath(WxText::FromPath(path)), path);
}

// The file dialogs and drops hand over names as wx reads them from GTK, with its file-name
// conversion; a name that is not UTF-8 comes back as the bytes it was.
TEST(WxText, APathFromTheFileSystemComesBackAsItsBytes) {
    for (const CString& path :
         {CString("/home/user/\x8e\x52\x93\x63.sc1"), CString("/home/user/a\\216b\xff.sc1"),
          CString("/home/user/\xe4\xbd\x8f\xe6\x89\x80.sc1")}) {
        EXPECT_EQ(WxText::ToPath(wxString(path.GetString(), *wxConvFileName)), path)
            << path.GetString();
    }
}

TEST(WxText, APathThatIsNotUtf8StillShowsItsReadableParts) {
    const wxString shown = WxText::FromPath("/home/user/\xff.sc1");
    EXPECT_TRUE(shown.StartsWith("/home/user/")) << shown.utf8_str();
    EXPECT_TRUE(shown.EndsWith(".sc1")) << shown.utf8_str();
}

}  // namespace
