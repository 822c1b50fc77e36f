#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/StartUpTest.h"
#include "framework/ui/desktop/CSettingsStore.h"
#include "framework/ui/desktop/SettingsText.h"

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
    ScopedEnvironment m_config{"XDG_CONFIG_HOME", m_home.GetPath()};
};

TEST_F(CSettingsStoreTest, LivesBelowTheConfigHomeAndFallsBackToDotConfig) {
    EXPECT_EQ(CSettingsStore("Company Key", "app").GetFilePath(), Folder() + "/app.ini");
    ScopedEnvironment noConfig("XDG_CONFIG_HOME", "");
    ScopedEnvironment home("HOME", "/home/someone");
    EXPECT_EQ(CSettingsStore("Company Key", "app").GetFolder(),
              "/home/someone/.config/Company Key/app");
}

TEST_F(CSettingsStoreTest, SavedValuesAreReadBackWithoutMindingLetterCase) {
    CSettingsStore settings("Company Key", "app");
    settings.SetString("Recent File List", "File1", "/a=b.sc1");
    settings.SetInt("Settings", "PreviewPages", 2);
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
    ASSERT_TRUE(settings.Save());
    EXPECT_EQ(FileText(), "[Recent File List]\nFile2=/fine.sc1\n");
}

TEST_F(CSettingsStoreTest, AFileThatCannotBeReadGivesNoValues) {
    std::filesystem::create_directories((Folder() + "/app.ini").GetString());  // a folder
    CSettingsStore settings("Company Key", "app");
    settings.SetString("Settings", "PreviewPages", "2");
    settings.Load();
    EXPECT_EQ(settings.GetInt("Settings", "PreviewPages", 0), 0u);
    EXPECT_FALSE(settings.Save());
}

TEST_F(CSettingsStoreTest, RemoveAllTakesTheKeyFolderOnlyWhenNothingElseIsInIt) {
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

TEST_F(CSettingsStoreTest, ASectionThatAppearsTwiceKeepsTheEntriesOfBoth) {
    std::filesystem::create_directories(Folder().GetString());
    std::ofstream((Folder() + "/app.ini").GetString())
        << "[Settings]\nA=1\n[Recent File List]\nFile1=/a.sc1\n[settings]\nPreviewPages=2\n"
           "[RECENT FILE LIST]\nFile2=/b.sc1\n";
    CSettingsStore settings("Company Key", "app");
    settings.Load();
    EXPECT_EQ(settings.GetInt("Settings", "PreviewPages", 0), 2u);
    EXPECT_EQ(settings.GetString("Settings", "A"), "1");
    EXPECT_EQ(settings.GetString("Recent File List", "File1"), "/a.sc1");
    EXPECT_EQ(settings.GetString("Recent File List", "File2"), "/b.sc1");
    ASSERT_TRUE(settings.Save());
    EXPECT_EQ(FileText(),
              "[Settings]\nA=1\nPreviewPages=2\n[Recent File List]\nFile1=/a.sc1\nFile2=/b.sc1\n");
}

// Bigger than the store reads: no values, and the file stays as it was, also through a save.
// A file of exactly the limit is still read to its last line.
TEST_F(CSettingsStoreTest, AFileBiggerThanOneMebibyteIsIgnoredAndLeftAlone) {
    std::filesystem::create_directories(Folder().GetString());
    for (const ULONGLONG nBytes : {CSettingsStore::kMaxFileBytes, CSettingsStore::kMaxFileBytes + 1,
                                   ULONGLONG{2 * 1024 * 1024}}) {
        SCOPED_TRACE(nBytes);
        const std::string strLast = "[Settings]\nPreviewPages=2\n";
        std::string text = "[Padding]\n";
        text.append(nBytes - text.size() - strLast.size() - 1, ';');
        text += "\n" + strLast;
        ASSERT_EQ(text.size(), nBytes);
        std::ofstream((Folder() + "/app.ini").GetString(), std::ios::binary) << text;

        CSettingsStore settings("Company Key", "app");
        settings.Load();
        const bool bRead = nBytes <= CSettingsStore::kMaxFileBytes;
        EXPECT_EQ(settings.GetInt("Settings", "PreviewPages", 0), bRead ? 2u : 0u);
        settings.SetInt("Settings", "PreviewPages", 1);
        EXPECT_EQ(settings.Save(), bRead);
        if (!bRead) {
            EXPECT_EQ(FileText(), text) << "the file was rewritten";
        }
    }
}

// A settings text of realistic lines: sections that come back again and again, recent paths.
std::string BigSettingsText(size_t nBytes) {
    std::string text;
    for (int i = 0; text.size() < nBytes; ++i) {
        text += "[Recent File List]\nFile" + std::to_string(i) +
                "=/home/someone/Documents/address books/book " + std::to_string(i) + ".sc1\n";
        text += "[Section " + std::to_string(i % 5000) + "]\nValue=" + std::to_string(i) + "\n";
    }
    return text;
}

// The fastest of a few runs, in seconds: what the work costs without the machine's other load.
template <typename Work>
double FastestOf(Work&& work) {
    double dBest = 1e9;
    for (int nRun = 0; nRun < 3; ++nRun) {
        const auto start = std::chrono::steady_clock::now();
        work();
        dBest = std::min(
            dBest, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return dBest;
}

// Eight times the text must cost about what the text once costs eight times over (a copy of
// everything read so far at each line or block would make it eight times that, and more). The
// eight small runs keep their results, so that both sides touch as much fresh memory; the big
// side still reads records that no longer fit the processor's caches, which costs up to four
// times on a busy machine. The text itself is parsed and written, since a file of 8 MB is above
// what the store loads; the store's own load is measured on files below that limit, 1 MiB against
// 128 KiB.
TEST_F(CSettingsStoreTest, ReadingAndWritingTakeTimeInProportionToTheText) {
    constexpr double kMostRatio = 6;
    // The load of eight times the file, against the same file once (a quadratic one: 64).
    constexpr double kMostLoadRatio = 24;
    constexpr int kTimes = 8;
    const std::string small = BigSettingsText(1000 * 1000);
    const std::string big = BigSettingsText(kTimes * 1000 * 1000);
    const std::vector<SettingsText::Section> smallSections = SettingsText::Parse(small);
    EXPECT_EQ(smallSections.size(), 5001u);
    const std::vector<SettingsText::Section> bigSections = SettingsText::Parse(big);
    const double dParseSmall = FastestOf([&] {
        std::vector<std::vector<SettingsText::Section>> results;
        for (int i = 0; i < kTimes; ++i) {
            results.push_back(SettingsText::Parse(small));
        }
    });
    const double dWriteSmall = FastestOf([&] {
        std::vector<std::string> results;
        for (int i = 0; i < kTimes; ++i) {
            results.push_back(SettingsText::Write(smallSections));
        }
    });
    const double dParseBig = FastestOf([&] { SettingsText::Parse(big); });
    const double dWriteBig = FastestOf([&] { SettingsText::Write(bigSections); });
    EXPECT_LT(dParseBig, kMostRatio * dParseSmall) << dParseSmall << " s, then " << dParseBig;
    EXPECT_LT(dWriteBig, kMostRatio * dWriteSmall) << dWriteSmall << " s, then " << dWriteBig;

    std::filesystem::create_directories(Folder().GetString());
    auto timeLoad = [&](size_t nBytes) {
        std::ofstream((Folder() + "/app.ini").GetString(), std::ios::binary)
            << BigSettingsText(nBytes).substr(0, nBytes);
        CSettingsStore settings("Company Key", "app");
        const double dSeconds = FastestOf([&] { settings.Load(); });
        EXPECT_NE(settings.GetString("Section 1", "Value"), "") << nBytes;
        return dSeconds;
    };
    const double dLoadSmall = timeLoad(128 * 1024);
    const double dLoadBig = timeLoad(CSettingsStore::kMaxFileBytes);
    EXPECT_LT(dLoadBig, kMostLoadRatio * dLoadSmall) << dLoadSmall << " s, then " << dLoadBig;
}

}  // namespace
