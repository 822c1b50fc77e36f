// The session's loop, its random choices and the input helpers its actions share.
#include "app/SoakSession.h"

#include <algorithm>
#include <deque>
#include <exception>
#include <sstream>
#include <string_view>
#include <variant>

#include "app/CMainFrame.h"
#include "app/SoakStory.h"
#include "app/SoakToolkit.h"
#include "data/CZokelDoc.h"
#include "framework/ui/docview/CWinApp.h"
#include "framework/ui/windows/CDialog.h"
#include "support/Cp932.h"
#include "support/FileBytes.h"
#include "support/TempFolder.h"
#include "view/CZokelView.h"

namespace {

// Past this size registering becomes rare, so the book stays small to medium.
constexpr int kBigBook = 250;
// Step 11 pushes out step 1, so a failure report ends with the failing step and at most nine
// before it.
constexpr size_t kHistoryLength = 10;

// The pieces the texts are made of, between bars: kanji and kana with full-width digits and
// signs; half-width katakana and the code page's own signs; Latin letters in both cases,
// digits, blanks and commas.
const char* const kPieceGroups[] = {
    "山田|太郎|佐藤|花子|髙橋|東京都千代田区|大阪府|丸の内１－２|ビル３Ｆ",
    "ﾔﾏﾀﾞ|ﾀﾛｳ|ｶﾞｯｺｳ|ﾃｽﾄ|ｰ|①|№|～",
    "abc|ABC|Smith|03-1234-5678|090-|100-0001|#3|1,2|,| |　",
};

}  // namespace

// The main window and its view must already be open, because the model starts from the colours of
// the real list. The file names prepared here are only paths, except for the broken book, which is
// written at once.
SoakSession::SoakSession(SoakToolkit& toolkit, CWinApp& app, const TempFolder& folder)
    : m_toolkit(toolkit), m_app(app) {
    m_model.m_crBack = List().GetBkColor();
    m_model.m_crText = List().GetTextColor();
    // A count of two with only one record behind it.
    m_strBroken = folder.PathOf("broken.sc1");
    WriteFileBytes(m_strBroken, Concat({Hex("02 00 00 00"), Field("山田"), Field(""), Field(""),
                                        Field(""), Field(""), Field("")}));
    m_strMissing = folder.PathOf("missing.sc1");
    for (const char* pszName : {"a.sc1", "b.sc1", "my book.sc1"}) {
        m_saveTargets.push_back(folder.PathOf(pszName));
    }
    for (const std::string_view group : kPieceGroups) {
        // Cuts a group at its bars; min() turns "no more bars" into the end of the text. For
        // "abc|ABC" the bars are at 3 and 7, which gives "abc" and "ABC", and nStart becomes 8 and
        // ends the loop. The cut comes before the conversion because in code page 932 the second
        // byte of a character can itself be a bar.
        for (size_t nStart = 0; nStart <= group.size();) {
            const size_t nBar = std::min(group.find('|', nStart), group.size());
            m_pieces.push_back(Cp932(group.substr(nStart, nBar - nStart)));
            nStart = nBar + 1;
        }
    }
}

// This and the three accessors below look their object up at each call, so they follow a replaced
// view or document. They may be used only while the main window is open.
CMainFrame& SoakSession::Frame() {
    return *dynamic_cast<CMainFrame*>(m_app.m_pMainWnd);
}

CZokelView& SoakSession::View() {
    return *dynamic_cast<CZokelView*>(Frame().GetActiveView());
}

CZokelDoc& SoakSession::Doc() {
    return *View().GetDocument();
}

CListCtrl& SoakSession::List() {
    return View().GetListCtrl();
}

// Returns an empty string when all steps went well, else a report with the seed. The random
// choices come from m_random, so the same seed and count ask for the same session again.
std::string SoakSession::Run(unsigned nSeed, int nActions) {
    m_random.seed(nSeed);
    std::deque<std::string> history;
    for (int nStep = 1; nStep <= nActions; ++nStep) {
        // Has to come before the action is chosen, since choosing it also records what the user
        // should be shown.
        ForgetExpectations();
        // Stored before the step is played, so that the failing action is the last line of the
        // report.
        history.push_back(std::to_string(nStep) + ": " + RandomAction());
        if (history.size() > kHistoryLength) {
            history.pop_front();
        }
        const std::string strWrong = Perform();
        if (!strWrong.empty()) {
            std::ostringstream report;
            report << "seed " << nSeed << " (ZOKEL_SOAK_SEED), step " << nStep << " of " << nActions
                   << ": " << strWrong << "\nthe last actions:\n";
            for (const std::string& strLine : history) {
                report << "  " << strLine << "\n";
            }
            return report.str();
        }
    }
    ForgetExpectations();
    const std::string strClosing = CloseTheProgram();
    // Plays without Compare(), which belongs to a program still running: after this the main
    // window should be gone.
    std::string strWrong = PlayQueued();
    if (strWrong.empty() && m_app.m_pMainWnd != nullptr) {
        strWrong = "the main window is still open";
    }
    return strWrong.empty()
               ? std::string()
               : "seed " + std::to_string(nSeed) + ", at the end (" + strClosing + "): " + strWrong;
}

void SoakSession::ForgetExpectations() {
    m_expectedShown.clear();
    m_strInspectFailure.clear();
    // The toolkit counts menus over the whole session, so the expectation starts from its total
    // and not from zero: after 7 menus, a right click makes it 8.
    m_nPopupsExpected = m_toolkit.m_nPopups;
    // -1 means that no menu is expected, so the state of its edit entry is not checked.
    m_nPopupEditExpected = -1;
}

std::string SoakSession::RandomAction() {
    enum Needs { nothing, rows, changes };
    struct Action {
        int nWeight;
        std::string (SoakSession::*run)();
        Needs needs;
    };
    // In thousandths. The book grows to a few hundred records between the rare moments it
    // starts afresh, then shrinks again.
    const BOOL bBig = m_model.Count() >= kBigBook;
    // Weights are relative: an action's chance is its weight out of nTotal. In an empty,
    // unmodified book three actions drop out and the total is 706, so registering has 220 chances
    // in 706. A big book swaps the balance, with deleting at 120 against 20 for registering.
    const Action actions[] = {
        {220, &SoakSession::SelectRows, nothing},
        {bBig ? 20 : 220, &SoakSession::RegisterPerson, nothing},
        {140, &SoakSession::EditPerson, rows},
        {bBig ? 120 : 30, &SoakSession::DeleteFromContextMenu, rows},
        {10, &SoakSession::ClickBelowTheRows, nothing},
        {100, &SoakSession::Search, nothing},
        {50, &SoakSession::SwitchLayout, nothing},
        {40, &SoakSession::Recolor, nothing},
        {1, &SoakSession::NewBook, nothing},
        {25, &SoakSession::Save, nothing},
        {15, &SoakSession::SaveAsCommand, nothing},
        {25, &SoakSession::Open, nothing},
        {5, &SoakSession::CloseButStay, changes},
    };
    // A weight of zero rules an action out, as nPick is never below zero. This is what keeps
    // actions marked rows from asking for a random row in an empty book.
    auto weightOf = [this](const Action& action) {
        const BOOL bPossible = action.needs == nothing ||
                               (action.needs == rows && m_model.Count() > 0) ||
                               (action.needs == changes && m_model.m_bModified);
        return bPossible ? action.nWeight : 0;
    };
    int nTotal = 0;
    for (const Action& action : actions) {
        nTotal += weightOf(action);
    }
    // The total is never zero, because most actions need nothing. In a small book with records, a
    // pick of 450 loses 220 for selecting and 220 for registering; the remaining 10 is below 140,
    // so a person is edited. The model must not change between the two loops, or their weights
    // would disagree.
    int nPick = Pick(nTotal);
    for (const Action& action : actions) {
        if (nPick < weightOf(action)) {
            return (this->*action.run)();
        }
        nPick -= weightOf(action);
    }
    return std::string();
}

std::string SoakSession::Perform() {
    const std::string strWrong = PlayQueued();
    // The model is compared only after a clean play, so the first thing that went wrong is the one
    // reported.
    return strWrong.empty() ? Compare() : strWrong;
}

std::string SoakSession::PlayQueued() {
    // The toolkit keeps what was shown in earlier steps too; only entries from this index on
    // belong to this one.
    const size_t nShownBefore = m_toolkit.GetShown().size();
    try {
        m_toolkit.Play();
    } catch (const std::exception& error) {
        // Turned into text so that Run() can still add the seed and the last actions.
        return std::string("the program did what the user did not expect: ") + error.what();
    }
    // Checked before the shown boxes are compared, since input left over explains more than a
    // difference between two lists.
    if (!m_toolkit.ScriptFinished()) {
        return "a dialog, box or menu the user expected never came";
    }
    if (!m_strInspectFailure.empty()) {
        return m_strInspectFailure;
    }
    std::vector<std::string> shown;
    const std::vector<HeadlessToolkit::Shown>& all = m_toolkit.GetShown();
    for (size_t i = nShownBefore; i < all.size(); ++i) {
        if (const auto* pBox = std::get_if<MessageBoxRequest>(&all[i])) {
            shown.push_back("box: " + Utf8(pBox->strText));
        } else {
            shown.push_back(std::get<FileDialogRequest>(all[i]).bOpen ? "open dialog"
                                                                      : "save dialog");
        }
    }
    // Order and number count as well as text, so an extra, missing or swapped box fails the step.
    if (shown != m_expectedShown) {
        return "the user was shown [" + Join(shown) + "] instead of [" + Join(m_expectedShown) +
               "]";
    }
    if (m_toolkit.m_nPopups != m_nPopupsExpected) {
        return "the context menu was shown " + std::to_string(m_toolkit.m_nPopups) +
               " times in all, not " + std::to_string(m_nPopupsExpected);
    }
    if (m_nPopupEditExpected >= 0 && m_toolkit.m_bPopupEditEnabled != m_nPopupEditExpected) {
        return "the context menu's 修正 was offered wrongly";
    }
    return std::string();
}

// --- random choices -----------------------------------------------------------------------------

int SoakSession::Pick(int nCount) {
    // Both ends of the distribution are included, hence the minus one: Pick(3) gives 0, 1 or 2.
    // nCount must be at least 1.
    return std::uniform_int_distribution<int>(0, nCount - 1)(m_random);
}

bool SoakSession::Chance(int nPercent) {
    // Chance(20) is true for 0 to 19 out of 0 to 99, so 0 never succeeds and 100 always does.
    return Pick(100) < nPercent;
}

CString SoakSession::RandomText() {
    if (Chance(20)) {
        return CString();
    }
    CString strText;
    const int nPieces = 1 + Pick(3);
    for (int i = 0; i < nPieces; ++i) {
        strText += m_pieces[static_cast<size_t>(Pick(static_cast<int>(m_pieces.size())))];
    }
    if (Chance(2)) {
        // Longer than a one-byte length prefix can count.
        const CString strPiece = strText;
        // Repeats the whole text until it has at least 300 bytes: 7 bytes end at 301 after 43
        // copies. No piece is empty, so the loop comes to an end.
        while (strText.GetLength() < 300) {
            strText += strPiece;
        }
    }
    return strText;
}

CString SoakSession::RandomName() {
    const CString strName = RandomText();
    // A record's first field is never empty: the one text in five that is becomes the first piece.
    return strName.IsEmpty() ? m_pieces[0] : strName;
}

BookModel::Record SoakSession::RandomRecord() {
    Record record;
    record[0] = RandomName();
    for (size_t i = 1; i < record.size(); ++i) {
        record[i] = RandomText();
    }
    return record;
}

int SoakSession::RandomRow() {
    // Needs at least one record, as there is nothing to pick from in an empty book.
    return Pick(m_model.Count());
}

// --- input --------------------------------------------------------------------------------------

CPoint SoakSession::PointOnRow(int nRow) {
    CRect bounds;
    List().GetItemRect(nRow, &bounds, LVIR_BOUNDS);
    return bounds.CenterPoint();
}

// Tries both bottom corners and then a spot near the top right, each 4 pixels in from the side.
// When rows cover all three it returns FALSE and leaves the point as it was, so the caller must
// check the result.
BOOL SoakSession::FindEmptySpace(CPoint& point) {
    CRect client;
    View().GetClientRect(&client);
    for (const CPoint candidate :
         {CPoint(client.right - 4, client.bottom - 4), CPoint(client.left + 4, client.bottom - 4),
          CPoint(client.right - 4, client.top + 40)}) {
        if (List().HitTest(candidate) < 0) {
            point = candidate;
            return TRUE;
        }
    }
    return FALSE;
}

void SoakSession::QueueMouse(UINT message, UINT nKeys, std::function<CPoint()> where) {
    // The point is taken when the step plays, from the layout the list has then.
    m_toolkit.QueueInput("mouse", [this, message, nKeys, where] {
        HeadlessToolkit::Input(MSG{&View(), message, nKeys, where().ToLParam()});
    });
}

// The point is worked out for each message, so the release still meets the row if the press moved
// it. The release no longer carries MK_LBUTTON, only the modifier keys. The model is not touched
// here; the caller has to update its selection.
void SoakSession::QueueClick(int nRow, UINT nKeys) {
    auto where = [this, nRow] { return PointOnRow(nRow); };
    QueueMouse(WM_LBUTTONDOWN, MK_LBUTTON | nKeys, where);
    QueueMouse(WM_LBUTTONUP, nKeys, where);
}

// Follows the order Windows uses, where the second press arrives as a double-click message in
// place of another button-down.
void SoakSession::QueueDoubleClick(std::function<CPoint()> where) {
    QueueMouse(WM_LBUTTONDOWN, MK_LBUTTON, where);
    QueueMouse(WM_LBUTTONUP, 0, where);
    QueueMouse(WM_LBUTTONDBLCLK, MK_LBUTTON, where);
    QueueMouse(WM_LBUTTONUP, 0, where);
}

void SoakSession::QueueRightClickOnRow(int nRow) {
    QueueMouse(WM_RBUTTONDOWN, MK_RBUTTON, [this, nRow] { return PointOnRow(nRow); });
    // The model changes now, although the click plays later. A right click keeps a selection that
    // includes the row and otherwise selects that row alone. With rows 2 and 5 selected, a click
    // on 5 keeps both and editing must be disabled; a click on 3 leaves one row and editing must
    // be enabled.
    if (!m_model.m_selected[static_cast<size_t>(nRow)]) {
        m_model.SelectOnly(nRow);
    }
    ++m_nPopupsExpected;
    m_nPopupEditExpected = m_model.SelectedRows().size() == 1 ? 1 : 0;
}

void SoakSession::StartCommand(Story& story, UINT nID, char chAccelerator) {
    // Without an accelerator only 0 and 1 can come up, so the key press is never chosen. The
    // letter has to be upper case, because it is sent as a virtual key code.
    switch (Pick(chAccelerator != 0 ? 3 : 2)) {
        case 0:
            story.push_back("menu");
            m_toolkit.ChooseMenu(nID);
            break;
        case 1:
            story.push_back("toolbar");
            m_toolkit.Click(nID);
            break;
        default:
            story.push_back(std::string("Ctrl+") + chAccelerator);
            m_toolkit.PressKey(static_cast<UINT>(chAccelerator), FCONTROL);
            break;
    }
}

// Picks one of three ways to leave a dialog and adds it to the story. nCancelID is used only for
// the button, so a wrong one would fail in just some of the runs.
void SoakSession::Dismiss(Story& story, int nCancelID) {
    switch (Pick(3)) {
        case 0:
            story.push_back("Cancel");
            m_toolkit.ClickButton(nCancelID);
            break;
        case 1:
            story.push_back("Escape");
            m_toolkit.PressKey(VK_ESCAPE);
            break;
        default:
            story.push_back("close box");
            m_toolkit.CloseDialog();
            break;
    }
}

void SoakSession::ExpectBox(const std::string& strText) {
    // The prefix has to match the one PlayQueued() builds, and calls must follow the order in
    // which the boxes will appear.
    m_expectedShown.push_back("box: " + strText);
}

void SoakSession::ExpectFileDialog(BOOL bOpen) {
    m_expectedShown.push_back(bOpen ? "open dialog" : "save dialog");
}

void SoakSession::InspectDialog(std::function<std::string(CDialog&)> check) {
    // The check runs while the dialog is open, long after this call, so whatever it refers to must
    // last until the step has played. An empty result means all is well. Only the first failure is
    // kept, and PlayQueued() reports it once the input has run out.
    m_toolkit.Inspect([this, check](CDialog& dialog) {
        const std::string strWrong = check(dialog);
        if (!strWrong.empty() && m_strInspectFailure.empty()) {
            m_strInspectFailure = strWrong;
        }
    });
}
