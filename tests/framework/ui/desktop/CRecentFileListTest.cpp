/*
 * Checks the order of the recent file list, the shortened names it shows and its way through a
 * settings store and back. The list has a fixed number of slots, and unused ones hold empty
 * strings, so the tests compare all slots. The settings are never saved to disk here.
 */
#include "framework/ui/desktop/CRecentFileList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/ui/commands/CommandIds.h"
#include "framework/ui/desktop/CSettingsStore.h"

namespace {

std::vector<CString> Entries(const CRecentFileList& list) {
    std::vector<CString> entries;
    for (int i = 0; i < list.GetSize(); ++i) {
        entries.push_back(list[i]);
    }
    return entries;
}

// Four slots, names shown in at most 30 characters where possible, and settings keys File1 to
// File4.
CRecentFileList FourFiles() {
    return CRecentFileList(ID_FILE_MRU_FILE1, "Recent File List", "File%d", 4, 30);
}

TEST(CRecentFileList, KeepsFourMostRecentFirstAndMovesARepeatToTheFront) {
    CRecentFileList list = FourFiles();
    // After "/e.sc1" the list is e, d, c, b, and a has dropped out. The second "/c.sc1" moves to
    // the front, and the empty path changes nothing.
    for (const char* pszPath : {"/a.sc1", "/b.sc1", "/c.sc1", "/d.sc1", "/e.sc1", "/c.sc1", ""}) {
        list.Add(pszPath);
    }
    EXPECT_EQ(Entries(list), (std::vector<CString>{"/c.sc1", "/e.sc1", "/d.sc1", "/b.sc1"}));
    list.Remove(1);
    EXPECT_EQ(Entries(list), (std::vector<CString>{"/c.sc1", "/d.sc1", "/b.sc1", ""}));
}

TEST(CRecentFileList, DisplayNamesAreShortenedToThirtyCharactersByLeavingOutFolders) {
    struct Case {
        const char* pszPath;
        const char* pszShown;
    };
    // Folders go from the left, no more than needed. The third path has 31 characters, and
    // replacing "/home" by "/..." makes it 30. In the last case the file name alone has 41, so it
    // is shown whole without any folder.
    const Case cases[] = {
        {"/home/user/book.sc1", "/home/user/book.sc1"},
        {"/home/user/abcdefghij/book.sc1", "/home/user/abcdefghij/book.sc1"},  // 30 exactly
        {"/home/user/abcdefghijk/book.sc1", "/.../user/abcdefghijk/book.sc1"},
        {"/home/user/documents/addresses/2024/friends.sc1", "/.../2024/friends.sc1"},
        {"/home/a-very-long-folder-name/friends-and-family.sc1", "/.../friends-and-family.sc1"},
        {"/home/user/an-address-book-with-a-very-long-name.sc1",
         "an-address-book-with-a-very-long-name.sc1"},
    };
    for (const Case& c : cases) {
        CRecentFileList list = FourFiles();
        list.Add(c.pszPath);
        EXPECT_EQ(list.GetDisplayName(0).ToStdString(), c.pszShown) << c.pszPath;
    }
}

TEST(CRecentFileList, WritesOnlyTheEntriesThereAreAndReadsThemBack) {
    CSettingsStore settings("key", "app");
    // Stands for an entry of an earlier, longer list; writing two files must not leave it behind.
    settings.SetString("Recent File List", "File4", "/old/four.sc1");
    CRecentFileList list = FourFiles();
    list.Add("/b.sc1");
    list.Add("/a.sc1");
    list.WriteList(settings);
    EXPECT_EQ(settings.GetString("Recent File List", "File1"), "/a.sc1");
    EXPECT_EQ(settings.GetString("Recent File List", "File2"), "/b.sc1");
    EXPECT_EQ(settings.GetString("Recent File List", "File4"), "") << "the section is rewritten";

    CRecentFileList reread = FourFiles();
    reread.ReadList(settings);
    EXPECT_EQ(Entries(reread), Entries(list));
}

}  // namespace
