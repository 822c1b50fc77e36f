/*
 * Checks the texts that AfxLoadString finds by number and the messages that the exception classes
 * give for a failure. Loaded texts are bytes in the program's code page, so an expectation is
 * either a list of raw bytes or a UTF-8 literal converted with CodePage. Tables passed to
 * AfxAddStringTable outlast the test that adds them, so that test has to leave the standard texts
 * in force for the ones that run after it.
 */
#include "framework/base/StringTable.h"

#include <gtest/gtest.h>

#include "ByteHelpers.h"
#include "framework/base/CArchiveException.h"
#include "framework/base/CFileException.h"
#include "framework/base/CMemoryException.h"
#include "framework/base/CodePage.h"

namespace {

TEST(StringTableTest, StandardTextsComeInTheCodePage) {
    const struct {
        UINT nID;
        std::vector<BYTE> cp932;
    } cases[] = {
        // "予期しないﾌｧｲﾙ形式です。": the half-width katakana stay single bytes.
        {AFX_IDP_FAILED_INVALID_FORMAT,
         Bytes({0x97, 0x5C, 0x8A, 0xFA, 0x82, 0xB5, 0x82, 0xC8, 0x82, 0xA2, 0xCC, 0xA7,
                0xB2, 0xD9, 0x8C, 0x60, 0x8E, 0xAE, 0x82, 0xC5, 0x82, 0xB7, 0x81, 0x42})},
        // "すべてのﾌｧｲﾙ (*.*)"
        {AFX_IDS_ALLFILTER, Bytes({0x82, 0xB7, 0x82, 0xD7, 0x82, 0xC4, 0x82, 0xCC, 0xCC, 0xA7, 0xB2,
                                   0xD9, 0x20, 0x28, 0x2A, 0x2E, 0x2A, 0x29})},
        // "%1 への変更を保存しますか?" ends in an ASCII question mark.
        {AFX_IDP_ASK_TO_SAVE,
         Bytes({0x25, 0x31, 0x20, 0x82, 0xD6, 0x82, 0xCC, 0x95, 0xCF, 0x8D, 0x58, 0x82, 0xF0,
                0x95, 0xDB, 0x91, 0xB6, 0x82, 0xB5, 0x82, 0xDC, 0x82, 0xB7, 0x82, 0xA9, 0x3F})},
        {AFX_IDS_UNTITLED, Bytes({0x96, 0xB3, 0x91, 0xE8})},     // "無題"
        {AFX_IDS_IDLEMESSAGE, Bytes({0xDA, 0xC3, 0xDE, 0xA8})},  // "ﾚﾃﾞｨ"
        {59142, Bytes({0xB6, 0xC5})},                            // "ｶﾅ"
        {59137, Bytes({'C', 'A', 'P'})},
    };
    // Both sides are compared as hex, so a failure prints the bytes that differ, and the source
    // file's own encoding plays no part.
    for (const auto& c : cases) {
        EXPECT_EQ(Hex(AfxLoadString(c.nID)), Hex(c.cp932)) << c.nID;
    }
}

TEST(StringTableTest, TheOtherStandardTextsAreThere) {
    const struct {
        UINT nID;
        const char* utf8;
    } cases[] = {
        {AFX_IDS_OPENFILE, "開く"},
        {AFX_IDS_SAVEFILE, "名前を付けて保存"},
        {AFX_IDP_FAILED_TO_OPEN_DOC, "ﾄﾞｷｭﾒﾝﾄを開くことに失敗しました。"},
        {AFX_IDP_FAILED_TO_SAVE_DOC, "ﾄﾞｷｭﾒﾝﾄの保存に失敗しました。"},
        {AFX_IDP_FAILED_TO_CREATE_DOC, "空のﾄﾞｷｭﾒﾝﾄの作成に失敗しました。"},
        {AFX_IDP_FAILED_TO_START_PRINT, "印刷ｼﾞｮﾌﾞを開始できませんでした。"},
        {AFX_IDP_UNREG_DONE,
         "ｼｽﾃﾑ ﾚｼﾞｽﾄﾘ ｴﾝﾄﾘは削除されています。また、INI ﾌｧｲﾙがある場合は、INI "
         "ﾌｧｲﾙも削除されました。"},
        {59138, "NUM"},
        {59139, "SCRL"},
    };
    for (const auto& c : cases) {
        // This goes the other way from the byte comparison above: the loaded text is turned into
        // UTF-8, so half-width katakana must survive that conversion too.
        EXPECT_EQ(CodePage::ToUtf8(AfxLoadString(c.nID)), c.utf8) << c.nID;
    }
    EXPECT_TRUE(AfxLoadString(1).IsEmpty());  // no table has it
}

TEST(StringTableTest, TheProgramsTableComesFirstAndALaterOneOverrides) {
    constexpr UINT kOwn = 40001;
    // 40001 is new, while AFX_IDS_UNTITLED is also in the framework's table; the second check
    // shows that an added table wins over the standard one.
    AfxAddStringTable({{kOwn, "一"}, {AFX_IDS_UNTITLED, "名前なし"}});
    EXPECT_EQ(AfxLoadString(kOwn), CodePage::FromUtf8("一"));
    EXPECT_EQ(AfxLoadString(AFX_IDS_UNTITLED), CodePage::FromUtf8("名前なし"));
    // kOwn is now in two added tables, and the text of the newer one must be found.
    AfxAddStringTable({{kOwn, "二"}});
    EXPECT_EQ(AfxLoadString(kOwn), CodePage::FromUtf8("二"));
    AfxAddStringTable({{AFX_IDS_UNTITLED, "無題"}});  // what the framework has, for later tests
    EXPECT_EQ(AfxLoadString(AFX_IDS_UNTITLED), CodePage::FromUtf8("無題"));
}

TEST(FileErrorMessageTest, EachCauseHasItsTextWithThePathInserted) {
    const CString path("/home/山田/住所録.sc1");  // file-system bytes: UTF-8
    // Indexed by the cause number, so the order must follow the CFileException values from none to
    // endOfFile. A cause added there needs its text at the same place here, or the loop compares
    // the wrong one or reads past the end. The first text has no place for the path.
    const char* const kExpected[] = {
        "ｴﾗｰはありませんでした。",
        "/home/山田/住所録.sc1 へのｱｸｾｽ中に不明なｴﾗｰが発生しました。",
        "/home/山田/住所録.sc1 が見つかりませんでした。",
        "/home/山田/住所録.sc1 には無効なﾊﾟｽが含まれています。",
        "開いているﾌｧｲﾙが多すぎるため、/home/山田/住所録.sc1 を開けませんでした。",
        "/home/山田/住所録.sc1 へのｱｸｾｽは拒否されました。",
        "/home/山田/住所録.sc1 へ無効なﾌｧｲﾙ ﾊﾝﾄﾞﾙが関連付けられていました。",
        "現在のﾃﾞｨﾚｸﾄﾘ /home/山田/住所録.sc1 は削除できませんでした。",
        "/home/山田/住所録.sc1 を作成できませんでした。そのﾃﾞｨﾚｸﾄﾘはいっぱいです。",
        "/home/山田/住所録.sc1 のｼｰｸに失敗しました。",
        "/home/山田/住所録.sc1 へのｱｸｾｽ中にﾊｰﾄﾞｳｪｱ I/O ｴﾗｰが報告されました。",
        "/home/山田/住所録.sc1 へのｱｸｾｽ中に共有違反が発生しました。",
        "/home/山田/住所録.sc1 へのｱｸｾｽ中にﾛｯｸ違反が発生しました。",
        "/home/山田/住所録.sc1 へのｱｸｾｽ中にﾃﾞｨｽｸがいっぱいになりました。",
        "/home/山田/住所録.sc1 の末尾以降にｱｸｾｽしようとしました。",
    };
    for (int cause = CFileException::none; cause <= CFileException::endOfFile; ++cause) {
        // The path goes in as UTF-8 but is expected in code page bytes, so it has to be converted
        // before it is inserted.
        const CString message = CFileException(cause, 0, path).GetErrorMessage();
        EXPECT_EQ(Hex(message), Hex(CodePage::FromUtf8(kExpected[cause]))) << cause;
    }
}

TEST(FileErrorMessageTest, TheMessageShowsThePathInTheCodePage) {
    // 山 is E5 B1 B1 in the path and 8E 52 in the message; the sharing text ends the message.
    const CString message =
        CFileException(CFileException::sharingViolation, EAGAIN, CString("/tmp/\xE5\xB1\xB1"))
            .GetErrorMessage();
    // Eight bytes: five for "/tmp/", two for 山 in the code page and one for the space after the
    // path.
    EXPECT_EQ(Hex(message.Left(8)), "2F 74 6D 70 2F 8E 52 20");
    // Mid(7) starts at that space, after 5 + 2 bytes of path. Comparing all the rest shows that
    // the EAGAIN passed in adds nothing to the message.
    EXPECT_EQ(message.Mid(7), CodePage::FromUtf8(" へのｱｸｾｽ中に共有違反が発生しました。"));
}

TEST(FileErrorMessageTest, ArchiveAndMemoryFailuresHaveTheirTexts) {
    // A truncated archive shares the text of AFX_IDP_FAILED_INVALID_FORMAT, and a memory failure
    // below shares that of AFX_IDP_FAILED_TO_OPEN_DOC.
    EXPECT_EQ(CArchiveException(CArchiveException::endOfFile).GetErrorMessage(),
              CodePage::FromUtf8("予期しないﾌｧｲﾙ形式です。"));
    EXPECT_EQ(CMemoryException().GetErrorMessage(),
              CodePage::FromUtf8("ﾄﾞｷｭﾒﾝﾄを開くことに失敗しました。"));
}

}  // namespace
