/*
 * Checks PathName against real files and links in a temporary folder: how a given path is made
 * full and normal, how it splits into folder and name, and when two paths count as one file. The
 * split test needs no files, as it works on the text alone.
 */
#include "framework/base/PathName.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "support/FileBytes.h"
#include "support/TempFolder.h"

namespace {

// Double quotes are bytes of the name like any other: "quo\"te.sc1" is that file, not "quo".
TEST(PathNameTest, AHandedOverPathBecomesTheFilesOneFullPath) {
    TempFolder folder;
    // The expected paths are built from this string, so it must not itself lead through a symbolic
    // link, which MakeFull would resolve.
    const std::string strFolder = folder.GetPath().ToStdString();
    WriteFileBytes(folder.PathOf("book.sc1"), Hex("00 00 00 00"));
    WriteFileBytes(folder.PathOf("quo\"te.sc1"), Hex("00 00 00 00"));
    // The relative target is resolved from the link's own folder, not from the current one.
    ASSERT_EQ(::symlink("book.sc1", folder.PathOf("shortcut.sc1").GetString()), 0);
    ASSERT_EQ(::symlink(strFolder.c_str(), folder.PathOf("folder-link").GetString()), 0);
    const std::string strCurrent = std::filesystem::current_path().string();
    struct Case {
        std::string strGiven;
        std::string strNormal;
    };
    // The target need not exist: "missing/../new.sc1" loses its first two parts although neither
    // name is there. A quoted "book.sc1" keeps its quotes and is not taken for the file without
    // them.
    const Case cases[] = {
        {strFolder + "/book.sc1", strFolder + "/book.sc1"},
        {strFolder + "/quo\"te.sc1", strFolder + "/quo\"te.sc1"},
        {strFolder + "/\"book.sc1\"", strFolder + "/\"book.sc1\""},
        {strFolder + "/\"", strFolder + "/\""},
        {strFolder + "/./x/../book.sc1", strFolder + "/book.sc1"},
        {strFolder + "/shortcut.sc1", strFolder + "/book.sc1"},
        {strFolder + "/folder-link/book.sc1", strFolder + "/book.sc1"},
        {strFolder + "/missing/../new.sc1", strFolder + "/new.sc1"},
        {"relative.sc1", strCurrent + "/relative.sc1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.strGiven);
        EXPECT_EQ(PathName::MakeFull(CString(std::string_view(c.strGiven))).ToStdString(),
                  c.strNormal);
    }
}

TEST(PathNameTest, APathSplitsIntoFolderAndFileName) {
    struct Case {
        const char* pszPath;
        const char* pszFolder;
        const char* pszFileName;
    };
    // The root keeps its slash, a bare name belongs to ".", and a path ending in a slash has an
    // empty file name.
    const Case cases[] = {
        {"/home/a/book.sc1", "/home/a", "book.sc1"},
        {"/book.sc1", "/", "book.sc1"},
        {"book.sc1", ".", "book.sc1"},
        {"/home/a/", "/home/a", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszPath);
        EXPECT_EQ(PathName::Folder(c.pszPath).ToStdString(), c.pszFolder);
        EXPECT_EQ(PathName::FileName(c.pszPath).ToStdString(), c.pszFileName);
    }
}

TEST(PathNameTest, TwoPathsAreTheSameFileWhenTheyReachTheSameInode) {
    TempFolder folder;
    WriteFileBytes(folder.PathOf("a.sc1"), Hex("00"));
    WriteFileBytes(folder.PathOf("b.sc1"), Hex("00"));
    // A hard link gives one inode a second name, so the paths differ while the file is the same.
    ASSERT_EQ(::link(folder.PathOf("a.sc1").GetString(), folder.PathOf("hard.sc1").GetString()), 0);

    EXPECT_TRUE(PathName::IsSameFile(folder.PathOf("a.sc1"), folder.PathOf("hard.sc1")));
    EXPECT_FALSE(PathName::IsSameFile(folder.PathOf("a.sc1"), folder.PathOf("b.sc1")));
    EXPECT_FALSE(PathName::IsSameFile(folder.PathOf("a.sc1"), folder.PathOf("missing.sc1")));
    // Even two equal paths are not the same file when nothing exists there, so comparing the texts
    // first would give the wrong answer.
    EXPECT_FALSE(PathName::IsSameFile(folder.PathOf("missing.sc1"), folder.PathOf("missing.sc1")));
}

}  // namespace
