// Which message a failure inside reading or writing a document shows, whatever the document.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/ZokelStringTable.h"
#include "app/resource.h"
#include "framework/base/CArchive.h"
#include "framework/base/CArchiveException.h"
#include "framework/base/CFileException.h"
#include "framework/base/CMemoryException.h"
#include "framework/ui/docview/CDocument.h"
#include "framework/ui/docview/CSingleDocTemplate.h"
#include "framework/ui/docview/CWinApp.h"
#include "support/Cp932.h"
#include "support/FileBytes.h"
#include "support/LastOf.h"
#include "support/TempFolder.h"
#include "toolkit/headless/HeadlessToolkit.h"

namespace {

// A document whose reading and writing fail in the way the test chooses.
class FailingDocument : public CDocument {
  public:
    // Runs for reading and writing alike and never touches the archive, so the outcome depends on
    // m_fail alone.
    void Serialize(CArchive&) override { m_fail(); }

    // Must be set before a document is read or written; calling an empty std::function throws
    // std::bad_function_call, which is none of the failures under test.
    std::function<void()> m_fail;
};

// Runs the framework's own CWinApp with a single template instead of the program's application, so
// the messages checked here do not depend on the address book's format.
class ReportSaveLoadTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The texts and the toolkit are in place before the application makes its first document.
        AddZokelStringTable();
        AfxSetToolkit(&m_toolkit);
        m_app.AddDocTemplate(std::make_unique<CSingleDocTemplate>(
            IDR_MAINFRAME, [] { return std::make_unique<FailingDocument>(); }));
        // Leaves a document open, which Doc() relies on.
        m_app.OnFileNew();
    }

    void TearDown() override {
        EXPECT_TRUE(m_toolkit.ScriptFinished());
        AfxSetToolkit(nullptr);
    }

    FailingDocument& Doc() {
        // The cast holds because the only template makes nothing but FailingDocument. There is no
        // null check, so a document must be open; the tests count on that after a failed opening
        // too.
        return *static_cast<FailingDocument*>(m_app.GetFirstDocTemplate()->GetOpenDocument());
    }

    TempFolder m_folder;
    HeadlessToolkit m_toolkit;
    CWinApp m_app;
};

struct Failure {
    const char* pszStory;
    std::function<void()> fail;
    std::string strOpening;  // the message when opening ("%1" for the path)
    std::string strSaving;   // the message when saving
};

// Both kinds of memory failure give the general message, and so does an archive failure other than
// a short file. The file error carries a temporary path of its own, yet the message must name the
// document's path, since that is the one the user knows.
const Failure kFailures[] = {
    {"memory runs out", [] { throw std::bad_alloc(); }, "ﾄﾞｷｭﾒﾝﾄを開くことに失敗しました。",
     "ﾄﾞｷｭﾒﾝﾄの保存に失敗しました。"},
    {"the framework's memory failure", [] { throw CMemoryException(); },
     "ﾄﾞｷｭﾒﾝﾄを開くことに失敗しました。", "ﾄﾞｷｭﾒﾝﾄの保存に失敗しました。"},
    {"a short file", [] { throw CArchiveException(CArchiveException::endOfFile); },
     "予期しないﾌｧｲﾙ形式です。", "予期しないﾌｧｲﾙ形式です。"},
    {"another archive failure", [] { throw CArchiveException(CArchiveException::badSchema); },
     "ﾄﾞｷｭﾒﾝﾄを開くことに失敗しました。", "ﾄﾞｷｭﾒﾝﾄの保存に失敗しました。"},
    {"a file error names the document's file",
     [] { throw CFileException(CFileException::diskFull, 28, "/elsewhere/.tmp"); },
     "%1 へのｱｸｾｽ中にﾃﾞｨｽｸがいっぱいになりました。",
     "%1 へのｱｸｾｽ中にﾃﾞｨｽｸがいっぱいになりました。"},
};

// Fills in the path where the message has "%1": "%1 への…" becomes "/folder/book.sc1 への…". A message
// without the mark comes back unchanged, so the table can mix both kinds.
std::string WithPath(std::string strMessage, const CString& strPath) {
    const size_t nAt = strMessage.find("%1");
    if (nAt != std::string::npos) {
        strMessage.replace(nAt, 2, strPath.ToStdString());
    }
    return strMessage;
}

TEST_F(ReportSaveLoadTest, AFailureWhileReadingIsReportedOnceByItsKind) {
    const CString strPath = m_folder.PathOf("book.sc1");
    // The file has to exist for the opening to get as far as Serialize; its bytes do not matter,
    // because Serialize ignores them.
    WriteFileBytes(strPath, Hex("00 00 00 00"));
    for (const Failure& failure : kFailures) {
        SCOPED_TRACE(failure.pszStory);
        Doc().m_fail = failure.fail;
        // Boxes add up over the loop, so each pass checks for exactly one more.
        const size_t nShownBefore = m_toolkit.GetMessageBoxes().size();
        m_toolkit.AnswerMessageBox(IDOK);

        EXPECT_EQ(m_app.OpenDocumentFile(strPath), nullptr);

        ASSERT_EQ(m_toolkit.GetMessageBoxes().size(), nShownBefore + 1);
        const MessageBoxRequest box = LastOf(m_toolkit.GetMessageBoxes());
        EXPECT_EQ(Utf8(box.strText), WithPath(failure.strOpening, strPath));
        EXPECT_EQ(box.nType, UINT{MB_OK | MB_ICONEXCLAMATION});
        EXPECT_EQ(Utf8(Doc().GetTitle()), "無題");
    }
}

TEST_F(ReportSaveLoadTest, AFailureWhileWritingIsReportedOnceByItsKindAndLeavesNoFile) {
    const CString strPath = m_folder.PathOf("book.sc1");
    for (const Failure& failure : kFailures) {
        SCOPED_TRACE(failure.pszStory);
        Doc().m_fail = failure.fail;
        // Set again in each pass, so that the check below shows the failed save did not clear it.
        Doc().SetModifiedFlag(TRUE);
        const size_t nShownBefore = m_toolkit.GetMessageBoxes().size();
        m_toolkit.AnswerMessageBox(IDOK);

        // Passing a path saves straight to it, so no file dialog needs an answer.
        EXPECT_FALSE(Doc().DoSave(strPath));

        ASSERT_EQ(m_toolkit.GetMessageBoxes().size(), nShownBefore + 1);
        EXPECT_EQ(Utf8(LastOf(m_toolkit.GetMessageBoxes()).strText),
                  WithPath(failure.strSaving, strPath));
        // Neither the target nor a temporary file may remain, and the document must not have taken
        // over the path it failed to write.
        EXPECT_TRUE(m_folder.FileNames().empty());
        EXPECT_TRUE(Doc().IsModified());
        EXPECT_TRUE(Doc().GetPathName().IsEmpty());
    }
}

TEST_F(ReportSaveLoadTest, AFaultThatIsNotTheFrameworksOwnFailureIsNotSwallowed) {
    // std::logic_error stands for a programming mistake. It must reach the caller from both
    // opening and saving, with no box shown, or a broken test would look like an ordinary file
    // error.
    Doc().m_fail = [] { throw std::logic_error("a scripted test went wrong"); };
    const CString strPath = m_folder.PathOf("book.sc1");
    WriteFileBytes(strPath, Hex("00 00 00 00"));

    EXPECT_THROW(m_app.OpenDocumentFile(strPath), std::logic_error);
    EXPECT_THROW(Doc().DoSave(m_folder.PathOf("saved.sc1")), std::logic_error);
    EXPECT_TRUE(m_toolkit.GetShown().empty());
    // Even when the exception passes straight through, the save has to remove what it had begun to
    // write.
    EXPECT_EQ(m_folder.FileNames(), std::vector<std::string>{"book.sc1"}) << "no file left over";
}

}  // namespace
