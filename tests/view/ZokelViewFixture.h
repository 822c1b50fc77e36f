#pragma once
// The main window without a display: the real resources, frame, menu, document and record
// list, on the headless toolkit. Tests change the records the way the record commands do and
// then tell the view, and look at what the user would see: the rows, their selection, the
// View menu's check marks, and whether Save is offered.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/CZokelDoc.h"
#include "framework/ui/windows/CFrameWnd.h"
#include "support/PersonFields.h"
#include "toolkit/headless/HeadlessToolkit.h"
#include "view/CZokelView.h"

class ZokelViewFixture : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    CListCtrl& List() { return m_pView->GetListCtrl(); }
    // A document of nCount generated people, shown as after File Open.
    void OpenBook(int nCount);
    // The six texts of a row, and of every row, in UTF-8.
    PersonFields RowAt(int nRow);
    std::vector<PersonFields> Rows();
    // The records of the document, in UTF-8.
    std::vector<PersonFields> Records() { return FieldsOf(m_doc.m_records); }
    std::vector<int> SelectedRows();
    void Select(std::initializer_list<int> rows);
    // The user picks the View menu item with the command.
    void ChooseCommand(UINT nID);
    // Which of the View menu's four layout items carry a check mark, by position.
    std::vector<int> CheckedLayoutItems();
    // Sends a hint of the kind with the indices to every view, as a record command does.
    void SendHint(int nKind, const std::vector<DWORD>& indices);

    static PersonFields Person(int n);

    HeadlessToolkit m_toolkit;
    CZokelDoc m_doc;
    CFrameWnd m_frame;
    CZokelView* m_pView = nullptr;
};
