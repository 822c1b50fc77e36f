/*
 * Reads a list control back through its own calls into plain vectors that a test can compare, with
 * the texts in UTF-8 and the selection as ascending row numbers.
 */
#include "support/ListRows.h"

#include "framework/ui/list/CListCtrl.h"
#include "support/Cp932.h"

std::vector<PersonFields> RowsOf(const CListCtrl& list) {
    std::vector<PersonFields> rows;
    for (int i = 0; i < list.GetItemCount(); ++i) {
        PersonFields& row = rows.emplace_back();
        for (size_t c = 0; c < row.size(); ++c) {
            row[c] = Utf8(list.GetItemText(i, static_cast<int>(c)));
        }
    }
    return rows;
}

std::vector<int> SelectedRowsOf(const CListCtrl& list) {
    std::vector<int> rows;
    // The search begins after the row given, so -1 includes row 0.
    for (int i = list.GetNextItem(-1, LVNI_SELECTED); i >= 0;
         i = list.GetNextItem(i, LVNI_SELECTED)) {
        rows.push_back(i);
    }
    return rows;
}
