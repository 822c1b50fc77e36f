// Every known-good file survives an open and a save byte for byte; every damaged one is
// refused with the message for a damaged file; every file in a form the reader accepts but
// the writer never produces opens quietly and is saved in the writer's own form.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "support/LastOf.h"
#include "support/ZokelAppTest.h"

namespace {

std::vector<std::filesystem::path> SampleFiles(const char* pszFolder) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::string(ZOKEL_TEST_DATA_DIR) + "/" + pszFolder)) {
        if (entry.path().extension() == ".sc1") {
            files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

CString PathText(const std::filesystem::path& path) {
    return CString(std::string_view(path.string()));
}

using SampleFilesTest = ZokelAppTest;

TEST_F(SampleFilesTest, EveryGoodFileIsSavedBackByteForByte) {
    const auto files = SampleFiles("good");
    ASSERT_FALSE(files.empty());
    for (const auto& file : files) {
        SCOPED_TRACE(file.filename().string());
        const Bytes original = ReadFileBytes(PathText(file));
        const CString strCopy = WriteFile(file.filename().string(), original);
        m_app->OpenDocumentFile(strCopy);
        ASSERT_EQ(Path(), strCopy);

        m_toolkit.PickFile(PathOf("saved.sc1"));
        Doc().OnFileSaveAs();

        EXPECT_EQ(ReadFileBytes(PathOf("saved.sc1")), original);
    }
    EXPECT_TRUE(MessageTexts().empty());
}

TEST_F(SampleFilesTest, EveryBrokenFileIsReportedAsAnUnexpectedFormat) {
    const auto files = SampleFiles("broken");
    ASSERT_FALSE(files.empty());
    for (const auto& file : files) {
        SCOPED_TRACE(file.filename().string());
        const size_t nShownBefore = MessageTexts().size();
        m_toolkit.AnswerMessageBox(IDOK);

        m_app->OpenDocumentFile(PathText(file));

        ASSERT_EQ(MessageTexts().size(), nShownBefore + 1);
        EXPECT_EQ(LastOf(MessageTexts()), "予期しないﾌｧｲﾙ形式です。");
        EXPECT_TRUE(Records().empty());
        EXPECT_EQ(Title(), "無題");
        EXPECT_FALSE(Doc().IsModified());
    }
}

// Other length forms, wide text, bytes after the last record: what Save writes for such a
// file must itself open to the same records and save back unchanged.
TEST_F(SampleFilesTest, EveryLenientFileOpensQuietlyAndIsSavedInTheWritersForm) {
    const auto files = SampleFiles("lenient");
    ASSERT_FALSE(files.empty());
    for (const auto& file : files) {
        SCOPED_TRACE(file.filename().string());
        const Bytes original = ReadFileBytes(PathText(file));
        m_app->OpenDocumentFile(WriteFile(file.filename().string(), original));
        ASSERT_EQ(Title(), file.filename().string());
        EXPECT_FALSE(Doc().IsModified());
        const auto opened = Records();

        m_toolkit.PickFile(PathOf("saved.sc1"));
        Doc().OnFileSaveAs();
        const Bytes saved = ReadFileBytes(PathOf("saved.sc1"));
        EXPECT_NE(saved, original) << "the writer's form is in the good files";

        m_app->OpenDocumentFile(WriteFile("reopened.sc1", saved));
        ASSERT_EQ(Title(), "reopened.sc1");
        EXPECT_EQ(Records(), opened);
        m_toolkit.PickFile(PathOf("saved-again.sc1"));
        Doc().OnFileSaveAs();
        EXPECT_EQ(ReadFileBytes(PathOf("saved-again.sc1")), saved);
    }
    EXPECT_TRUE(MessageTexts().empty());
}

}  // namespace
