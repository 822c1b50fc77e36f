// The session's actions on the records: selecting rows with the mouse and the keys, and
// registering, editing and deleting people through the entry dialog and the context menu.
#include <algorithm>

#include "app/SoakSession.h"
#include "app/SoakStory.h"
#include "app/SoakToolkit.h"
#include "app/resource.h"
#include "framework/ui/windows/CDialog.h"
#include "support/Cp932.h"

namespace {

// Queues the mouse and keyboard input for selecting rows and for registering, editing and deleting
// people, and makes the same change in the model. Where an action reads the selection, it does so
// after its click has been applied to the model, because the click may have changed it. The entry
// dialog is inspected as soon as it opens, then filled in, dismissed or used to delete; the
// model's records change only on the paths where the user accepts. The control IDs below follow
// the order of the fields in a Record, so one index serves both.
constexpr int kFieldIDs[] = {IDC_NAME, IDC_TEL, IDC_MOBILE, IDC_ZIP, IDC_ADDRESS1, IDC_ADDRESS2};

const char* const kRegisterMessage = "個人情報を新規に登録します。";
const char* const kEditMessage = "個人情報の修正・削除を行います。";
const char* const kNameMissing = "氏名を入力して下さい。";
const char* const kConfirmDelete = "該当の情報を削除してよろしいですか？";

}  // namespace

std::string SoakSession::SelectRows() {
    Story story{"select"};
    const int nWay = Pick(10);
    // An empty list leaves only the click on empty space, since the other ways need a row to pick.
    // With rows, 1 in 10 comes here, 2 in 10 use a key and 7 in 10 use clicks.
    if (m_model.Count() == 0 || nWay == 0) {
        CPoint empty;
        // When the rows cover the whole list there is nowhere to click; the action then does
        // nothing and the model stays as it is.
        if (FindEmptySpace(empty)) {
            story.push_back("click below the rows");
            QueueMouse(WM_LBUTTONDOWN, MK_LBUTTON, [empty] { return empty; });
            QueueMouse(WM_LBUTTONUP, 0, [empty] { return empty; });
            m_model.ClearSelection();
        }
        return Join(story);
    }
    if (nWay <= 2) {
        // Enter and Delete are no commands of the list: they change nothing.
        const UINT keys[] = {VK_UP, VK_DOWN, VK_HOME, VK_END, VK_RETURN, VK_DELETE};
        // The key code goes into the story as a plain number.
        const UINT nKey = keys[Pick(6)];
        story.push_back("key " + std::to_string(nKey));
        // The list keeps the keyboard focus through menus and dialogs; a click first
        // sometimes puts the focus on a row of the user's choice.
        if (Chance(50)) {
            const int nRow = RandomRow();
            story.push_back("after a click on row " + std::to_string(nRow));
            QueueClick(nRow, 0);
            m_model.SelectOnly(nRow);
        }
        m_toolkit.PressKey(nKey);
        // The focus is read after the optional click, because the key moves on from the clicked
        // row: a click on row 3 followed by Up must end on row 2.
        const int nFocus = m_model.m_nFocus;
        const int nLast = m_model.Count() - 1;
        switch (nKey) {
            case VK_UP:
                // Without a focused row, both Up and Down go to row 0. At either end the selection
                // stays put: with 5 rows and the focus on row 4, Down gives min(5, 4) = 4.
                m_model.SelectOnly(nFocus < 0 ? 0 : std::max(nFocus - 1, 0));
                break;
            case VK_DOWN:
                m_model.SelectOnly(nFocus < 0 ? 0 : std::min(nFocus + 1, nLast));
                break;
            case VK_HOME:
                m_model.SelectOnly(0);
                break;
            case VK_END:
                m_model.SelectOnly(nLast);
                break;
            default:
                break;
        }
        return Join(story);
    }
    // A few clicks: the first plain or with Ctrl, the others with Ctrl or Shift. The anchor
    // of a Shift+click is the row clicked last without Shift in the same action.
    int nAnchor = -1;
    const int nClicks = 1 + Pick(4);
    for (int i = 0; i < nClicks; ++i) {
        // Kind 0 is a plain click, 1 is Ctrl and 2 is Shift. Later clicks leave out the plain one,
        // which would throw away the selection built so far.
        const int nKind = i == 0 ? Pick(3) : 1 + Pick(2);
        // A Shift+click mostly ends a few rows away from the anchor.
        const int nRow = nKind == 2 && nAnchor >= 0 && Chance(80)
                             ? std::clamp(nAnchor + Pick(13) - 6, 0, m_model.Count() - 1)
                             : RandomRow();
        if (nKind == 0) {
            QueueClick(nRow, 0);
            m_model.SelectOnly(nRow);
            nAnchor = nRow;
            story.push_back("click " + std::to_string(nRow));
        } else if (nKind == 1 || nAnchor < 0) {
            QueueClick(nRow, MK_CONTROL);
            m_model.ToggleWithControl(nRow);
            // The row becomes the anchor even when the Ctrl+click has just deselected it.
            nAnchor = nRow;
            story.push_back("Ctrl+click " + std::to_string(nRow));
        } else {
            QueueClick(nRow, MK_SHIFT);
            // The anchor stays where it was, so a second Shift+click spans from the same row
            // again.
            m_model.SelectRange(nAnchor, nRow);
            story.push_back("Shift+click " + std::to_string(nRow));
        }
    }
    return Join(story);
}

// Neither a right click nor a double click where there is no row opens anything; the double
// click's first press deselects every row.
std::string SoakSession::ClickBelowTheRows() {
    CPoint empty;
    if (!FindEmptySpace(empty)) {
        return "click below the rows: no room";
    }
    // The point is captured by value because the function is called when the input is played,
    // after this method has returned.
    auto where = [empty] { return empty; };
    if (Chance(50)) {
        // The model is left alone here: a right click on empty space must keep the selection,
        // unlike the double click below.
        QueueMouse(WM_RBUTTONDOWN, MK_RBUTTON, where);
        return "right click below the rows";
    }
    QueueDoubleClick(where);
    m_model.ClearSelection();
    return "double click below the rows";
}

void SoakSession::InspectEntryDialog(BOOL bRegister, const Record& shown) {
    // Both values are captured by copy: the check runs once the dialog is open, and RegisterPerson
    // passes a temporary record that is gone by then.
    InspectDialog([bRegister, shown](CDialog& dialog) -> std::string {
        const std::string strMessage = Utf8(dialog.GetDlgItem(IDC_PERSON_MESSAGE)->GetWindowText());
        if (strMessage != (bRegister ? kRegisterMessage : kEditMessage)) {
            return "the entry dialog says " + strMessage;
        }
        // Delete must be enabled exactly when an existing record is edited, so equality with
        // bRegister is the failure.
        if (dialog.GetDlgItem(IDC_PERSON_DELETE)->IsWindowEnabled() == bRegister) {
            return "the entry dialog's Delete button is in the wrong state";
        }
        Record fields;
        for (size_t i = 0; i < fields.size(); ++i) {
            fields[i] = dialog.GetDlgItem(kFieldIDs[i])->GetWindowText();
        }
        if (fields != shown) {
            return "the entry dialog shows " + Describe(fields) + " instead of " + Describe(shown);
        }
        // The Enter way of TypeAndAccept depends on this, as it starts typing without choosing a
        // field.
        if (CWnd::GetFocus() != dialog.GetDlgItem(IDC_NAME)) {
            return "the entry dialog opened without the focus in the name field";
        }
        return std::string();
    });
}

// Also used by EditPerson on a dialog that is already filled, so typing must replace a field's old
// text. The record's name must not be empty, because only the deliberate refusal is expected.
void SoakSession::TypeAndAccept(Story& story, const Record& record) {
    const BOOL bEmptyNameFirst = Chance(10);
    Record typed = record;
    if (bEmptyNameFirst) {
        typed[0] = CString();
    }
    if (Chance(30)) {
        story.push_back("Enter through the fields");
        // Enter moves the focus on, so the dialog's focus order has to match the order of the
        // fields in a Record; the Enter after the last field lands on the OK button.
        for (const CString& strField : typed) {
            m_toolkit.TypeText(strField);
            m_toolkit.PressKey(VK_RETURN);
        }
        m_toolkit.PressKey(VK_RETURN);  // on the OK button
    } else {
        story.push_back("type into the fields");
        for (size_t i = 0; i < typed.size(); ++i) {
            m_toolkit.TypeTextInto(kFieldIDs[i], typed[i]);
        }
        m_toolkit.ClickButton(IDC_PERSON_OK);
    }
    if (bEmptyNameFirst) {
        RetypeRefusedName(story, record[0]);
    }
}

void SoakSession::RetypeChangedAndAccept(Story& story, const Record& shown, const Record& changed) {
    story.push_back("retype the changed fields");
    const BOOL bEmptyNameFirst = Chance(10);
    if (bEmptyNameFirst) {
        m_toolkit.TypeTextInto(IDC_NAME, CString());
    }
    // An emptied name is left out here, as it must stay empty for the refusal. RetypeRefusedName
    // types it afterwards, even if it equals the name shown.
    for (size_t i = bEmptyNameFirst ? 1 : 0; i < changed.size(); ++i) {
        if (changed[i] != shown[i]) {
            m_toolkit.TypeTextInto(kFieldIDs[i], changed[i]);
        }
    }
    m_toolkit.ClickButton(IDC_PERSON_OK);
    if (bEmptyNameFirst) {
        RetypeRefusedName(story, changed[0]);
    }
}

void SoakSession::RetypeRefusedName(Story& story, const CString& strName) {
    story.push_back("empty name refused");
    ExpectBox(kNameMissing);
    m_toolkit.AnswerMessageBox(IDOK);
    // Only the name is typed again; the other fields must have kept their texts through the
    // refusal for the accepted record to match.
    m_toolkit.TypeText(strName);
    m_toolkit.ClickButton(IDC_PERSON_OK);
}

std::string SoakSession::RegisterPerson() {
    Story story{"register via"};
    if (m_model.Count() > 0 && Chance(25)) {
        const int nRow = RandomRow();
        story.push_back("context menu on row " + std::to_string(nRow));
        QueueRightClickOnRow(nRow);
        m_toolkit.ChoosePopupItem(ID_POPUP_NEW);
    } else {
        StartCommand(story, ID_PERSON_NEW);
    }
    InspectEntryDialog(TRUE, Record{});
    if (Chance(15)) {
        // Half of the cancelled registrations have a name typed already, which must not reach the
        // book.
        if (Chance(50)) {
            m_toolkit.TypeTextInto(IDC_NAME, RandomName());
        }
        Dismiss(story, IDC_PERSON_CANCEL);
        return Join(story);
    }
    const Record record = RandomRecord();
    TypeAndAccept(story, record);
    m_model.Append(record);
    return Join(story) + " " + Describe(record);
}

// Needs at least one row, since two of the ways pick a random one.
std::string SoakSession::EditPerson() {
    Story story{"edit via"};
    int nRow = -1;
    const int nWay = Pick(4);
    if (nWay == 0) {
        nRow = RandomRow();
        story.push_back("double click on row " + std::to_string(nRow));
        // The position is passed as a function, so it can be worked out when the click is played
        // rather than now.
        QueueDoubleClick([this, nRow] { return PointOnRow(nRow); });
        m_model.SelectOnly(nRow);
    } else if (nWay == 1) {
        const int nClicked = RandomRow();
        story.push_back("context menu on row " + std::to_string(nClicked));
        QueueRightClickOnRow(nClicked);
        // A right click inside a selection of three rows keeps all three, so editing is not
        // offered; one outside it leaves just the clicked row selected, and editing is.
        const std::vector<int> selected = m_model.SelectedRows();
        if (selected.size() != 1) {
            // A grayed item cannot be chosen: the user closes the menu.
            story.push_back("(修正 grayed)");
            m_toolkit.ChoosePopupItem(0);
            return Join(story);
        }
        nRow = selected[0];
        m_toolkit.ChoosePopupItem(ID_POPUP_MODIFY);
    } else {
        // The command is tried whatever the selection; unless exactly one row is selected, it must
        // open nothing.
        StartCommand(story, ID_PERSON_MODIFY);
        const std::vector<int> selected = m_model.SelectedRows();
        if (selected.size() != 1) {
            story.push_back("(not offered with " + std::to_string(selected.size()) +
                            " rows selected)");
            return Join(story);
        }
        nRow = selected[0];
    }
    story.push_back("row " + std::to_string(nRow));
    // A copy, because the model's record is replaced later while this text is still needed.
    const Record shown = m_model.m_records[static_cast<size_t>(nRow)];
    InspectEntryDialog(FALSE, shown);
    // Of 10 outcomes, 2 dismiss the dialog, 2 press Delete, 1 accepts it unchanged and 5 change
    // the record.
    const int nOutcome = Pick(10);
    if (nOutcome <= 1) {
        Dismiss(story, IDC_PERSON_CANCEL);
    } else if (nOutcome <= 3) {
        story.push_back("Delete");
        m_toolkit.ClickButton(IDC_PERSON_DELETE);
        ExpectBox(kConfirmDelete);
        // Refusing the confirmation returns to the entry dialog, which then has to be dismissed or
        // used again. A second Delete is always confirmed.
        if (Chance(30)) {
            story.push_back("not confirmed");
            m_toolkit.AnswerMessageBox(IDCANCEL);
            if (Chance(50)) {
                Dismiss(story, IDC_PERSON_CANCEL);
                return Join(story);
            }
            story.push_back("Delete again");
            m_toolkit.ClickButton(IDC_PERSON_DELETE);
            ExpectBox(kConfirmDelete);
        }
        story.push_back("confirmed");
        m_toolkit.AnswerMessageBox(IDOK);
        m_model.Remove({nRow});
    } else if (nOutcome == 4) {
        story.push_back("OK unchanged");
        m_toolkit.ClickButton(IDC_PERSON_OK);
        // Accepting without a change still counts as a replacement in the model, whereas Cancel
        // leaves the model untouched.
        m_model.Replace(nRow, shown);
    } else {
        Record changed = RandomRecord();
        if (Chance(60)) {
            // Some fields keep the record's texts.
            for (size_t i = 1; i < changed.size(); ++i) {
                if (Chance(50)) {
                    changed[i] = shown[i];
                }
            }
            RetypeChangedAndAccept(story, shown, changed);
        } else {
            TypeAndAccept(story, changed);
        }
        m_model.Replace(nRow, changed);
        story.push_back(Describe(changed));
    }
    return Join(story);
}

// Needs at least one row. No confirmation is expected, unlike for Delete in the entry dialog.
std::string SoakSession::DeleteFromContextMenu() {
    const int nRow = RandomRow();
    QueueRightClickOnRow(nRow);
    m_toolkit.ChoosePopupItem(ID_POPUP_DELETE);
    // With rows 1 and 2 selected, a right click on row 2 dooms both, while one on row 5 dooms only
    // row 5. The rows are kept for the story, since Remove changes the model.
    const std::vector<int> doomed = m_model.SelectedRows();
    m_model.Remove(doomed);
    return "context menu on row " + std::to_string(nRow) + ": delete the rows " +
           DescribeRows(doomed);
}
