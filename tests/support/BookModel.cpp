/*
 * Replays record and selection commands on plain vectors to give the state a test expects of the
 * real list. m_records and m_selected run in parallel, so whatever changes the length of one
 * changes the other too. The focus is a row index or -1 for none. Row arguments index the vectors
 * unchecked, so callers must pass rows below Count().
 */
#include "support/BookModel.h"

#include <algorithm>
#include <utility>

std::vector<int> BookModel::SelectedRows() const {
    std::vector<int> rows;
    for (int i = 0; i < Count(); ++i) {
        if (m_selected[static_cast<size_t>(i)]) {
            rows.push_back(i);
        }
    }
    return rows;
}

void BookModel::Append(const Record& record) {
    m_records.push_back(record);
    m_selected.push_back(false);
    m_bModified = TRUE;
}

void BookModel::Replace(int nRow, const Record& record) {
    m_records[static_cast<size_t>(nRow)] = record;
    m_bModified = TRUE;
}

void BookModel::Remove(const std::vector<int>& rows) {
    // From the last, so the earlier indices still name their rows.
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        const int nRow = *it;
        m_records.erase(m_records.begin() + nRow);
        m_selected.erase(m_selected.begin() + nRow);
        if (m_nFocus == nRow) {
            m_nFocus = -1;
        } else if (m_nFocus > nRow) {
            // The focus stays on its record: with the focus on 5, removing rows 1 and 3 takes it
            // to 4 and then to 3.
            --m_nFocus;
        }
    }
    m_bModified = TRUE;
}

// Leaves the modified flag as it was, unlike the record commands.
void BookModel::Rebuild(std::vector<Record> records) {
    m_records = std::move(records);
    m_selected.assign(m_records.size(), false);
    m_nFocus = -1;
}

void BookModel::SelectOnly(int nRow) {
    std::fill(m_selected.begin(), m_selected.end(), false);
    m_selected[static_cast<size_t>(nRow)] = true;
    m_nFocus = nRow;
}

void BookModel::ToggleWithControl(int nRow) {
    m_selected[static_cast<size_t>(nRow)] = !m_selected[static_cast<size_t>(nRow)];
    m_nFocus = nRow;
}

void BookModel::SelectRange(int nAnchor, int nRow) {
    std::fill(m_selected.begin(), m_selected.end(), false);
    // The anchor may lie below or above the row, so the ends are put in order first.
    for (int i = std::min(nAnchor, nRow); i <= std::max(nAnchor, nRow); ++i) {
        m_selected[static_cast<size_t>(i)] = true;
    }
    m_nFocus = nRow;
}

void BookModel::ClearSelection() {
    std::fill(m_selected.begin(), m_selected.end(), false);
}

int BookModel::Search(int nColumn, const CString& strText) {
    int nMatches = 0;
    for (int i = 0; i < Count(); ++i) {
        const bool bMatch =
            m_records[static_cast<size_t>(i)][static_cast<size_t>(nColumn)] == strText;
        m_selected[static_cast<size_t>(i)] = bMatch;
        // The counter is still 0 only at the first match. Without a match the selection is emptied
        // and the focus stays.
        if (bMatch && nMatches++ == 0) {
            m_nFocus = i;
        }
    }
    return nMatches;
}
