// The session's actions on the book's files: New, Save, Save As and Open, with the question
// about unsaved changes, cancelled dialogs, a missing file and a damaged one, and closing the
// program.
#include <iterator>

#include "app/SoakSession.h"
#include "app/SoakStory.h"
#include "app/SoakToolkit.h"
#include "framework/ui/commands/CommandIds.h"

namespace {

// Queues the user's input for each file action and brings the model to the state the program
// should reach. Boxes, dialogs and answers are queued in the order the program will ask for them,
// so the order of the calls is part of what is tested. New and Open share the question about
// unsaved changes, which may lead into a save, and that save may itself be cancelled. The model's
// path, records, modified flag and map of saved files carry the outcome from one action to the
// next.
const char* const kBadFormat = "予期しないﾌｧｲﾙ形式です。";

}  // namespace

// Only an untitled book brings up the save dialog; a book with a path is saved without any dialog
// or box.
BOOL SoakSession::SaveLikeTheSaveCommand(Story& story) {
    if (!m_model.m_strPath.IsEmpty()) {
        story.push_back("saved to its file");
        SavedTo(m_model.m_strPath);
        return TRUE;
    }
    return SaveAs(story);
}

BOOL SoakSession::SaveAs(Story& story) {
    ExpectFileDialog(FALSE);
    if (Chance(15)) {
        story.push_back("save dialog cancelled");
        m_toolkit.CancelFileDialog();
        return FALSE;
    }
    // A target may come up again in a later save; its entry in the model's files is then replaced,
    // and no box is expected for it. The list of targets must not be empty.
    const CString strTarget =
        m_saveTargets[static_cast<size_t>(Pick(static_cast<int>(m_saveTargets.size())))];
    story.push_back("saved as " + FileNameOf(strTarget));
    m_toolkit.PickFile(strTarget);
    SavedTo(strTarget);
    return TRUE;
}

// The path passed in may be the model's own m_strPath, as in a plain Save, so the assignment below
// can be a self-assignment.
void SoakSession::SavedTo(const CString& strPath) {
    m_model.m_files[strPath.GetString()] = m_model.m_records;
    m_model.m_strPath = strPath;
    m_model.m_bModified = FALSE;
}

void SoakSession::ExpectSaveQuestion() {
    const std::string strName =
        m_model.m_strPath.IsEmpty() ? "無題" : FileNameOf(m_model.m_strPath);
    ExpectBox(strName + " への変更を保存しますか?");
}

void SoakSession::StartClosing(Story& story) {
    if (Chance(50)) {
        story.push_back("the close box");
        m_toolkit.Close();
    } else {
        story.push_back("Exit");
        m_toolkit.ChooseMenu(ID_APP_EXIT);
    }
}

// FALSE means the calling action ends here with the book kept. That happens on Cancel, and also on
// Yes for an untitled book when the save dialog is then cancelled.
BOOL SoakSession::AskAboutUnsavedChanges(Story& story) {
    if (!m_model.m_bModified) {
        return TRUE;
    }
    ExpectSaveQuestion();
    switch (Pick(3)) {
        case 0:
            story.push_back("Yes");
            m_toolkit.AnswerMessageBox(IDYES);
            return SaveLikeTheSaveCommand(story);
        case 1:
            story.push_back("No");
            m_toolkit.AnswerMessageBox(IDNO);
            return TRUE;
        default:
            story.push_back("Cancel");
            m_toolkit.AnswerMessageBox(IDCANCEL);
            return FALSE;
    }
}

void SoakSession::BecomeUntitled() {
    m_model.Rebuild({});
    m_model.m_strPath = CString();
    m_model.m_bModified = FALSE;
}

std::string SoakSession::NewBook() {
    Story story{"New via"};
    StartCommand(story, ID_FILE_NEW, 'N');
    if (AskAboutUnsavedChanges(story)) {
        BecomeUntitled();
    }
    return Join(story);
}

std::string SoakSession::Save() {
    Story story{"Save via"};
    StartCommand(story, ID_FILE_SAVE, 'S');
    // The command is tried even on an unmodified book; with no expectation added, any dialog or
    // box it opened would count as a failure.
    if (!m_model.m_bModified) {
        story.push_back("(not offered)");
        return Join(story);
    }
    SaveLikeTheSaveCommand(story);
    return Join(story);
}

std::string SoakSession::SaveAsCommand() {
    Story story{"Save As"};
    m_toolkit.ChooseMenu(ID_FILE_SAVE_AS);
    SaveAs(story);
    return Join(story);
}

std::string SoakSession::Open() {
    Story story{"Open via"};
    StartCommand(story, ID_FILE_OPEN, 'O');
    ExpectFileDialog(TRUE);
    if (Chance(10)) {
        story.push_back("open dialog cancelled");
        m_toolkit.CancelFileDialog();
        return Join(story);
    }
    // Mostly a saved book; now and then the missing or the damaged file.
    CString strPath = Chance(50) ? m_strBroken : m_strMissing;
    // Once a book has been saved, about 95 of 100 picks are saved books and the rest are split
    // between the damaged and the missing file. Before the first save, it is one of those two.
    if (!m_model.m_files.empty() && Chance(95)) {
        auto it = m_model.m_files.begin();
        std::advance(it, Pick(static_cast<int>(m_model.m_files.size())));
        strPath = it->first.c_str();
    }
    story.push_back(FileNameOf(strPath));
    m_toolkit.PickFile(strPath);
    // Picking the book's own file neither asks about unsaved changes nor reloads it, so the model
    // keeps its records and its modified flag.
    if (strPath == m_model.m_strPath) {
        story.push_back("(already open)");
        return Join(story);
    }
    if (!AskAboutUnsavedChanges(story)) {
        return Join(story);
    }
    if (strPath == m_strMissing) {
        // The book stays as it was, its unsaved changes included.
        ExpectBox(std::string(strPath.GetString()) + " が見つかりませんでした。");
        m_toolkit.AnswerMessageBox(IDOK);
    } else if (strPath == m_strBroken) {
        // Unlike a missing file, a damaged one costs the user the current book: an empty untitled
        // one takes its place.
        ExpectBox(kBadFormat);
        m_toolkit.AnswerMessageBox(IDOK);
        BecomeUntitled();
    } else {
        // The records are looked up only after the question, because answering Yes may have just
        // saved the current book to this very path; the program then opens what was just written.
        m_model.Rebuild(m_model.m_files[strPath.GetString()]);
        m_model.m_strPath = strPath;
        m_model.m_bModified = FALSE;
    }
    return Join(story);
}

std::string SoakSession::CloseButStay() {
    Story story{"close via"};
    StartClosing(story);
    // The question is expected unconditionally, so this action may run only while the book has
    // unsaved changes.
    ExpectSaveQuestion();
    // Yes keeps the program running only for an untitled book, where the save dialog can still be
    // cancelled. With a path, Yes would save and let the program close.
    if (m_model.m_strPath.IsEmpty() && Chance(50)) {
        story.push_back("Yes, then the save dialog cancelled");
        m_toolkit.AnswerMessageBox(IDYES);
        ExpectFileDialog(FALSE);
        m_toolkit.CancelFileDialog();
    } else {
        story.push_back("Cancel");
        m_toolkit.AnswerMessageBox(IDCANCEL);
    }
    return Join(story);
}

std::string SoakSession::CloseTheProgram() {
    Story story{"close via"};
    StartClosing(story);
    if (m_model.m_bModified) {
        ExpectSaveQuestion();
        story.push_back("No");
        m_toolkit.AnswerMessageBox(IDNO);
    }
    return Join(story);
}
