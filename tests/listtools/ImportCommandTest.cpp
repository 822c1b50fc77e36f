// The import as a user runs it from the 色々 menu: the open dialog, the people joining the open
// book through the refresh protocol, the selection, the summary and the details to copy, and
// files that cannot be read or are damaged.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CMainFrame.h"
#include "app/resource.h"
#include "framework/base/CFile.h"
#include "framework/ui/docview/CDocTemplate.h"
#include "framework/ui/windows/CDialog.h"
#include "framework/ui/windows/CMenu.h"
#include "framework/ui/windows/WindowStyles.h"
#include "listtools/exchange/ExchangeBooks.h"
#include "support/LastOf.h"
#include "support/ListRows.h"
#include "support/ZokelAppTest.h"
#include "view/CUpdateHint.h"
#include "view/CZokelView.h"

namespace {

// A second view of the book that keeps the hints it was sent.
class HintRecorder : public CView {
  public:
    struct Hint {
        int nKind;
        std::vector<DWORD> indices;
        bool operator==(const Hint&) const = default;
    };
    void OnUpdate(CView* /*pSender*/, LPARAM /*lHint*/, CObject* pHint) override {
        const auto* pUpdate = dynamic_cast<const CUpdateHint*>(pHint);
        ASSERT_NE(pUpdate, nullptr) << "a full refresh would lose the user's selection";
        Hint hint{pUpdate->m_nKind, {}};
        for (int i = 0; i < pUpdate->m_pIndices->GetSize(); ++i) {
            hint.indices.push_back((*pUpdate->m_pIndices)[i]);
        }
        m_hints.push_back(hint);
    }
    std::vector<Hint> m_hints;
};

const PersonFields kYamada = {"山田 太郎", "03-1234-5678",   "090-1111-2222",
                              "100-0001",  "東京都千代田区", "ﾋﾞﾙ 5F"};
const PersonFields kSuzuki = {"鈴木　花子", "", "080-3333-4444", "", "大阪府\"北\"", "2-3, 本町"};

// A vCard 3.0 as phones write it, with what a record cannot hold: Korean letters, a second
// mobile number and an e-mail address.
const char kKoreanCard[] =
    "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:김 한국\r\nN:김;한국;;;\r\n"
    "TEL;TYPE=CELL:090-1111-2222\r\nTEL;TYPE=CELL:080-3333-4444\r\n"
    "EMAIL;TYPE=INTERNET:kim@example.com\r\nEND:VCARD\r\n";

// The header chunk of a picture: bytes no text holds.
const char kPictureChunk[] = "\x00\x00\x00\x0dIHDR\x00\x00\x01\x00";

class ImportCommandTest : public ZokelAppTest {
  protected:
    void SetUp() override {
        ZokelAppTest::SetUp();
        Doc().AddView(&m_recorder);
    }
    void TearDown() override {
        Doc().RemoveView(&m_recorder);
        ZokelAppTest::TearDown();
    }

    CMainFrame& Frame() { return *dynamic_cast<CMainFrame*>(m_app->m_pMainWnd); }
    CZokelView& View() { return *dynamic_cast<CZokelView*>(Frame().GetActiveView()); }
    CListCtrl& List() { return View().GetListCtrl(); }
    // A book of people shown as after File Open: not modified, nothing selected.
    void ShowBook(const std::vector<PersonFields>& people) {
        Doc().m_records.DeleteAll();
        for (const PersonFields& person : people) {
            AddRecord(Doc().m_records, person);
        }
        View().OnInitialUpdate();
    }
    std::vector<PersonFields> Rows() { return RowsOf(List()); }
    std::vector<int> SelectedRows() { return SelectedRowsOf(List()); }
    // The user chooses the import and picks the file; the summary box is answered.
    void ImportThroughDialog(const CString& strPath) {
        m_toolkit.ChooseMenu(ID_TOOL_IMPORT);
        m_toolkit.PickFile(strPath);
        m_toolkit.AnswerMessageBox(IDOK);
    }
    static Bytes BytesOf(const std::string& text) { return Bytes(text.begin(), text.end()); }
    static std::string VCards(const std::vector<PersonFields>& people, VCardVersion version) {
        People exchanged;
        for (const PersonFields& person : people) {
            exchanged.push_back(Cp932Fields(person));
        }
        return VCardsOf(exchanged, version);
    }

    HintRecorder m_recorder;
};

TEST_F(ImportCommandTest, ExportIsOfferedOnlyWhileTheListHasRowsAndImportAlways) {
    for (const int nPeople : {0, 1, 3}) {
        SCOPED_TRACE(nPeople);
        ShowBook(std::vector<PersonFields>(static_cast<size_t>(nPeople), kYamada));
        for (const UINT nID : {ID_TOOL_VCARD_EXPORT, ID_TOOL_IMPORT}) {
            m_toolkit.HighlightMenuItem(nID);
            m_toolkit.CloseMenu();
            m_toolkit.Play();
            const bool bGrayed =
                (Frame().GetMenu()->GetMenuState(nID, MF_BYCOMMAND) & MF_GRAYED) != 0;
            EXPECT_EQ(bGrayed, nID == ID_TOOL_VCARD_EXPORT && nPeople == 0) << nID;
        }
    }
    // Chosen while grayed, the export does nothing: no dialog opens.
    ShowBook({});
    m_toolkit.ChooseMenu(ID_TOOL_VCARD_EXPORT);
    m_toolkit.Play();
    EXPECT_TRUE(m_toolkit.GetFileDialogs().empty());
}

TEST_F(ImportCommandTest, TheOpenDialogOffersVCardAndCsvFilesAndAllFiles) {
    m_toolkit.ChooseMenu(ID_TOOL_IMPORT);
    m_toolkit.CancelFileDialog();
    m_toolkit.Play();

    ASSERT_EQ(m_toolkit.GetFileDialogs().size(), 1u);
    const FileDialogRequest request = m_toolkit.GetFileDialogs()[0];
    EXPECT_TRUE(request.bOpen);
    EXPECT_EQ(Utf8(request.strTitle), "取り込み");
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"vCard/CSV ﾌｧｲﾙ (*.vcf;*.csv)", "*.vcf;*.csv"},
        {"vCard ﾌｧｲﾙ (*.vcf)", "*.vcf"},
        {"CSV ﾌｧｲﾙ (*.csv)", "*.csv"},
        {"すべてのﾌｧｲﾙ (*.*)", "*.*"},
    };
    std::vector<std::pair<std::string, std::string>> offered;
    for (const FileFilter& filter : request.filters) {
        offered.emplace_back(Utf8(filter.strName), Utf8(filter.strPattern));
    }
    EXPECT_EQ(offered, expected);
    EXPECT_EQ(request.nFilterIndex, 0);
    EXPECT_TRUE(request.strDefaultExt.IsEmpty()) << "a name is opened as typed";
    EXPECT_NE(request.dwFlags & OFN_FILEMUSTEXIST, 0u);
    EXPECT_TRUE(m_toolkit.GetMessageBoxes().empty()) << "a cancel imports nothing";
    EXPECT_FALSE(Doc().IsModified());
}

// vCard 4.0 and 3.0 as this program writes them and its own CSV export: the people join the
// end of the book through one insert hint naming the new rows, and they alone are selected.
TEST_F(ImportCommandTest, ThePeopleJoinTheBookThroughAnInsertHintAndBecomeTheSelection) {
    const std::vector<PersonFields> imported = {kYamada, kSuzuki};
    const std::string csv =
        Cp932(
            "氏名,電話番号,携帯№,郵便番号,住所１,住所２\r\n"
            "山田 太郎,03-1234-5678,090-1111-2222,100-0001,東京都千代田区,ﾋﾞﾙ 5F\r\n"
            "鈴木　花子,,080-3333-4444,,\"大阪府\"\"北\"\"\",\"2-3, 本町\"\r\n")
            .ToStdString();
    struct Case {
        const char* pszName;
        std::string bytes;
    };
    const Case cases[] = {
        {"people.vcf", VCards(imported, VCardVersion::V4_0)},
        {"old-phone.vcf", VCards(imported, VCardVersion::V3_0)},
        {"people.csv", csv},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        const std::vector<PersonFields> before = {kSuzuki, kYamada, kSuzuki};
        ShowBook(before);
        List().SetItemState(1, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        m_recorder.m_hints.clear();
        const size_t nBoxesBefore = m_toolkit.GetMessageBoxes().size();
        ImportThroughDialog(WriteFile(c.pszName, BytesOf(c.bytes)));

        m_toolkit.Play();

        std::vector<PersonFields> expected = before;
        expected.insert(expected.end(), imported.begin(), imported.end());
        EXPECT_EQ(Records(), expected);
        EXPECT_EQ(Rows(), expected);
        EXPECT_EQ(m_recorder.m_hints, (std::vector<HintRecorder::Hint>{{HINT_INSERT, {3, 4}}}));
        EXPECT_EQ(SelectedRows(), (std::vector<int>{3, 4}));
        EXPECT_EQ(List().GetNextItem(-1, LVNI_FOCUSED), 3);
        EXPECT_EQ(List().GetEnsureVisibleRequest(), 3);
        EXPECT_TRUE(Doc().IsModified());
        ASSERT_EQ(m_toolkit.GetMessageBoxes().size(), nBoxesBefore + 1);
        EXPECT_EQ(Utf8(LastOf(m_toolkit.GetMessageBoxes()).strText), "2 件を取り込みました。")
            << "nothing changed, so no count of changes";
        EXPECT_TRUE(m_toolkit.ScriptFinished());
    }
}

// The summary counts the people and the changes; the details name each change on a line of
// their own, in a text that has the focus and can be selected and copied but not edited.
TEST_F(ImportCommandTest, WhatWasChangedIsCountedAndListedInADialogToCopyFrom) {
    ShowBook({kYamada});
    const std::string cards = kKoreanCard + VCards({kSuzuki}, VCardVersion::V4_0);
    ImportThroughDialog(WriteFile("mixed.vcf", BytesOf(cards)));
    CString strShown;
    DWORD dwStyle = 0;
    bool bFocused = false;
    std::string strCaption;
    m_toolkit.Inspect([&](CDialog& dialog) {
        strCaption = Utf8(dialog.GetWindowText());
        CWnd* pText = dialog.GetDlgItem(IDC_IMPORT_REPORT_TEXT);
        ASSERT_NE(pText, nullptr);
        strShown = pText->GetWindowText();
        dwStyle = pText->GetStyle();
        bFocused = CWnd::GetFocus() == pText;
    });
    m_toolkit.PressKey(VK_RETURN);

    m_toolkit.Play();

    EXPECT_EQ(Utf8(LastOf(m_toolkit.GetMessageBoxes()).strText),
              "2 件を取り込みました。3 件の項目は変更されています。");
    EXPECT_EQ(strCaption, "取り込みの詳細");
    EXPECT_EQ(Utf8(strShown),
              "1 件目（? ??） 氏名: 保存できない文字 U+AE40 U+D55C U+AD6D を「?」にしました\r\n"
              "1 件目（? ??） TEL: 2 つ目の携帯番号 080-3333-4444 は取り込んでいません\r\n"
              "1 件目（? ??） EMAIL: メールアドレス kim@example.com は取り込んでいません");
    EXPECT_EQ(dwStyle & (ES_MULTILINE | ES_READONLY),
              static_cast<DWORD>(ES_MULTILINE | ES_READONLY));
    EXPECT_TRUE(bFocused);
    EXPECT_EQ(Records().size(), 3u);
    EXPECT_EQ(Records()[2], kSuzuki);
}

// The people before the damage come in; the summary says where reading stopped, and nothing
// else changes.
TEST_F(ImportCommandTest, ADamagedFileBringsThePeopleBeforeTheDamageAndSaysWhereReadingStopped) {
    struct Case {
        const char* pszStory;
        const char* pszName;
        std::string bytes;
        std::vector<PersonFields> people;
        std::string strSummary;
    };
    const std::string twoCards = VCards({kYamada, kSuzuki}, VCardVersion::V4_0);
    size_t nLines = 0;
    for (size_t at = twoCards.find("\r\n"); at != std::string::npos;
         at = twoCards.find("\r\n", at + 2)) {
        ++nLines;
    }
    const Case cases[] = {
        {"a vCard without END",
         "cut.vcf",
         twoCards + "BEGIN:VCARD\r\nVERSION:4.0\r\nFN:途中\r\n",
         {kYamada, kSuzuki},
         "2 件を取り込みました。\r\n" + std::to_string(nLines + 1) +
             " 行目で読み込みを止めました（そこから始まる vCard に END がありません）"},
        {"an unclosed quote",
         "cut.csv",
         Cp932("山田,03-1234-5678,,,,\r\n鈴木,\"090-,,,\r\n").ToStdString(),
         {{"山田", "03-1234-5678", "", "", "", ""}},
         "1 件を取り込みました。\r\n2 "
         "行目で読み込みを止めました（そこで始まる引用符が閉じていません）"},
        {"binary data",
         "photo.csv",
         Cp932("山田,,,,,\r\n").ToStdString() +
             std::string(kPictureChunk, sizeof kPictureChunk - 1),
         {{"山田", "", "", "", "", ""}},
         "1 件を取り込みました。\r\n2 "
         "行目で読み込みを止めました（テキストでないデータがあります）"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszStory);
        ShowBook({kSuzuki});
        const size_t nBoxesBefore = m_toolkit.GetMessageBoxes().size();
        ImportThroughDialog(WriteFile(c.pszName, BytesOf(c.bytes)));

        m_toolkit.Play();

        ASSERT_EQ(m_toolkit.GetMessageBoxes().size(), nBoxesBefore + 1);
        EXPECT_EQ(Utf8(LastOf(m_toolkit.GetMessageBoxes()).strText), c.strSummary);
        std::vector<PersonFields> expected = {kSuzuki};
        expected.insert(expected.end(), c.people.begin(), c.people.end());
        EXPECT_EQ(Records(), expected);
        EXPECT_TRUE(Doc().IsModified());
    }
}

// Like Open, the import asks nothing about a file it cannot read: it shows the message Open
// shows for it, and the book stays as it was.
TEST_F(ImportCommandTest, AFileThatCannotBeReadShowsTheMessageOpenShowsAndChangesNothing) {
    CFile holder;  // another program writes it and lets no one read
    const CString strHeld = WriteFile("held.vcf", BytesOf(VCards({kYamada}, VCardVersion::V4_0)));
    ASSERT_TRUE(holder.Open(strHeld, CFile::modeWrite | CFile::shareExclusive));
    const CString paths[] = {PathOf("missing.vcf"), m_folder.GetPath(), strHeld};
    for (const CString& strPath : paths) {
        SCOPED_TRACE(strPath.ToStdString());
        ShowBook({kSuzuki});
        List().SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
        m_recorder.m_hints.clear();
        m_toolkit.ChooseMenu(ID_TOOL_IMPORT);
        m_toolkit.PickFile(strPath);
        m_toolkit.AnswerMessageBox(IDOK);
        const size_t nBoxesBefore = m_toolkit.GetMessageBoxes().size();
        m_toolkit.Play();
        ASSERT_EQ(m_toolkit.GetMessageBoxes().size(), nBoxesBefore + 1);
        const MessageBoxRequest imported = LastOf(m_toolkit.GetMessageBoxes());

        m_toolkit.PickFile(strPath);
        m_toolkit.AnswerMessageBox(IDOK);
        m_app->OnFileOpen();
        const MessageBoxRequest opened = LastOf(m_toolkit.GetMessageBoxes());

        EXPECT_EQ(Utf8(imported.strText), Utf8(opened.strText));
        EXPECT_EQ(imported.nType, opened.nType);
        EXPECT_EQ(Records(), std::vector<PersonFields>{kSuzuki});
        EXPECT_TRUE(m_recorder.m_hints.empty());
        EXPECT_FALSE(Doc().IsModified());
    }
}

TEST_F(ImportCommandTest, AFileWithNobodyInItLeavesTheBookUnmodifiedAndTheSelectionAlone) {
    ShowBook({kYamada, kSuzuki});
    List().SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
    ImportThroughDialog(WriteFile("empty.vcf", {}));

    m_toolkit.Play();

    EXPECT_EQ(Utf8(LastOf(m_toolkit.GetMessageBoxes()).strText), "0 件を取り込みました。");
    EXPECT_TRUE(m_recorder.m_hints.empty());
    EXPECT_EQ(SelectedRows(), std::vector<int>{1});
    EXPECT_FALSE(Doc().IsModified());
}

}  // namespace
