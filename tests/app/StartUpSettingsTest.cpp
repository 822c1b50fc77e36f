// What the program remembers between runs (the recent files and the preview's page count),
// the recent files in the File menu, dropped files and the end of a run.
#include <sys/stat.h>

#include "app/StartUpTest.h"
#include "framework/base/PathName.h"
#include "framework/ui/commands/CommandIds.h"
#include "framework/ui/desktop/CRecentFileList.h"
#include "framework/ui/windows/CMenu.h"
#include "support/FileBytes.h"
#include "support/LastOf.h"

namespace {

// Adds to the start-up fixture two views of the recent files: the list the program holds, and the
// menu texts made from it.
class StartUpSettingsTest : public StartUpTest {
  protected:
    // Books a.sc1, b.sc1, ... saved in that order, each with one record.
    std::vector<CString> SaveBooks(int nBooks) {
        std::vector<CString> paths;
        for (int i = 0; i < nBooks; ++i) {
            // Each book starts from a new document, so it does not carry over the records of the
            // one before.
            m_app->OnFileNew();
            // i = 0 gives a.sc1 and i = 4 gives e.sc1; more than 26 books would run past the
            // letters.
            paths.push_back(SaveBook(std::string(1, static_cast<char>('a' + i)) + ".sc1", 1));
        }
        return paths;
    }

    // Newest first, in the list's own order. Slots without a path are left out, and a program
    // without a list gives an empty result.
    std::vector<CString> RecentFiles() const {
        std::vector<CString> paths;
        const CRecentFileList* pList = m_app->GetRecentFileList();
        for (int i = 0; pList != nullptr && i < pList->GetSize(); ++i) {
            if (!(*pList)[i].IsEmpty()) {
                paths.push_back((*pList)[i]);
            }
        }
        return paths;
    }

    // The File menu as the user sees it once opened: its items' texts from the first recent
    // file on, up to the separator after them.
    std::vector<std::string> RecentFileItems() {
        // These steps are queued and happen in Play. Opening the menu brings its recent file items
        // up to date, so without it the texts read below could be old ones.
        m_toolkit.HighlightMenuItem(ID_FILE_MRU_FILE1);
        m_toolkit.CloseMenu();
        m_toolkit.Play();
        int nPos = -1;
        // Finds the menu that holds the first recent file and sets nPos to that item's place,
        // where the loop begins.
        CMenu* pFile = Frame().GetMenu()->FindCommand(ID_FILE_MRU_FILE1, nPos);
        std::vector<std::string> texts;
        // A separator has the ID 0, which ends the loop, as does the end of the menu.
        for (; nPos < pFile->GetMenuItemCount() && pFile->GetMenuItemID(nPos) != 0; ++nPos) {
            texts.push_back(Utf8(pFile->GetMenuString(static_cast<UINT>(nPos), MF_BYPOSITION)));
        }
        return texts;
    }

    UINT ItemState(UINT nID) { return Frame().GetMenu()->GetMenuState(nID, MF_BYCOMMAND); }
};

TEST_F(StartUpSettingsTest, FourRecentFilesMostRecentFirstAreWrittenAtExitAndReadBack) {
    ASSERT_TRUE(Start());
    // Five books for four places: after e.sc1 the list reads e, d, c, b and a.sc1 has dropped out.
    const std::vector<CString> books = SaveBooks(5);
    ASSERT_TRUE(m_app->OpenDocumentFile(books[1]) != nullptr);  // moves to the front
    // Opening b.sc1 again moves it to the front without a second entry: b, e, d, c.
    const std::vector<CString> expected = {books[1], books[4], books[3], books[2]};
    EXPECT_EQ(RecentFiles(), expected);
    EXPECT_EQ(Finish(), 0);
    // The whole text is compared, so any further section or key would fail the test.
    EXPECT_EQ(SettingsText(), "[Recent File List]\nFile1=" + books[1].ToStdString() + "\nFile2=" +
                                  books[4].ToStdString() + "\nFile3=" + books[3].ToStdString() +
                                  "\nFile4=" + books[2].ToStdString() + "\n")
        << "no PreviewPages while it is 0";

    ASSERT_TRUE(Start());
    EXPECT_EQ(RecentFiles(), expected);
}

TEST_F(StartUpSettingsTest, OnlyTheEntriesThereAreAreRewrittenAndOldOnesGo) {
    // File2 is missing and File9 lies beyond the four places. The gap closes, so File3 is written
    // back as File2, and File9 disappears. In the result the list stands after [Settings], though
    // it came first here.
    WriteSettings(
        "[Recent File List]\nFile1=/gone/one.sc1\nFile3=/gone/three.sc1\nFile9=/x\n"
        "[Settings]\nPreviewPages=2\n");
    ASSERT_TRUE(Start());
    EXPECT_EQ(RecentFiles(), (std::vector<CString>{"/gone/one.sc1", "/gone/three.sc1"}));
    EXPECT_EQ(m_app->m_nNumPreviewPages, 2u);
    EXPECT_EQ(Finish(), 0);
    EXPECT_EQ(SettingsText(),
              "[Settings]\nPreviewPages=2\n"
              "[Recent File List]\nFile1=/gone/one.sc1\nFile2=/gone/three.sc1\n");
}

TEST_F(StartUpSettingsTest, UnreadableSettingsTakeTheirDefaults) {
    // Text with no usable section, a count that is no number, and a negative one, which must not
    // turn into a huge unsigned count.
    for (const char* pszText :
         {"garbage\n=\n[", "[Settings]\nPreviewPages=two\n", "[Settings]\nPreviewPages=-1\n"}) {
        // Has to come before Start, which is when the settings are read.
        WriteSettings(pszText);
        ASSERT_TRUE(Start());
        EXPECT_TRUE(RecentFiles().empty()) << pszText;
        EXPECT_EQ(m_app->m_nNumPreviewPages, 0u) << pszText;
    }
}

TEST_F(StartUpSettingsTest, AFailedOpenDoesNotJoinTheRecentFiles) {
    ASSERT_TRUE(Start());
    m_toolkit.AnswerMessageBox(IDOK);
    EXPECT_EQ(m_app->OpenDocumentFile(PathOf("missing.sc1")), nullptr);
    EXPECT_TRUE(RecentFiles().empty());
}

TEST_F(StartUpSettingsTest, TheFileMenuShowsThePlaceholderUntilFilesAreOpened) {
    ASSERT_TRUE(Start());
    EXPECT_EQ(RecentFileItems(), (std::vector<std::string>{"最近使ったﾌｧｲﾙ"}));
    // The placeholder sits under the first recent file's command, so it must be greyed or it could
    // be chosen.
    EXPECT_NE(ItemState(ID_FILE_MRU_FILE1) & MF_GRAYED, 0u);

    // Shortened to 30 characters by leaving out the folders in the middle.
    ASSERT_EQ(::mkdir(PathOf("long").GetString(), 0700), 0);
    m_app->OnFileNew();
    const CString strDeep = SaveBook("long/one & two.sc1", 1);
    // The shortening needs a path of more than 30 characters. "/long/one & two.sc1" has 19, so the
    // temporary folder has to bring at least 12.
    ASSERT_GT(strDeep.GetLength(), 30);
    m_app->OnFileNew();
    const CString strShort = SaveBook("b.sc1", 1);
    const std::vector<std::string> items = RecentFileItems();
    ASSERT_EQ(items.size(), 2u);
    // The length of the temporary folder varies; the full path is expected only where it fits into
    // 30 characters.
    if (strShort.GetLength() <= 30) {
        EXPECT_EQ(items[0], "&1 " + strShort.ToStdString());
    }
    // Second, because b.sc1 was saved later. The & in the name is doubled, since a single one in a
    // menu text marks the access key.
    EXPECT_EQ(items[1], "&2 /.../long/one && two.sc1");
    EXPECT_EQ(ItemState(ID_FILE_MRU_FILE1) & MF_GRAYED, 0u);
    EXPECT_EQ(ItemState(ID_FILE_MRU_FILE2) & MF_GRAYED, 0u);
}

TEST_F(StartUpSettingsTest, ChoosingARecentFileOpensIt) {
    ASSERT_TRUE(Start());
    const std::vector<CString> books = SaveBooks(2);
    RecentFileItems();  // the user looks at the menu first
    // Two books leave b.sc1 first and a.sc1 second, so the second item is books[0], which then
    // moves to the front.
    m_toolkit.ChooseMenu(ID_FILE_MRU_FILE2);
    m_toolkit.Play();
    EXPECT_EQ(Doc().GetPathName(), books[0]);
    EXPECT_EQ(RecentFiles(), (std::vector<CString>{books[0], books[1]}));
}

// Picked from the menu: a book that is gone is reported and leaves the list; one that is there
// but cannot be read (damaged, or a folder in its place) is reported and stays listed.
TEST_F(StartUpSettingsTest, ARecentFileThatIsGoneLeavesTheListWhenPickedOtherFailuresKeepIt) {
    struct Case {
        // Serves as trace label and as folder and file name, so it must be unique among the cases
        // and valid in a path.
        const char* pszStory;
        // Damages the saved book before it is picked. The lambdas capture nothing, which lets them
        // convert to this plain pointer.
        void (*spoil)(const CString& strBook);
        const char* pszMessage;
        bool bStaysListed;
    };
    const Case cases[] = {
        {"deleted", [](const CString& strBook) { ::unlink(strBook.GetString()); },
         " が見つかりませんでした。", false},
        {"its folder deleted",
         [](const CString& strBook) {
             ::unlink(strBook.GetString());
             ::rmdir(PathName::Folder(strBook).GetString());
         },
         " が見つかりませんでした。", false},
        {"damaged", [](const CString& strBook) { WriteFileBytes(strBook, Hex("01 00")); },
         "予期しないﾌｧｲﾙ形式です。", true},
        {"a folder in its place",
         [](const CString& strBook) {
             ::unlink(strBook.GetString());
             ::mkdir(strBook.GetString(), 0700);
         },
         " へのｱｸｾｽは拒否されました。", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszStory);
        // Clears the list that the previous case wrote at its end; otherwise its books would fill
        // places here.
        WriteSettings("");
        ASSERT_TRUE(Start());
        ASSERT_EQ(::mkdir(PathOf(c.pszStory).GetString(), 0700), 0);
        m_app->OnFileNew();
        // Saved first, so the other book pushes it to second place, where ID_FILE_MRU_FILE2 finds
        // it. It has a folder to itself because rmdir removes only empty folders.
        const CString strPicked = SaveBook(std::string(c.pszStory) + "/picked.sc1", 1);
        m_app->OnFileNew();
        const CString strOther = SaveBook(std::string(c.pszStory) + "-other.sc1", 2);
        // Only now, when the other book is the open one and the picked path is already in the
        // list.
        c.spoil(strPicked);
        RecentFileItems();
        m_toolkit.ChooseMenu(ID_FILE_MRU_FILE2);
        m_toolkit.AnswerMessageBox(IDOK);
        m_toolkit.Play();
        ASSERT_FALSE(MessageTexts().empty());
        // Some of these texts are just the part after a path, so they are searched for inside the
        // message. The last message is the one to read, as earlier cases may have left theirs.
        EXPECT_NE(LastOf(MessageTexts()).find(c.pszMessage), std::string::npos)
            << LastOf(MessageTexts());
        const std::vector<CString> expected =
            c.bStaysListed ? std::vector<CString>{strOther, strPicked} : std::vector{strOther};
        EXPECT_EQ(RecentFiles(), expected);
        EXPECT_EQ(Finish(), 0);
        // The written settings must agree with the list in memory, or a dropped book would return
        // at the next start.
        EXPECT_EQ(SettingsText().find(strPicked.ToStdString()) != std::string::npos, c.bStaysListed)
            << SettingsText();
    }
}

TEST_F(StartUpSettingsTest, DroppedFilesOpenInOrderAndTheLastStaysOpen) {
    ASSERT_TRUE(Start());
    const std::vector<CString> books = SaveBooks(2);
    m_app->OnFileNew();
    AddRecordToBook();  // unsaved: the first open asks first
    m_toolkit.DropFiles({books[0], books[1]});
    // One answer is enough for two files: No discards the unsaved record, and the first dropped
    // book is unchanged when the second replaces it.
    m_toolkit.AnswerMessageBox(IDNO);
    m_toolkit.Play();
    EXPECT_EQ(Doc().GetPathName(), books[1]);
    EXPECT_EQ(Title(), "b.sc1 - Zokel");
    EXPECT_EQ(MessageTexts().size(), 1u);
    EXPECT_EQ(RecentFiles(), (std::vector<CString>{books[1], books[0]}));
}

TEST_F(StartUpSettingsTest, ExitAsksAboutChangesCancelKeepsRunningThenSettingsAreSaved) {
    ASSERT_TRUE(Start());
    const CString strBook = SaveBook("people.sc1", 1);
    AddRecordToBook();
    // Two ways out, the menu command and closing the window, each followed by its own Cancel.
    m_toolkit.ChooseMenu(ID_APP_EXIT);
    m_toolkit.AnswerMessageBox(IDCANCEL);
    m_toolkit.Close();
    m_toolkit.AnswerMessageBox(IDCANCEL);
    m_toolkit.Play();
    ASSERT_NE(FrameOrNull(), nullptr) << "Cancel keeps the program running";
    EXPECT_EQ(MessageTexts().size(), 2u);
    // people.sc1 is already in the recent files by now, so there would be something to write.
    EXPECT_EQ(SettingsText(), "") << "nothing is saved while the program runs";

    m_toolkit.ChooseMenu(ID_APP_EXIT);
    // No gives up the added record and lets the exit go on, where Cancel had stopped it.
    m_toolkit.AnswerMessageBox(IDNO);
    EXPECT_EQ(Finish(), 0);
    EXPECT_EQ(FrameOrNull(), nullptr);
    EXPECT_EQ(SettingsText(), "[Recent File List]\nFile1=" + strBook.ToStdString() + "\n");
}

}  // namespace
