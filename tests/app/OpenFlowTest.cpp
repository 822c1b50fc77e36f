// Opening a book: through the open dialog, by name, and every way it can go wrong.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <variant>
#include <vector>

#include "framework/base/CFile.h"
#include "framework/ui/docview/CDocTemplate.h"
#include "framework/ui/toolkit.h"
#include "support/FailingFileSystem.h"
#include "support/LastOf.h"
#include "support/ZokelAppTest.h"

namespace {

// Two people who differ in name, telephone number and address, so a test can tell from the records
// alone which file was read. Each has a matching one-record book below, and the two forms must be
// changed together, because tests compare the records in memory with the first and the bytes on
// disk with the second.
const PersonFields kYamada{"山田", "012-345", "", "100-0001", "東京都", ""};
const PersonFields kSato{"佐藤", "06-111", "", "", "大阪府", ""};
// Four count bytes, low byte first, then the six fields in the order PersonFields lists them. An
// empty field is still written, as Field(""), so that the later fields keep their places.
const Bytes kYamadaBook = Concat({Hex("01 00 00 00"), Field("山田"), Field("012-345"), Field(""),
                                  Field("100-0001"), Field("東京都"), Field("")});
const Bytes kSatoBook = Concat({Hex("01 00 00 00"), Field("佐藤"), Field("06-111"), Field(""),
                                Field(""), Field("大阪府"), Field("")});

// Base for the tests that open a file over a book with unsaved work. Answers for dialogs and
// message boxes are queued on m_toolkit before the action, and what was shown is read back from it
// afterwards.
class OpenFlowTest : public ZokelAppTest {
  protected:
    // The user has opened yamada.sc1 and registered 佐藤 without saving.
    void OpenYamadaAndRegisterSato() {
        // The tests that loop call this once per case, so it starts again and rewrites the file
        // each time; nothing an earlier case saved or changed carries over.
        StartAfresh();
        m_strYamada = WriteFile("yamada.sc1", kYamadaBook);
        m_app->OpenDocumentFile(m_strYamada);
        Register(kSato);
    }

    // Used where an attempt to open something must leave the book alone. It looks only at the book
    // in memory; a test that cares about the disk compares the file's bytes itself.
    void ExpectYamadaWithUnsavedSato() {
        EXPECT_EQ(Records(), (std::vector<PersonFields>{kYamada, kSato}));
        EXPECT_EQ(Path(), m_strYamada);
        EXPECT_EQ(Title(), "yamada.sc1");
        EXPECT_TRUE(Doc().IsModified());
    }

    // Set by OpenYamadaAndRegisterSato, which must run before ExpectYamadaWithUnsavedSato compares
    // the book's path with it.
    CString m_strYamada;
};

TEST_F(OpenFlowTest, OpeningAFileThroughTheDialogShowsItsRecordsUnderItsName) {
    const CString strPath = WriteFile("yamada.sc1", kYamadaBook);

    OpenThroughDialog(strPath);

    ASSERT_EQ(m_toolkit.GetFileDialogs().size(), 1u);
    const FileDialogRequest dialog = m_toolkit.GetFileDialogs()[0];
    EXPECT_TRUE(dialog.bOpen);
    EXPECT_EQ(Utf8(dialog.strTitle), "開く");
    ExpectBookFileTypes(dialog);
    // The flags are compared as a whole, so an extra flag fails the test just as a missing one
    // does.
    EXPECT_EQ(dialog.dwFlags, DWORD{OFN_HIDEREADONLY | OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST});
    EXPECT_TRUE(dialog.strFileName.IsEmpty());

    EXPECT_EQ(Records(), std::vector<PersonFields>{kYamada});
    EXPECT_EQ(Path(), strPath);
    EXPECT_EQ(Title(), "yamada.sc1");
    EXPECT_FALSE(Doc().IsModified());
    EXPECT_EQ(m_app->m_recentFiles, std::vector<CString>{strPath});
    EXPECT_TRUE(MessageTexts().empty());
}

TEST_F(OpenFlowTest, AJapaneseFileNameBecomesTheTitleAndTheQuestionInTheProgramsText) {
    // The file system holds the name in UTF-8; the program shows code page 932 text.
    const CString strPath = WriteFile("住所録.sc1", kYamadaBook);
    m_app->OpenDocumentFile(strPath);
    Register(kSato);
    // Cancel keeps the Japanese-named book open, which is why its title can still be checked after
    // OnFileNew.
    m_toolkit.AnswerMessageBox(IDCANCEL);

    m_app->OnFileNew();

    // Compared with code page 932 text directly, without converting to UTF-8 first, so the
    // encoding itself is under test.
    EXPECT_EQ(Doc().GetTitle(), Cp932("住所録.sc1"));
    EXPECT_EQ(m_toolkit.GetMessageBoxes()[0].strText, Cp932("住所録.sc1 への変更を保存しますか?"));
}

// A name is handed over as it is: the double quotes belong to it and open that very file,
// however another file is named after the part before them.
TEST_F(OpenFlowTest, ANameWithDoubleQuotesOpensThatFile) {
    // Each name has a decoy. Cutting the first at its quote gives "quo", and stripping the quotes
    // from the second gives "sato.sc1". Both decoys hold 山田 while the right file holds 佐藤, so
    // opening the wrong one shows in the records.
    for (const char* pszName : {"quo\"te.sc1", "\"sato.sc1\""}) {
        SCOPED_TRACE(pszName);
        StartAfresh();
        WriteFile("quo", kYamadaBook);
        WriteFile("sato.sc1", kYamadaBook);
        const CString strPath = WriteFile(pszName, kSatoBook);

        m_app->OpenDocumentFile(strPath);

        EXPECT_EQ(Records(), std::vector<PersonFields>{kSato});
        EXPECT_EQ(Path(), strPath);
        EXPECT_EQ(Title(), pszName);
        EXPECT_TRUE(MessageTexts().empty());
    }
}

TEST_F(OpenFlowTest, CancellingTheOpenDialogChangesNothing) {
    OpenYamadaAndRegisterSato();
    // No answer to a save question is queued although the book is modified: with the dialog
    // cancelled there is no file to open, and so nothing to ask about.
    m_toolkit.CancelFileDialog();

    m_app->OnFileOpen();

    ExpectYamadaWithUnsavedSato();
}

TEST_F(OpenFlowTest, AFileThatCannotBeFoundIsReportedAndTheBookStaysAsItWas) {
    for (BOOL bModified : {FALSE, TRUE}) {
        SCOPED_TRACE(bModified ? "modified" : "not modified");
        StartAfresh();
        m_app->OpenDocumentFile(WriteFile("yamada.sc1", kYamadaBook));
        // The flag is set directly, without registering anyone, so both passes expect the same
        // single record and differ only in whether the save question comes up.
        Doc().SetModifiedFlag(bModified);
        if (bModified) {
            m_toolkit.AnswerMessageBox(IDNO);  // do not save the changes first
        }
        m_toolkit.AnswerMessageBox(IDOK);
        // The count is taken before the attempt and compared as a difference, so the check does
        // not depend on what was shown earlier.
        const size_t nShownBefore = MessageTexts().size();
        const CString strMissing = PathOf("missing.sc1");

        m_app->OpenDocumentFile(strMissing);

        // A modified book shows two boxes, the save question and then the report; an unmodified
        // one shows only the report.
        ASSERT_EQ(MessageTexts().size(), nShownBefore + (bModified ? 2 : 1));
        EXPECT_EQ(LastOf(MessageTexts()), Utf8(strMissing) + " が見つかりませんでした。");
        EXPECT_EQ(Records(), std::vector<PersonFields>{kYamada});
        EXPECT_EQ(Title(), "yamada.sc1");
        // Answering No to saving does not by itself drop the changes. The missing file is noticed
        // before the book is given up, so the flag is still as it was.
        EXPECT_EQ(Doc().IsModified(), bModified);
    }
}

// Unlike a missing or locked file, this one opens and then fails while being read. By then the old
// book has been given up, so what remains is an empty untitled book and not the previous one.
TEST_F(OpenFlowTest, AReadErrorPartWayLeavesANewUntitledBook) {
    OpenYamadaAndRegisterSato();
    const CString strOther = WriteFile("sato.sc1", kSatoBook);
    // Put in place only after both books are written and the first is opened, so that the failing
    // reads hit the second file alone.
    FailingFileSystem fileSystem;
    fileSystem.Fail(FailingFileSystem::read, EIO);
    // Answers are used in the order queued: No to the save question, then OK to the error report.
    m_toolkit.AnswerMessageBox(IDNO);
    m_toolkit.AnswerMessageBox(IDOK);

    m_app->OpenDocumentFile(strOther);

    ASSERT_EQ(MessageTexts().size(), 2u);
    EXPECT_EQ(MessageTexts()[1], Utf8(strOther) + " へのｱｸｾｽ中にﾊｰﾄﾞｳｪｱ I/O ｴﾗｰが報告されました。");
    EXPECT_TRUE(Records().empty());
    EXPECT_TRUE(Path().IsEmpty());
    EXPECT_EQ(Title(), "無題");
    EXPECT_FALSE(Doc().IsModified());
    // A file that could not be read does not enter the recent list; the one entry comes from
    // opening yamada.sc1.
    EXPECT_EQ(m_app->m_recentFiles, std::vector<CString>{m_strYamada});
}

TEST_F(OpenFlowTest, OpeningTheFileAlreadyOpenReadsNothingAsksNothingAndKeepsTheChanges) {
    OpenYamadaAndRegisterSato();
    ASSERT_EQ(::symlink(m_strYamada.GetString(), PathOf("link.sc1").GetString()), 0);
    // Three names for one file: the same path, a path with dots in it, and a symbolic link. This
    // test makes no folder called sub, so the second name has to be simplified as text before it
    // can match.
    const CString spellings[] = {
        m_strYamada,
        m_folder.GetPath() + "/./sub/../yamada.sc1",
        PathOf("link.sc1"),
    };
    for (const CString& strSpelling : spellings) {
        SCOPED_TRACE(strSpelling.ToStdString());
        // Whatever the disk now holds is not read again.
        WriteFileBytes(m_strYamada, Hex("00 00 00 00"));

        // Reading the file again would find a count of zero and leave no records, so the check
        // below would fail.
        m_app->OpenDocumentFile(strSpelling);

        ExpectYamadaWithUnsavedSato();
    }
    // Covers all three passes: neither a dialog nor a message box may have appeared in any of
    // them.
    EXPECT_TRUE(m_toolkit.GetShown().empty());
}

TEST_F(OpenFlowTest, WhileModifiedTheOpenDialogComesFirstAndTheQuestionAfterIt) {
    OpenYamadaAndRegisterSato();
    const CString strOther = WriteFile("sato.sc1", kSatoBook);
    m_toolkit.PickFile(strOther);
    m_toolkit.AnswerMessageBox(IDCANCEL);

    m_app->OnFileOpen();

    // GetShown keeps dialogs and message boxes in one sequence. The separate lists used elsewhere
    // could not tell which of the two came first.
    const auto& shown = m_toolkit.GetShown();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_TRUE(std::holds_alternative<FileDialogRequest>(shown[0]));
    // This has to be an ASSERT, since std::get below throws if the entry is of the other kind.
    ASSERT_TRUE(std::holds_alternative<MessageBoxRequest>(shown[1]));
    const MessageBoxRequest& question = std::get<MessageBoxRequest>(shown[1]);
    EXPECT_EQ(Utf8(question.strText), "yamada.sc1 への変更を保存しますか?");
    EXPECT_EQ(Utf8(question.strCaption), "zokel");
    EXPECT_EQ(question.nType, UINT{MB_YESNOCANCEL | MB_ICONEXCLAMATION});
    ExpectYamadaWithUnsavedSato();
}

TEST_F(OpenFlowTest, TheAnswerToTheQuestionDecidesWhetherTheOtherFileIsOpened) {
    struct Case {
        const char* pszStory;
        int nAnswer;
        bool bOpensOther;
        Bytes yamadaOnDisk;  // what yamada.sc1 holds afterwards
    };
    // Joins the two books into one: the four count bytes of each are skipped, a count of 2 goes in
    // front, and the records follow in the order they were registered, 山田 and then 佐藤.
    const Bytes kYamadaAndSato =
        Concat({Hex("02 00 00 00"), Bytes(kYamadaBook.begin() + 4, kYamadaBook.end()),
                Bytes(kSatoBook.begin() + 4, kSatoBook.end())});
    const Case cases[] = {
        {"Yes saves the changes, then opens", IDYES, true, kYamadaAndSato},
        {"No drops the changes and opens", IDNO, true, kYamadaBook},
        {"Cancel keeps everything", IDCANCEL, false, kYamadaBook},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszStory);
        OpenYamadaAndRegisterSato();
        const CString strOther = WriteFile("other.sc1", kSatoBook);
        m_toolkit.AnswerMessageBox(c.nAnswer);

        m_app->OpenDocumentFile(strOther);

        // No and Cancel leave the same bytes on disk, so only the checks on the open book below
        // tell those two cases apart.
        EXPECT_EQ(ReadFileBytes(m_strYamada), c.yamadaOnDisk);
        if (c.bOpensOther) {
            EXPECT_EQ(Records(), std::vector<PersonFields>{kSato});
            EXPECT_EQ(Path(), strOther);
            EXPECT_FALSE(Doc().IsModified());
        } else {
            ExpectYamadaWithUnsavedSato();
        }
    }
}

TEST_F(OpenFlowTest, ANewBookIsSavedThroughTheSaveDialogBeforeAnotherFileIsOpened) {
    // The fixture starts with a new untitled book, so registering someone is enough to give it
    // unsaved changes and no file.
    Register(kSato);
    const CString strYamada = WriteFile("yamada.sc1", kYamadaBook);
    const CString strSaved = PathOf("sato.sc1");

    // Yes, but the save dialog is cancelled: nothing is opened.
    m_toolkit.AnswerMessageBox(IDYES);
    m_toolkit.CancelFileDialog();
    m_app->OpenDocumentFile(strYamada);
    // Cancelling the save dialog counts as cancelling the whole request: the book is neither saved
    // nor replaced, and the same question can be asked again below.
    EXPECT_EQ(Records(), std::vector<PersonFields>{kSato});
    EXPECT_EQ(Title(), "無題");
    EXPECT_TRUE(Doc().IsModified());

    // Yes, and a name is chosen: the book is saved, then the other file opens.
    m_toolkit.AnswerMessageBox(IDYES);
    m_toolkit.PickFile(strSaved);
    m_app->OpenDocumentFile(strYamada);
    // Only 佐藤 was ever registered, so the saved file must equal the one-record book byte for byte.
    EXPECT_EQ(ReadFileBytes(strSaved), kSatoBook);
    EXPECT_EQ(Records(), std::vector<PersonFields>{kYamada});
    EXPECT_EQ(Path(), strYamada);
    EXPECT_EQ(Utf8(m_toolkit.GetMessageBoxes()[0].strText), "無題 への変更を保存しますか?");
}

TEST_F(OpenFlowTest, AFileLockedByAWriterIsReportedAsASharingViolation) {
    OpenYamadaAndRegisterSato();
    const CString strOther = WriteFile("sato.sc1", kSatoBook);
    // The writer stays open until the test ends, so its exclusive lock is in force during the
    // whole attempt.
    CFile writer;
    ASSERT_TRUE(writer.Open(strOther, CFile::modeReadWrite | CFile::shareExclusive));
    m_toolkit.AnswerMessageBox(IDNO);
    m_toolkit.AnswerMessageBox(IDOK);

    m_app->OpenDocumentFile(strOther);

    ASSERT_EQ(MessageTexts().size(), 2u);
    EXPECT_EQ(MessageTexts()[1], Utf8(strOther) + " へのｱｸｾｽ中に共有違反が発生しました。");
    // The lock is noticed before the current book is given up, so the book survives, unlike after
    // a read error part way.
    ExpectYamadaWithUnsavedSato();
}

TEST_F(OpenFlowTest, OtherReadersDoNotKeepTheProgramFromOpeningAFile) {
    const CString strPath = WriteFile("yamada.sc1", kYamadaBook);
    CFile reader;
    // This mode keeps out writers only, and opening a book needs no more than to read it.
    ASSERT_TRUE(reader.Open(strPath, CFile::modeRead | CFile::shareDenyWrite));

    m_app->OpenDocumentFile(strPath);

    EXPECT_EQ(Records(), std::vector<PersonFields>{kYamada});
    EXPECT_TRUE(MessageTexts().empty());
}

// A plain TEST without the fixture, because each case needs a toolkit and an application of its
// own that has not started yet.
TEST(StartUpTest, TheFileNamedOnTheCommandLineIsOpenedOrTheProgramEnds) {
    struct Case {
        const char* pszStory;
        std::vector<std::string> arguments;  // names in the test's folder
        BOOL bStarts;
        std::vector<std::string> messages;
        // Compared only when a document is open, so it stays empty for the cases where the program
        // ends.
        std::string strTitle;
    };
    const Case cases[] = {
        {"no argument: a new book", {}, TRUE, {}, "無題"},
        {"a good file", {"yamada.sc1"}, TRUE, {}, "yamada.sc1"},
        {"a missing file", {"missing.sc1"}, FALSE, {"missing.sc1 が見つかりませんでした。"}, ""},
        {"a damaged file", {"damaged.sc1"}, FALSE, {"予期しないﾌｧｲﾙ形式です。"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszStory);
        TempFolder folder;
        WriteFileBytes(folder.PathOf("yamada.sc1"), kYamadaBook);
        // Two bytes are fewer than the four of the count, so reading runs out of data before the
        // first record.
        WriteFileBytes(folder.PathOf("damaged.sc1"), Hex("01 00"));
        HeadlessToolkit toolkit;
        // One OK is queued for each expected message, and ScriptFinished is checked once the
        // application is gone.
        for (size_t i = 0; i < c.messages.size(); ++i) {
            toolkit.AnswerMessageBox(IDOK);
        }
        // The toolkit is set before the application is made, and the inner block destroys the
        // application before the toolkit is taken away again.
        AfxSetToolkit(&toolkit);
        {
            CZokelApp app;
            for (const std::string& strName : c.arguments) {
                app.m_arguments.push_back(folder.PathOf(strName));
            }

            EXPECT_EQ(app.InitInstance(), c.bStarts);

            std::vector<std::string> messages;
            for (const MessageBoxRequest& box : toolkit.GetMessageBoxes()) {
                std::string strText = Utf8(box.strText);
                const std::string strFolder = folder.GetPath().ToStdString() + "/";
                // The folder differs from run to run, so its path is cut from the front of a
                // message: "<folder>/missing.sc1 が…" becomes "missing.sc1 が…". A message that does
                // not start with the folder, such as the one for the damaged file, stays whole.
                if (strText.rfind(strFolder, 0) == 0) {
                    strText.erase(0, strFolder.size());
                }
                messages.push_back(strText);
            }
            EXPECT_EQ(messages, c.messages);
            CDocument* pDoc = app.GetFirstDocTemplate()->GetOpenDocument();
            // A start that fails must leave no document behind, not even an empty one.
            EXPECT_EQ(pDoc != nullptr, c.bStarts == TRUE);
            if (pDoc != nullptr) {
                EXPECT_EQ(Utf8(pDoc->GetTitle()), c.strTitle);
            }
        }
        AfxSetToolkit(nullptr);
        EXPECT_TRUE(toolkit.ScriptFinished());
    }
}

}  // namespace
