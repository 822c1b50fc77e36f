// Starting a new book and closing the program, with the question about unsaved changes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/ui/docview/CDocTemplate.h"
#include "support/LastOf.h"
#include "support/TracedRecord.h"
#include "support/ZokelAppTest.h"

namespace {

const PersonFields kYamada{"山田", "012-345", "", "100-0001", "東京都", ""};
// The number of records, 1, with its lowest byte first, then the six fields in the order of
// PersonFields. The tests read byte 0 of a saved file as its number of records, which works for
// fewer than 256.
const Bytes kYamadaBook = Concat({Hex("01 00 00 00"), Field("山田"), Field("012-345"), Field(""),
                                  Field("100-0001"), Field("東京都"), Field("")});
const PersonFields kSato{"佐藤", "06-111", "", "", "大阪府", ""};

class NewAndCloseFlowTest : public ZokelAppTest {
  protected:
    void OpenYamadaAndRegisterSato() {
        // Called once for each case of a loop, so it must undo the case before: Cancel leaves a
        // modified book open, and Yes leaves two records in the file, which the next line writes
        // anew.
        StartAfresh();
        m_strYamada = WriteFile("yamada.sc1", kYamadaBook);
        m_app->OpenDocumentFile(m_strYamada);
        // From here the book has two records in memory but one on disk, so the file tells whether
        // a save took place.
        Register(kSato);
    }

    CString m_strYamada;
};

TEST_F(NewAndCloseFlowTest, TheProgramStartsWithANewUntitledBook) {
    EXPECT_TRUE(Records().empty());
    EXPECT_TRUE(Path().IsEmpty());
    EXPECT_EQ(Title(), "無題");
    EXPECT_FALSE(Doc().IsModified());
    EXPECT_TRUE(Doc().m_bListReady) << "the list has set up its columns";
}

TEST_F(NewAndCloseFlowTest, NewAsksAboutUnsavedChangesAndReusesTheSameBook) {
    struct Case {
        const char* pszStory;
        int nAnswer;
        bool bRenewed;
        size_t nRecordsOnDisk;
    };
    const Case cases[] = {
        {"Yes saves, then starts anew", IDYES, true, 2},
        {"No starts anew without saving", IDNO, true, 1},
        {"Cancel keeps the book", IDCANCEL, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszStory);
        OpenYamadaAndRegisterSato();
        CZokelDoc* pBefore = &Doc();
        // Set by hand, because the book object is reused and starting anew must not clear the flag
        // along with the records.
        pBefore->m_bListReady = TRUE;  // the view has set up its list once
        m_toolkit.AnswerMessageBox(c.nAnswer);

        m_app->OnFileNew();

        // Messages pile up over the cases, so only the last one belongs to this case.
        EXPECT_EQ(LastOf(MessageTexts()), "yamada.sc1 への変更を保存しますか?");
        EXPECT_EQ(ReadFileBytes(m_strYamada)[0], c.nRecordsOnDisk);
        EXPECT_EQ(&Doc(), pBefore) << "the one book object lives on";
        EXPECT_TRUE(Doc().m_bListReady);
        if (c.bRenewed) {
            EXPECT_TRUE(Records().empty());
            EXPECT_TRUE(Path().IsEmpty());
            EXPECT_EQ(Title(), "無題");
            EXPECT_FALSE(Doc().IsModified());
        } else {
            EXPECT_EQ(Records(), (std::vector<PersonFields>{kYamada, kSato}));
            EXPECT_EQ(Title(), "yamada.sc1");
            EXPECT_TRUE(Doc().IsModified());
        }
    }
}

TEST_F(NewAndCloseFlowTest, NewWithoutUnsavedChangesAsksNothing) {
    m_app->OpenDocumentFile(WriteFile("yamada.sc1", kYamadaBook));

    m_app->OnFileNew();

    // Without changes there is nothing to ask, and no answer is queued for a question.
    EXPECT_TRUE(m_toolkit.GetShown().empty());
    EXPECT_TRUE(Records().empty());
    EXPECT_EQ(Title(), "無題");
}

TEST_F(NewAndCloseFlowTest, ClosingAsksAboutUnsavedChangesAndOnlyCancelKeepsTheProgram) {
    struct Case {
        const char* pszStory;
        int nAnswer;
        BOOL bCloses;
        size_t nRecordsOnDisk;
    };
    const Case cases[] = {
        {"Yes saves and closes", IDYES, TRUE, 2},
        {"No closes without saving", IDNO, TRUE, 1},
        {"Cancel keeps the program running", IDCANCEL, FALSE, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszStory);
        OpenYamadaAndRegisterSato();
        m_toolkit.AnswerMessageBox(c.nAnswer);

        EXPECT_EQ(m_app->SaveAllModified(), c.bCloses);

        EXPECT_EQ(LastOf(MessageTexts()), "yamada.sc1 への変更を保存しますか?");
        EXPECT_EQ(ReadFileBytes(m_strYamada)[0], c.nRecordsOnDisk);
        // SaveAllModified only settles whether the program may close. Even when it agrees, the
        // records stay until the documents are closed.
        EXPECT_EQ(Records().size(), 2u);
    }
}

TEST_F(NewAndCloseFlowTest, ANewBookIsNamedInTheSaveDialogWhenTheUserWantsItSavedOnClosing) {
    Register(kYamada);
    m_toolkit.AnswerMessageBox(IDYES);
    // The book has no path yet, so Yes leads on to the save dialog. Cancelling there must count as
    // not saved; otherwise the closing would go on and lose the record.
    m_toolkit.CancelFileDialog();

    EXPECT_FALSE(m_app->SaveAllModified()) << "no name chosen, so the program goes on";
    EXPECT_EQ(LastOf(MessageTexts()), "無題 への変更を保存しますか?");
}

TEST_F(NewAndCloseFlowTest, ClosingDeletesEveryRecordBeforeTheBookGoesAway) {
    // Each traced record adds its name here when it is deleted, so the list is declared first and
    // outlives the book's records.
    std::vector<std::string> deleted;
    Doc().m_records.Add(new TracedRecord("A", deleted));
    Doc().m_records.Add(new TracedRecord("B", deleted));

    m_app->CloseAllDocuments();

    // Both names, once each and in list order, show that no record was left behind or deleted
    // twice.
    EXPECT_EQ(deleted, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(m_app->GetFirstDocTemplate()->GetOpenDocument(), nullptr);
}

}  // namespace
