#pragma once
// What the user must see after every action, kept in plain containers: the records in list
// order, which rows are selected and which one has the focus, the modified flag, the layout,
// the list's colours, the book's path and what each saved file holds.
#include <array>
#include <map>
#include <string>
#include <vector>

#include "framework/base/CString.h"
#include "framework/base/types.h"
#include "framework/ui/windows/ColorRef.h"

class BookModel {
  public:
    // name, telephone, mobile, postal code, address 1, address 2: code page 932 bytes
    using Record = std::array<CString, 6>;

    int Count() const noexcept { return static_cast<int>(m_records.size()); }
    std::vector<int> SelectedRows() const;

    // --- record commands: each hinted change marks the book modified -------------------------
    void Append(const Record& record);
    void Replace(int nRow, const Record& record);
    // Removes the rows (ascending) with their selection; the focus goes with its row.
    void Remove(const std::vector<int>& rows);

    // --- the book as a whole: every row is inserted anew, without state ----------------------
    void Rebuild(std::vector<Record> records);

    // --- selection by mouse and keys ---------------------------------------------------------
    // A plain click on a row (also the keys that move the selection) and a right click on
    // an unselected row.
    void SelectOnly(int nRow);
    void ToggleWithControl(int nRow);
    // A click with Shift: the rows from the anchor to the row, the focus on the row.
    void SelectRange(int nAnchor, int nRow);
    // A plain click below the rows deselects everything; the focus stays where it was.
    void ClearSelection();
    // The rows whose text in the column equals the text become the selection, the first of
    // them takes the focus; returns how many matched.
    int Search(int nColumn, const CString& strText);

    std::vector<Record> m_records;
    std::vector<bool> m_selected;
    int m_nFocus = -1;
    BOOL m_bModified = FALSE;
    int m_nLayout = 1;  // 1 report, 2 icon, 3 small icon, 4 list
    COLORREF m_crBack = 0;
    COLORREF m_crText = 0;
    CString m_strPath;  // empty while the book is untitled
    // The records each file holds, by full path.
    std::map<std::string, std::vector<Record>> m_files;
};
