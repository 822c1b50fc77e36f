#pragma once
// One long session of random user actions on the running program. Each action is queued as
// the user's input and answers, applied to the model, played, and then the program is compared
// with the model: the book, the list's rows, the selection and focus, the modified flag, the
// layout, the colours, the book's file and title, and every box and file dialog shown.
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "framework/base/CString.h"
#include "framework/base/types.h"
#include "framework/ui/commands/Messages.h"
#include "support/BookModel.h"

class CDialog;
class CListCtrl;
class CMainFrame;
class CWinApp;
class CZokelDoc;
class CZokelView;
class SoakToolkit;
class TempFolder;

class SoakSession {
  public:
    // The program runs on the toolkit with a new, empty book; its files go to the folder.
    SoakSession(SoakToolkit& toolkit, CWinApp& app, const TempFolder& folder);

    // Plays the actions chosen from the seed; returns the failure report (the seed, the step,
    // what differed and the last actions), empty when every step agreed with the model.
    std::string Run(unsigned nSeed, int nActions);

  private:
    using Record = BookModel::Record;
    // What the user did in one action, in words, for the failure report.
    using Story = std::vector<std::string>;

    CMainFrame& Frame();
    CZokelView& View();
    CZokelDoc& Doc();
    CListCtrl& List();

    // --- random choices (SoakSession.cpp) ---------------------------------------------------
    int Pick(int nCount);
    bool Chance(int nPercent);
    CString RandomText();
    CString RandomName();
    Record RandomRecord();
    int RandomRow();

    // --- input (SoakSession.cpp) -------------------------------------------------------------
    CPoint PointOnRow(int nRow);
    // A point of the list where there is no row; FALSE when the rows cover it all.
    BOOL FindEmptySpace(CPoint& point);
    void QueueMouse(UINT message, UINT nKeys, std::function<CPoint()> where);
    void QueueClick(int nRow, UINT nKeys);
    void QueueDoubleClick(std::function<CPoint()> where);
    // A right click on the row; a row outside the selection becomes the selection.
    void QueueRightClickOnRow(int nRow);
    // The command from the menu bar, the toolbar or, when it has one, its Ctrl accelerator.
    void StartCommand(Story& story, UINT nID, char chAccelerator = 0);
    // The open dialog closed without accepting: its cancel button, Escape or the close box.
    void Dismiss(Story& story, int nCancelID);
    void ExpectBox(const std::string& strText);
    void ExpectFileDialog(BOOL bOpen);
    // Checks the open dialog when the script gets there; what it finds is reported after the
    // action.
    void InspectDialog(std::function<std::string(CDialog&)> check);

    // --- the records (SoakSessionRecords.cpp) ------------------------------------------------
    std::string SelectRows();
    std::string ClickBelowTheRows();
    std::string RegisterPerson();
    std::string EditPerson();
    std::string DeleteFromContextMenu();
    void InspectEntryDialog(BOOL bRegister, const Record& shown);
    // Types every field and accepts, by mouse or with Enter from field to field.
    void TypeAndAccept(Story& story, const Record& record);
    // Retypes only the fields that differ from the record shown and accepts.
    void RetypeChangedAndAccept(Story& story, const Record& shown, const Record& changed);
    // The name is refused while empty; the user types it where the focus went back to.
    void RetypeRefusedName(Story& story, const CString& strName);

    // --- the list tools (SoakSessionTools.cpp) -----------------------------------------------
    std::string Search();
    std::string SwitchLayout();
    std::string Recolor();

    // --- files (SoakSessionFiles.cpp) --------------------------------------------------------
    std::string NewBook();
    std::string Save();
    std::string SaveAsCommand();
    std::string Open();
    // The close box or Exit with unsaved changes, kept running by the user's answers.
    std::string CloseButStay();
    // The close box or Exit at the end of the session; returns what went wrong.
    std::string CloseTheProgram();
    // As the Save command saves; FALSE when the user cancelled the save dialog.
    BOOL SaveLikeTheSaveCommand(Story& story);
    BOOL SaveAs(Story& story);
    void SavedTo(const CString& strPath);
    // The question about unsaved changes, naming the book's file or its untitled name.
    void ExpectSaveQuestion();
    // The close box or Exit, as the user likes.
    void StartClosing(Story& story);
    // The question before unsaved changes are given up; TRUE when the user lets them go.
    BOOL AskAboutUnsavedChanges(Story& story);
    void BecomeUntitled();

    // --- one step (SoakSession.cpp, SoakSessionCheck.cpp) ------------------------------------
    // Before each action: nothing is expected yet.
    void ForgetExpectations();
    std::string RandomAction();
    // Plays the queued action and compares; returns what went wrong, empty when nothing did.
    std::string Perform();
    // Plays the queued action: it must show what the model expects, and nothing else.
    std::string PlayQueued();
    // The program against the model.
    std::string Compare();

    SoakToolkit& m_toolkit;
    CWinApp& m_app;
    BookModel m_model;
    std::mt19937 m_random;
    std::vector<CString> m_pieces;
    std::vector<CString> m_saveTargets;
    CString m_strBroken;
    CString m_strMissing;
    // What the current action must show, what its inspections found, and the context menu.
    std::vector<std::string> m_expectedShown;
    std::string m_strInspectFailure;
    int m_nPopupsExpected = 0;
    int m_nPopupEditExpected = -1;  // 1 offered, 0 grayed, -1 no context menu to check
};
