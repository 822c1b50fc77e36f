// The session's check after every action: what the program holds and shows against the model.
#include "app/CMainFrame.h"
#include "app/SoakSession.h"
#include "app/SoakStory.h"
#include "app/resource.h"
#include "data/CPersonRecord.h"
#include "data/CZokelDoc.h"
#include "data/PersonFieldTable.h"
#include "framework/ui/commands/CommandIds.h"
#include "framework/ui/windows/CMenu.h"
#include "support/Cp932.h"
#include "view/CZokelView.h"

namespace {

// Reads the running program back after an action and compares it with the model, stopping at the
// first difference and returning it in words; an empty string means agreement. The comparison goes
// from the stored records and the rows that show them to the selection, the modified flag, the
// layout, the colours and the book's file. It only reads, so the next action starts from the same
// state. The styles below stand in the order of the layout numbers 1 to 4: layout 3 is
// LVS_SMALLICON at index 2.
constexpr DWORD kLayoutStyles[] = {LVS_REPORT, LVS_ICON, LVS_SMALLICON, LVS_LIST};
// The View menu is the main menu's fourth pop-up; mode m is checked at position m + 2.
constexpr int kViewMenu = 3;

}  // namespace

std::string SoakSession::Compare() {
    const int nCount = m_model.Count();
    const CPersonArray& records = Doc().m_records;
    // Both counts are settled before the loop, which uses one index for the book, the list and the
    // model and would run past the end of a shorter one.
    if (records.GetSize() != nCount) {
        return "the book holds " + std::to_string(records.GetSize()) + " records, not " +
               std::to_string(nCount);
    }
    if (List().GetItemCount() != nCount) {
        return "the list has " + std::to_string(List().GetItemCount()) + " rows, not " +
               std::to_string(nCount);
    }
    for (int i = 0; i < nCount; ++i) {
        const Record& expected = m_model.m_records[static_cast<size_t>(i)];
        const CPersonRecord& record = *records.GetRecord(i);
        const Record stored = TextsOf(record);
        // The stored record and the displayed row are compared separately, so the report tells a
        // wrong book from a wrong display.
        if (stored != expected) {
            return "record " + std::to_string(i) + " is " + Describe(stored) + ", not " +
                   Describe(expected);
        }
        Record row;
        for (size_t c = 0; c < row.size(); ++c) {
            row[c] = List().GetItemText(i, static_cast<int>(c));
        }
        if (row != expected) {
            return "row " + std::to_string(i) + " shows " + Describe(row) + ", not " +
                   Describe(expected);
        }
    }

    std::vector<int> selected;
    // Starting at -1 makes the search begin with the first row. Each search leaves out the row it
    // starts from, so the rows come out in ascending order, and SelectedRows has to list them the
    // same way.
    for (int i = List().GetNextItem(-1, LVNI_SELECTED); i >= 0;
         i = List().GetNextItem(i, LVNI_SELECTED)) {
        selected.push_back(i);
    }
    if (selected != m_model.SelectedRows()) {
        return "the selected rows are " + DescribeRows(selected) + ", not " +
               DescribeRows(m_model.SelectedRows());
    }
    // The result is -1 when no row has the focus, which the model also expresses as a negative
    // focus.
    const int nFocus = List().GetNextItem(-1, LVNI_FOCUSED);
    if (nFocus != m_model.m_nFocus) {
        return "row " + std::to_string(nFocus) + " has the focus, not row " +
               std::to_string(m_model.m_nFocus);
    }

    if (Doc().IsModified() != m_model.m_bModified) {
        return std::string("the book is ") + (Doc().IsModified() ? "" : "not ") + "marked modified";
    }
    CToolBar& bar = Frame().GetToolBar();
    if (bar.IsButtonEnabled(bar.CommandToIndex(ID_FILE_SAVE)) != m_model.m_bModified) {
        return "the Save button is offered wrongly";
    }
    const BOOL bOneSelected = selected.size() == 1;
    if (bar.IsButtonEnabled(bar.CommandToIndex(ID_PERSON_MODIFY)) != bOneSelected) {
        return "the 修正・削除 button is offered wrongly";
    }

    const int nLayout = m_model.m_nLayout;
    // The mask leaves only the layout bits of the style. The view keeps its own mode number as
    // well, and the two must agree.
    if ((View().GetStyle() & LVS_TYPEMASK) != kLayoutStyles[nLayout - 1] ||
        View().m_nViewMode != nLayout) {
        return "the list is not in layout " + std::to_string(nLayout);
    }
    CMenu* pViewMenu = Frame().GetMenu()->GetSubMenu(kViewMenu);
    for (int nMode = 1; nMode <= 4; ++nMode) {
        const UINT nState = pViewMenu->GetMenuState(static_cast<UINT>(nMode + 2), MF_BYPOSITION);
        // All four items are examined, so a mark left on the previous layout is caught too: for
        // layout 2, position 4 must be checked and positions 3, 5 and 6 must not.
        if (((nState & MF_CHECKED) != 0) != (nMode == nLayout)) {
            return "the View menu's check marks do not show layout " + std::to_string(nLayout);
        }
    }
    if (List().GetBkColor() != m_model.m_crBack || List().GetTextColor() != m_model.m_crText) {
        return "the list's colours are not the chosen ones";
    }

    if (Doc().GetPathName() != m_model.m_strPath) {
        return "the book's file is \"" + std::string(Doc().GetPathName().GetString()) +
               "\", not \"" + m_model.m_strPath.GetString() + "\"";
    }
    // A book without a path goes by its untitled name.
    const std::string strTitle =
        m_model.m_strPath.IsEmpty() ? "無題" : FileNameOf(m_model.m_strPath);
    if (Utf8(Doc().GetTitle()) != strTitle) {
        return "the book is titled " + Utf8(Doc().GetTitle()) + ", not " + strTitle;
    }
    return std::string();
}
