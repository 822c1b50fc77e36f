/*
 * Checks where CSettingsStore keeps its file, what it writes, what it reads back and what it
 * removes, all on the real file system. The fixture points XDG_CONFIG_HOME at a temporary folder
 * for the length of each test, so the user's own settings stay out of it. Values reach the disk
 * through Save, and another store with the same key and name picks them up with Load.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/StartUpTest.h"
#include "framework/ui/CSettingsStore.h"

namespace {

class CSettingsStoreTest : public ::testing::Test {
  protected:
    CString Folder() const { return m_home.GetPath() + "/Company Key/app"; }
    std::string FileText() const {
        std::ifstream file((Folder() + "/app.ini").GetString());
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

    TempFolder m_home;
    // Must stay below m_home: members are initialised in the order of declaration, and this one
    // needs the folder's path.
    ScopedEnvironment m_config{"XDG_CONFIG_HOME", m_home.GetPath()};
};

TEST_F(CSettingsStoreTest, LivesBelowTheConfigHomeAndFallsBackToDotConfig) {
    EXPECT_EQ(CSettingsStore("Company Key", "app").GetFilePath(), Folder() + "/app.ini");
    // An empty XDG_CONFIG_HOME counts as not set, so the folder is built from HOME and .config.
    ScopedEnvironment noConfig("XDG_CONFIG_HOME", "");
    ScopedEnvironment home("HOME", "/home/someone");
    EXPECT_EQ(CSettingsStore("Company Key", "app").GetFolder(),
              "/home/someone/.config/Company Key/app");
}

TEST_F(CSettingsStoreTest, SavedValuesAreReadBackWithoutMindingLetterCase) {
    CSettingsStore settings("Company Key", "app");
    // The value has an equals sign of its own, so reading must split the line at the first one
    // only.
    settings.SetString("Recent File List", "File1", "/a=b.sc1");
    settings.SetInt("Settings", "PreviewPages", 2);
    // Replaces the 2 set above, while the file keeps the spelling that section and key were first
    // given.
    settings.SetString("settings", "previewpages", "1");  // the same value
    ASSERT_TRUE(settings.Save());
    EXPECT_EQ(FileText(), "[Recent File List]\nFile1=/a=b.sc1\n[Settings]\nPreviewPages=1\n");
    EXPECT_EQ(std::filesystem::directory_iterator(Folder().GetString())->path().filename(),
              "app.ini")
        << "no temporary file is left behind";

    CSettingsStore reread("Company Key", "app");
    reread.Load();
    EXPECT_EQ(reread.GetString("RECENT FILE LIST", "file1"), "/a=b.sc1");
    EXPECT_EQ(reread.GetInt("Settings", "PreviewPages", 0), 1u);
    EXPECT_EQ(reread.GetInt("Settings", "Missing", 7), 7u);
}

TEST_F(CSettingsStoreTest, AValueWithALineBreakIsNotWrittenSinceItWouldBeReadBackWrong) {
    CSettingsStore settings("Company Key", "app");
    settings.SetString("Recent File List", "File1", "/two\nlines.sc1");
    settings.SetString("Recent File List", "File2", "/fine.sc1");
    // Save still succeeds: the entry with the line break is left out, and File2 keeps its number
    // rather than moving up.
    ASSERT_TRUE(settings.Save());
    EXPECT_EQ(FileText(), "[Recent File List]\nFile2=/fine.sc1\n");
}

TEST_F(CSettingsStoreTest, AFileThatCannotBeReadGivesNoValues) {
    std::filesystem::create_directories((Folder() + "/app.ini").GetString());  // a folder
    CSettingsStore settings("Company Key", "app");
    // Set before Load to show that a failed load also drops what the store already held: the 0
    // below is the default, not the 2.
    settings.SetString("Settings", "PreviewPages", "2");
    settings.Load();
    EXPECT_EQ(settings.GetInt("Settings", "PreviewPages", 0), 0u);
    EXPECT_FALSE(settings.Save());
}

TEST_F(CSettingsStoreTest, RemoveAllTakesTheKeyFolderOnlyWhenNothingElseIsInIt) {
    // The first round leaves nothing below the config home. The second adds a neighbouring folder,
    // which must keep "Company Key" in place while the store's own folder still goes.
    for (const bool bOtherApp : {false, true}) {
        CSettingsStore settings("Company Key", "app");
        settings.SetString("Settings", "PreviewPages", "2");
        ASSERT_TRUE(settings.Save());
        if (bOtherApp) {
            std::filesystem::create_directory(
                (m_home.GetPath() + "/Company Key/other").GetString());
        }
        settings.RemoveAll();
        EXPECT_FALSE(std::filesystem::exists(Folder().GetString()));
        EXPECT_EQ(std::filesystem::exists((m_home.GetPath() + "/Company Key").GetString()),
                  bOtherApp);
    }
}

}  // namespace
