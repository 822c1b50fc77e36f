// Registering, editing and deleting people as a user does it in the program's main window:
// through the menu, the toolbar, the list's context menu and double clicks, with the entry
// dialog answered by the script. Every change reaches the list and marks the book modified.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/CMainFrame.h"
#include "app/resource.h"
#include "data/CZokelDoc.h"
#include "framework/ui/windows/CDialog.h"
#include "framework/ui/windows/CMenu.h"
#include "support/Cp932.h"
#include "support/PersonFields.h"
#include "support/RecordingZokelApp.h"
#include "toolkit/headless/HeadlessToolkit.h"
#include "view/CZokelView.h"

namespace {

// In the order of PersonFields, since TypePerson and NoteDialogFields use one index for both;
// index 3, for instance, is the postal code in either.
constexpr int kFieldIDs[] = {IDC_NAME, IDC_TEL, IDC_MOBILE, IDC_ZIP, IDC_ADDRESS1, IDC_ADDRESS2};

// The headless toolkit, keeping what each context menu looked like when it was shown.
class PopupRecordingToolkit : public HeadlessToolkit {
  public:
    // A snapshot by value, so a test can look at it after the menu has closed. texts and enabled
    // run in parallel, one entry per menu item.
    struct Popup {
        UINT nFlags;
        CPoint point;
        std::vector<std::string> texts;
        std::vector<BOOL> enabled;
    };

    // The menu is recorded before the call goes on to the base class, whose result is returned
    // unchanged; the scripted answer therefore works as it does without the recording.
    UINT TrackPopupMenu(CMenu& menu, UINT nFlags, int x, int y, CWnd& owner) override {
        Popup popup{nFlags, CPoint(x, y), {}, {}};
        for (int i = 0; i < menu.GetMenuItemCount(); ++i) {
            const auto nPos = static_cast<UINT>(i);
            popup.texts.push_back(Utf8(menu.GetMenuString(nPos, MF_BYPOSITION)));
            // An item counts as enabled only if it is neither grayed nor disabled.
            popup.enabled.push_back(
                (menu.GetMenuState(nPos, MF_BYPOSITION) & (MF_GRAYED | MF_DISABLED)) == 0);
        }
        m_popups.push_back(popup);
        return HeadlessToolkit::TrackPopupMenu(menu, nFlags, x, y, owner);
    }

    std::vector<Popup> m_popups;
};

// The tests mostly queue user actions first and then call Play to run them in that order; results
// are checked after Play. ClickRows is the exception and acts at once.
class RecordCommandsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The toolkit has to be in place before InitInstance, which creates the main window that
        // Frame() relies on.
        AfxSetToolkit(&m_toolkit);
        m_app = std::make_unique<RecordingZokelApp>();
        ASSERT_TRUE(m_app->InitInstance());
    }
    void TearDown() override {
        // Checked before anything is torn down: a leftover step means that a dialog or menu the
        // test expected did not take its input.
        EXPECT_TRUE(m_toolkit.ScriptFinished()) << "steps were queued that never ran";
        // The application goes while its toolkit is still installed; only then is the toolkit
        // withdrawn.
        m_app.reset();
        AfxSetToolkit(nullptr);
    }

    // These helpers look the objects up on each call and dereference the cast directly, so they
    // may be used only while the main window and its active view exist.
    CMainFrame& Frame() { return *dynamic_cast<CMainFrame*>(m_app->m_pMainWnd); }
    CZokelView& View() { return *dynamic_cast<CZokelView*>(Frame().GetActiveView()); }
    CZokelDoc& Doc() { return *View().GetDocument(); }
    CListCtrl& List() { return View().GetListCtrl(); }

    // The number goes into the fields, so a row that is out of place or mixed up with another
    // differs from the expected one.
    static PersonFields Person(int n) {
        const std::string id = std::to_string(n);
        return {"田中" + id, "03-" + id, "080-" + id, "100-000" + id, "大阪市" + id, "" + id};
    }
    // A book of nCount people, shown as after File Open: not modified, nothing selected.
    void OpenBook(int nCount) {
        // The people are added to those already there. A test that opens a second book must empty
        // the records first.
        for (int i = 0; i < nCount; ++i) {
            AddRecord(Doc().m_records, Person(i));
        }
        // This fills the list from the records and, as the tests rely on, leaves the document
        // unmodified.
        View().OnInitialUpdate();
    }
    std::vector<PersonFields> Rows() {
        std::vector<PersonFields> rows;
        for (int i = 0; i < List().GetItemCount(); ++i) {
            PersonFields row;
            for (int c = 0; c < 6; ++c) {
                row[static_cast<size_t>(c)] = Utf8(List().GetItemText(i, c));
            }
            rows.push_back(row);
        }
        return rows;
    }
    std::vector<PersonFields> Records() { return FieldsOf(Doc().m_records); }
    std::vector<int> SelectedRows() {
        std::vector<int> rows;
        for (int i = 0; i < List().GetItemCount(); ++i) {
            if (List().GetItemState(i, LVIS_SELECTED) == LVIS_SELECTED) {
                rows.push_back(i);
            }
        }
        return rows;
    }
    BOOL Modified() { return Doc().IsModified(); }

    // Where the user points at the row, in the list's client coordinates.
    CPoint PointOnRow(int nRow) {
        CRect bounds;
        List().GetItemRect(nRow, &bounds, LVIR_BOUNDS);
        // Eight pixels in from the left edge and at half the row's height, so the point lies
        // inside the row rather than on its border.
        return CPoint(bounds.left + 8, bounds.CenterPoint().y);
    }
    // Below the last row, where there is no row.
    CPoint EmptySpace() {
        CRect client;
        View().GetClientRect(&client);
        // Four pixels above the bottom edge; this is free of rows only while the book is short
        // enough not to fill the window.
        return CPoint(client.left + 8, client.bottom - 4);
    }
    // The user clicks the rows in turn, holding Ctrl after the first.
    void ClickRows(std::initializer_list<int> rows) {
        // The first click is made without Ctrl and so replaces any earlier selection; the later
        // ones carry MK_CONTROL and add to it. ClickRows({0, 2}) leaves exactly rows 0 and 2
        // selected.
        UINT nKeys = MK_LBUTTON;
        for (int nRow : rows) {
            HeadlessToolkit::Input(
                MSG{&View(), WM_LBUTTONDOWN, nKeys, PointOnRow(nRow).ToLParam()});
            HeadlessToolkit::Input(MSG{&View(), WM_LBUTTONUP, 0, PointOnRow(nRow).ToLParam()});
            nKeys = MK_LBUTTON | MK_CONTROL;
        }
    }
    void QueueMouse(UINT message, UINT nKeys, CPoint point) {
        // The point is captured by value and was worked out when the step was queued. If an
        // earlier step in the same script moves the rows, it no longer matches, so play such a
        // step first.
        m_toolkit.QueueInput("mouse", [this, message, nKeys, point] {
            HeadlessToolkit::Input(MSG{&View(), message, nKeys, point.ToLParam()});
        });
    }
    void QueueDoubleClick(CPoint point) {
        // Windows reports a double click as down, up, double click, up: the third message stands
        // in place of a second button-down.
        QueueMouse(WM_LBUTTONDOWN, MK_LBUTTON, point);
        QueueMouse(WM_LBUTTONUP, 0, point);
        QueueMouse(WM_LBUTTONDBLCLK, MK_LBUTTON, point);
        QueueMouse(WM_LBUTTONUP, 0, point);
    }
    // The list shows its context menu as the button goes down; the menu's answer follows.
    void QueueRightClick(CPoint point) { QueueMouse(WM_RBUTTONDOWN, MK_RBUTTON, point); }
    // The user types the person into the open entry dialog.
    void TypePerson(const PersonFields& fields) {
        // The text is typed when the script reaches these steps, so the step that opens the dialog
        // must be queued before them.
        for (size_t i = 0; i < 6; ++i) {
            m_toolkit.TypeTextInto(kFieldIDs[i], fields[i].c_str());
        }
    }
    // The six fields the open dialog shows, seen when the script gets there.
    void NoteDialogFields(PersonFields& seen) {
        // The step keeps a reference to seen, so that variable must live until Play has returned,
        // and it holds nothing useful before then.
        m_toolkit.Inspect([&seen](CDialog& open) {
            for (size_t i = 0; i < 6; ++i) {
                seen[i] = Utf8(open.GetDlgItem(kFieldIDs[i])->GetWindowText());
            }
        });
    }
    BOOL ButtonEnabled(UINT nID) {
        // The toolbar is asked by position, so the command is first turned into its index.
        CToolBar& bar = Frame().GetToolBar();
        return bar.IsButtonEnabled(bar.CommandToIndex(nID));
    }
    UINT MenuState(UINT nID) { return Frame().GetMenu()->GetMenuState(nID, MF_BYCOMMAND); }

    // Declared before m_app, so it is destroyed after it.
    PopupRecordingToolkit m_toolkit;
    std::unique_ptr<RecordingZokelApp> m_app;
};

// Kanji, katakana and full-width digits, so the comparisons also show that such text survives the
// way through the dialog, the record and the list.
const PersonFields kNewPerson = {"高橋三郎", "06-1234-5678",     "090-0000-1111",
                                 "530-0001", "大阪府大阪市北区", "梅田ビル３Ｆ"};

TEST_F(RecordCommandsTest, ARegistrationFromTheMenuToolbarOrContextMenuAppendsAnUnselectedRow) {
    struct Case {
        const char* pszStory;
        std::function<void()> start;
    };
    const Case cases[] = {
        {"the menu's 登　録", [this] { m_toolkit.ChooseMenu(ID_PERSON_NEW); }},
        {"the toolbar", [this] { m_toolkit.Click(ID_PERSON_NEW); }},
        {"the context menu's 登録",
         [this] {
             // The row's position is worked out when start() runs, after OpenBook has filled the
             // list; when the table is built there is no row 2 yet.
             QueueRightClick(PointOnRow(2));
             m_toolkit.ChoosePopupItem(ID_POPUP_NEW);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszStory);
        // Without this the second case would begin with the four people left by the first and end
        // up with seven before registering anyone.
        Doc().m_records.DeleteAll();
        OpenBook(3);
        std::string strMessage;
        // Queued first, because the message can be read and the fields typed only once the dialog
        // is open.
        c.start();
        m_toolkit.Inspect([&strMessage](CDialog& open) {
            strMessage = Utf8(open.GetDlgItem(IDC_PERSON_MESSAGE)->GetWindowText());
        });
        TypePerson(kNewPerson);
        m_toolkit.ClickButton(IDC_PERSON_OK);
        m_toolkit.Play();

        EXPECT_EQ(strMessage, "個人情報を新規に登録します。");
        const std::vector<PersonFields> expected = {Person(0), Person(1), Person(2), kNewPerson};
        EXPECT_EQ(Records(), expected);
        EXPECT_EQ(Rows(), expected);
        // Index 3 is the row after the three that were opened.
        EXPECT_EQ(List().GetItemState(3, LVIS_SELECTED), 0u) << "the new row is not selected";
        EXPECT_TRUE(Modified());
    }
}

TEST_F(RecordCommandsTest, ARegistrationCancelledChangesNothing) {
    struct Case {
        const char* pszStory;
        std::function<void(HeadlessToolkit&)> cancel;
    };
    const Case cases[] = {
        {"the Cancel button", [](HeadlessToolkit& t) { t.ClickButton(IDC_PERSON_CANCEL); }},
        {"Escape", [](HeadlessToolkit& t) { t.PressKey(VK_ESCAPE); }},
    };
    // One book serves both cases, since a cancelled registration must leave it just as it was; a
    // change made by the first would show up in the second.
    OpenBook(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszStory);
        m_toolkit.ChooseMenu(ID_PERSON_NEW);
        TypePerson(kNewPerson);
        c.cancel(m_toolkit);
        m_toolkit.Play();

        EXPECT_EQ(Rows(), (std::vector<PersonFields>{Person(0), Person(1)}));
        EXPECT_EQ(Records(), Rows());
        EXPECT_FALSE(Modified());
    }
}

TEST_F(RecordCommandsTest, AnEditShowsTheRecordAndOkReplacesItEvenUnchanged) {
    struct Case {
        const char* pszStory;
        PersonFields typed;  // empty name: the user changes nothing
    };
    const Case cases[] = {
        {"OK without a change", PersonFields{}},
        {"a changed telephone number",
         {"田中1", "03-9999-9999", "080-1", "100-0001", "大阪市1", "1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszStory);
        Doc().m_records.DeleteAll();
        OpenBook(3);
        // The edit command works on the selected row, so row 1 must be selected before the script
        // starts.
        ClickRows({1});
        PersonFields seen;
        m_toolkit.ChooseMenu(ID_PERSON_MODIFY);
        NoteDialogFields(seen);
        // With an empty name nothing is typed, and OK is pressed on the fields just as the dialog
        // filled them.
        if (!c.typed[0].empty()) {
            TypePerson(c.typed);
        }
        m_toolkit.ClickButton(IDC_PERSON_OK);
        m_toolkit.Play();

        EXPECT_EQ(seen, Person(1));
        const PersonFields now = c.typed[0].empty() ? Person(1) : c.typed;
        const std::vector<PersonFields> expected = {Person(0), now, Person(2)};
        EXPECT_EQ(Records(), expected);
        EXPECT_EQ(Rows(), expected);
        EXPECT_EQ(SelectedRows(), std::vector<int>{1}) << "the edited row keeps its selection";
        // This holds for the unchanged case too: OK replaces the record without comparing the old
        // and new fields.
        EXPECT_TRUE(Modified());
    }
}

TEST_F(RecordCommandsTest, DeletingInTheDialogRemovesTheRecordOnceConfirmed) {
    OpenBook(4);
    ClickRows({1});
    m_toolkit.Click(ID_PERSON_MODIFY);  // the toolbar button
    m_toolkit.ClickButton(IDC_PERSON_DELETE);
    m_toolkit.AnswerMessageBox(IDCANCEL);
    // Runs after the refused confirmation. The dialog must still be open with all four records
    // present, and the next step presses its delete button again.
    m_toolkit.Inspect([this](CDialog&) { EXPECT_EQ(Records().size(), 4u); });
    m_toolkit.ClickButton(IDC_PERSON_DELETE);
    m_toolkit.AnswerMessageBox(IDOK);
    m_toolkit.Play();

    const std::vector<PersonFields> expected = {Person(0), Person(2), Person(3)};
    EXPECT_EQ(Records(), expected);
    EXPECT_EQ(Rows(), expected) << "the rows below moved up";
    EXPECT_TRUE(Modified());
}

TEST_F(RecordCommandsTest, DoubleClickEditsTheRowUnderThePointerWhateverElseIsSelected) {
    OpenBook(4);
    // Row 2, the one double-clicked below, is neither of these, so an edit taken from the earlier
    // selection would show the wrong person.
    ClickRows({0, 3});
    PersonFields seen;
    QueueDoubleClick(PointOnRow(2));
    NoteDialogFields(seen);
    // Only the postal code is typed; the other five fields must come back from the dialog as they
    // were shown.
    m_toolkit.TypeTextInto(IDC_ZIP, "999-9999");
    m_toolkit.ClickButton(IDC_PERSON_OK);
    m_toolkit.Play();

    EXPECT_EQ(seen, Person(2));
    PersonFields changed = Person(2);
    changed[3] = "999-9999";
    EXPECT_EQ(Rows(), (std::vector<PersonFields>{Person(0), Person(1), changed, Person(3)}));
    EXPECT_EQ(Records(), Rows());
}

TEST_F(RecordCommandsTest, ClicksOnTheEmptySpaceBelowTheRowsDoNothing) {
    OpenBook(3);
    // A row is selected so that a double click acting on the selection instead of the pointer
    // would open the dialog.
    ClickRows({1});
    QueueDoubleClick(EmptySpace());
    QueueRightClick(EmptySpace());
    m_toolkit.Play();  // an unexpected dialog or menu would throw

    EXPECT_TRUE(m_toolkit.m_popups.empty());
    EXPECT_EQ(Rows(), (std::vector<PersonFields>{Person(0), Person(1), Person(2)}));
    EXPECT_FALSE(Modified());
}

TEST_F(RecordCommandsTest, TheContextMenuDeletesEverySelectedRowAtOnceWithoutAsking) {
    OpenBook(4);
    ClickRows({0, 2});
    // Right-clicking a row that is already selected keeps the others selected, so the command
    // applies to rows 0 and 2 together.
    QueueRightClick(PointOnRow(2));
    m_toolkit.ChoosePopupItem(ID_POPUP_DELETE);
    m_toolkit.Play();

    // Unlike the delete button in the dialog, this command asks for no confirmation.
    EXPECT_TRUE(m_toolkit.GetMessageBoxes().empty());
    const std::vector<PersonFields> expected = {Person(1), Person(3)};
    EXPECT_EQ(Records(), expected);
    EXPECT_EQ(Rows(), expected);
    EXPECT_TRUE(Modified());
}

TEST_F(RecordCommandsTest, TheContextMenuDeleteWithNothingSelectedStillMarksTheBookModified) {
    OpenBook(3);
    // The context menu's own delete command, with no row selected: nothing to remove.
    View().SendMessage(WM_COMMAND, ID_POPUP_DELETE, 0);

    EXPECT_EQ(Records(), (std::vector<PersonFields>{Person(0), Person(1), Person(2)}));
    EXPECT_EQ(Rows(), Records());
    // The flag is set even though no record went, in line with a delete hint that names no index.
    EXPECT_TRUE(Modified());
}

TEST_F(RecordCommandsTest, EditIsOfferedOnlyWhileExactlyOneRowIsSelected) {
    struct Case {
        const char* pszStory;
        std::vector<int> clicks;
        BOOL bOffered;
    };
    const Case cases[] = {
        {"one row", {1}, TRUE},
        {"two rows", {0, 2}, FALSE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszStory);
        Doc().m_records.DeleteAll();
        OpenBook(3);
        m_toolkit.m_popups.clear();
        // The rows come from a vector, which cannot be passed to ClickRows with its initializer
        // list, so the clicks are sent here with the same Ctrl rule.
        for (size_t i = 0; i < c.clicks.size(); ++i) {
            const UINT nKeys = i == 0 ? MK_LBUTTON : MK_LBUTTON | MK_CONTROL;
            HeadlessToolkit::Input(
                MSG{&View(), WM_LBUTTONDOWN, nKeys, PointOnRow(c.clicks[i]).ToLParam()});
        }
        // The menu is opened at the item and closed again, so its state can be read without the
        // command being run.
        m_toolkit.HighlightMenuItem(ID_PERSON_MODIFY);
        m_toolkit.CloseMenu();
        m_toolkit.Play();

        EXPECT_EQ((MenuState(ID_PERSON_MODIFY) & MF_GRAYED) == 0, c.bOffered) << "修正・削除";
        EXPECT_EQ(ButtonEnabled(ID_PERSON_MODIFY), c.bOffered);

        // The last clicked row is part of the selection, so this click must not change which rows
        // are selected.
        QueueRightClick(PointOnRow(c.clicks.back()));
        // Zero is what TrackPopupMenu returns when nothing was chosen, so the menu is shown and
        // recorded but no command follows.
        m_toolkit.ChoosePopupItem(0);
        m_toolkit.Play();
        ASSERT_EQ(m_toolkit.m_popups.size(), 1u);
        const PopupRecordingToolkit::Popup& popup = m_toolkit.m_popups[0];
        EXPECT_EQ(popup.texts, (std::vector<std::string>{"登録", "修正", "削除"}));
        // Only the edit item depends on the number of selected rows; registering and deleting are
        // offered in both cases.
        EXPECT_EQ(popup.enabled, (std::vector<BOOL>{TRUE, c.bOffered, TRUE}));
        EXPECT_EQ(SelectedRows(), c.clicks) << "the right click kept the selection";
    }
}

TEST_F(RecordCommandsTest, ChoosingEditWithTwoRowsSelectedOpensNoDialog) {
    OpenBook(3);
    ClickRows({0, 1});
    m_toolkit.ChooseMenu(ID_PERSON_MODIFY);
    m_toolkit.Play();  // a dialog would find no steps and throw
    // Sent straight to the view, past the greyed menu item, so the command's own handler has to
    // refuse two rows.
    View().SendMessage(WM_COMMAND, ID_POPUP_MODIFY, 0);

    EXPECT_EQ(Records(), Rows());
    EXPECT_FALSE(Modified());
}

TEST_F(RecordCommandsTest, TheContextMenuHangsFromTheRowCentredOnlyInTheIconLayout) {
    struct Case {
        UINT nLayout;
        int nIconWidth;
        UINT nAlign;
    };
    // The widths match the list's two image sizes: 32 for the large icons and 16 for the other
    // three layouts.
    const Case cases[] = {
        {ID_VIEW_REPORT, 16, TPM_LEFTALIGN},
        {ID_VIEW_LARGEICON, 32, TPM_CENTERALIGN},
        {ID_VIEW_SMALLICON, 16, TPM_LEFTALIGN},
        {ID_VIEW_LIST, 16, TPM_LEFTALIGN},
    };
    OpenBook(5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nLayout);
        // Popups from the previous layout are dropped, so the count of one below refers to this
        // case alone.
        m_toolkit.m_popups.clear();
        m_toolkit.ChooseMenu(c.nLayout);
        m_toolkit.Play();
        // The pointer is well inside the row: the menu is placed from the row, not from it.
        CRect bounds;
        // Read only after Play has applied the layout, because each layout gives the row a
        // different rectangle.
        List().GetItemRect(3, &bounds, LVIR_BOUNDS);
        QueueRightClick(bounds.CenterPoint());
        m_toolkit.ChoosePopupItem(0);
        m_toolkit.Play();

        ASSERT_EQ(m_toolkit.m_popups.size(), 1u);
        // One icon width right of the row's left edge, at its top: a row starting at x = 100 puts
        // the menu at 116, or at 132 with large icons. The menu takes screen coordinates, hence
        // the conversion that follows.
        CPoint expected(bounds.left + c.nIconWidth, bounds.top);
        View().ClientToScreen(&expected);
        EXPECT_EQ(m_toolkit.m_popups[0].point, expected);
        EXPECT_EQ(m_toolkit.m_popups[0].nFlags, c.nAlign | TPM_RIGHTBUTTON);
    }
}

}  // namespace
