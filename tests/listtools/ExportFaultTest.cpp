// Exporting a big list over an existing CSV file while the disk fails, at every file call of
// the export in turn.
#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <vector>

#include "app/resource.h"
#include "framework/base/CodePage.h"
#include "framework/ui/windows/CommonDialogs.h"
#include "support/Cp932.h"
#include "support/FailingFileSystem.h"
#include "support/FileBytes.h"
#include "support/LastOf.h"
#include "support/TempFolder.h"
#include "view/ZokelViewFixture.h"

namespace {

using Call = FailingFileSystem::Call;

constexpr int kPeople = 1000;

const Bytes kOldCsv = Hex("4f 4c 44 0d 0a");

class ExportFaultTest : public ZokelViewFixture {
  protected:
    void SetUp() override {
        ZokelViewFixture::SetUp();
        OpenBook(kPeople);
        m_strCsv = CodePage::TextToPath(FolderText() + CString("/list.csv"));
    }

    CString FolderText() const { return CodePage::PathToText(m_folder.GetPath()); }
    std::vector<std::string> MessageTexts() const {
        std::vector<std::string> texts;
        for (const MessageBoxRequest& box : m_toolkit.GetMessageBoxes()) {
            texts.push_back(Utf8(box.strText));
        }
        return texts;
    }

    // The user has unsaved changes and exports the list over list.csv, agreeing to replace it;
    // the disk fails as the caller set up. Returns the messages shown after the question.
    std::vector<std::string> ExportOverTheOldFile() {
        WriteFileBytes(m_strCsv, kOldCsv);
        m_doc.SetModifiedFlag(TRUE);
        const size_t nShownBefore = m_toolkit.GetMessageBoxes().size();
        m_toolkit.QueueInput("the export command", [this] { ChooseCommand(ID_TOOL_EXPORT); });
        m_toolkit.TypeTextInto(IDC_EXPORT_FILENAME, "list.csv");
        m_toolkit.TypeTextInto(IDC_EXPORT_FOLDER, FolderText());
        m_toolkit.ClickButton(IDOK);
        m_toolkit.AnswerMessageBox(IDOK);  // replace it
        m_toolkit.AnswerMessageBox(IDOK);  // the outcome

        m_toolkit.Play();

        EXPECT_TRUE(m_toolkit.ScriptFinished());
        EXPECT_TRUE(m_doc.IsModified()) << "the export leaves the book alone";
        std::vector<std::string> shown = MessageTexts();
        shown.erase(shown.begin(), shown.begin() + static_cast<long>(nShownBefore));
        if (!shown.empty()) {
            EXPECT_EQ(shown.front(), "このファイルは既に存在します。\r\n\r\n上書きしますか？");
            shown.erase(shown.begin());
        }
        return shown;
    }

    std::string Success() const {
        return std::to_string(kPeople) + "件のレコードを [ " + Utf8(FolderText()) +
               "/list.csv ] へ出力しました。";
    }

    TempFolder m_folder;
    CString m_strCsv;
};

// Up to the moment the new file replaces the old one, a fault fails the export: it is reported
// once, with the stop icon and the message of the cause the system gave, no success is claimed, the
// old file stays as it was, no other file is left, and the next export writes the whole list. After
// that moment the new file is in place and the export stands. A fault while the dialog only looks
// at the existing file is no reason to fail.
TEST_F(ExportFaultTest, EveryFailingFileCallLeavesTheOldFileOrTheWholeListAndNothingElse) {
    std::vector<Call> cleanCalls;
    {
        FailingFileSystem watcher;
        ASSERT_EQ(ExportOverTheOldFile(), std::vector<std::string>{Success()});
        cleanCalls = watcher.GetCalls();
    }
    const Bytes wholeCsv = ReadFileBytes(m_strCsv);
    const size_t nCreated =
        FailingFileSystem::PositionOf(cleanCalls, FailingFileSystem::createFile, 1);
    const size_t nReplaced =
        FailingFileSystem::PositionOf(cleanCalls, FailingFileSystem::rename, 1);
    ASSERT_NE(nCreated, FailingFileSystem::npos);
    ASSERT_NE(nReplaced, FailingFileSystem::npos) << "the list replaces the old file at once";
    ASSERT_NE(FailingFileSystem::PositionOf(cleanCalls, FailingFileSystem::write, 2),
              FailingFileSystem::npos)
        << "the list takes several writes";
    const int nFaultPoints = FailingFileSystem::ForEachFaultPoint(
        cleanCalls, [&](const FailingFileSystem::FaultPoint& fault) {
            std::vector<std::string> outcome;
            {
                FailingFileSystem disk;
                disk.FailNth(fault.call, fault.nth, fault.nErrno);
                outcome = ExportOverTheOldFile();
            }
            EXPECT_EQ(m_folder.FileNames(), std::vector<std::string>{"list.csv"});
            if (fault.nPosition < nCreated || fault.nPosition > nReplaced) {
                EXPECT_EQ(outcome, std::vector<std::string>{Success()});
                EXPECT_EQ(ReadFileBytes(m_strCsv), wholeCsv);
                return;
            }
            EXPECT_EQ(outcome, std::vector<std::string>{Utf8(FolderText()) + "/list.csv" +
                                                        fault.pszMessage});
            EXPECT_EQ(LastOf(m_toolkit.GetMessageBoxes()).nType,
                      static_cast<UINT>(MB_OK | MB_ICONSTOP));
            EXPECT_EQ(ReadFileBytes(m_strCsv), kOldCsv);

            EXPECT_EQ(ExportOverTheOldFile(), std::vector<std::string>{Success()});
            EXPECT_EQ(ReadFileBytes(m_strCsv), wholeCsv);
        });
    std::cout << "[ fault points ] " << nFaultPoints << " failing file calls of an export tried\n";
}

}  // namespace
