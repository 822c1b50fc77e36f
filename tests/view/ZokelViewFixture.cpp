/*
 * Builds a real frame, view and document on the headless toolkit and gives tests the means to
 * drive and read them. SetUp must succeed before any helper is used, since they work through the
 * view it finds. Changes go from the document's records through a refresh or hint to the list, and
 * the row helpers read the list back, so a test can compare both ends.
 */
#include "view/ZokelViewFixture.h"

#include <memory>

#include "app/resource.h"
#include "app/resources/AppResources.h"
#include "framework/ui/docview/CCreateContext.h"
#include "framework/ui/windows/CMenu.h"
#include "support/Cp932.h"
#include "view/CUpdateHint.h"

void ZokelViewFixture::SetUp() {
    AfxSetToolkit(&m_toolkit);
    AddZokelResources();
    CCreateContext context;
    // LoadFrame uses this context to create the view and tie it to the document; the view is then
    // picked up as the frame's active one.
    context.m_createView = [] { return std::make_unique<CZokelView>(); };
    context.m_pCurrentDoc = &m_doc;
    ASSERT_TRUE(m_frame.LoadFrame(IDR_MAINFRAME, WS_OVERLAPPEDWINDOW, nullptr, &context));
    m_pView = dynamic_cast<CZokelView*>(m_frame.GetActiveView());
    ASSERT_NE(m_pView, nullptr);
}

void ZokelViewFixture::TearDown() {
    // The window goes before the records, so the list is never left showing people that have been
    // deleted.
    m_frame.DestroyWindow();
    m_doc.m_records.DeleteAll();
}

PersonFields ZokelViewFixture::Person(int n) {
    const std::string id = std::to_string(n);
    return {"山田" + id,           "03-" + id,
            "090-" + id,           "100-" + id,
            "東京都千代田区" + id, "ハイツ" + id + "号室 and enough text to be stored apart"};
}

void ZokelViewFixture::OpenBook(int nCount) {
    // Emptied first, so a test can open one book after another.
    m_doc.m_records.DeleteAll();
    for (int i = 0; i < nCount; ++i) {
        AddRecord(m_doc.m_records, Person(i));
    }
    m_doc.SetModifiedFlag(TRUE);  // whatever came before, the open book starts unmodified
    m_pView->OnInitialUpdate();
}

PersonFields ZokelViewFixture::RowAt(int nRow) {
    PersonFields row;
    for (int c = 0; c < 6; ++c) {
        row[static_cast<size_t>(c)] = Utf8(List().GetItemText(nRow, c));
    }
    return row;
}

std::vector<PersonFields> ZokelViewFixture::Rows() {
    std::vector<PersonFields> rows;
    for (int i = 0; i < List().GetItemCount(); ++i) {
        rows.push_back(RowAt(i));
    }
    return rows;
}

std::vector<int> ZokelViewFixture::SelectedRows() {
    std::vector<int> rows;
    for (int i = 0; i < List().GetItemCount(); ++i) {
        if (List().GetItemState(i, LVIS_SELECTED) == LVIS_SELECTED) {
            rows.push_back(i);
        }
    }
    return rows;
}

void ZokelViewFixture::Select(std::initializer_list<int> rows) {
    for (int nRow : rows) {
        // Only the selected bit is touched and other rows are left alone, so calls add up.
        List().SetItemState(nRow, LVIS_SELECTED, LVIS_SELECTED);
    }
}

void ZokelViewFixture::ChooseCommand(UINT nID) {
    m_frame.SendMessage(WM_COMMAND, nID, 0);
}

std::vector<int> ZokelViewFixture::CheckedLayoutItems() {
    // Positions count from zero: the fourth menu, and in it items 3 to 6.
    CMenu* pViewMenu = m_frame.GetMenu()->GetSubMenu(3);
    std::vector<int> checked;
    for (int nPos = 3; nPos <= 6; ++nPos) {
        if (pViewMenu->GetMenuState(static_cast<UINT>(nPos), MF_BYPOSITION) & MF_CHECKED) {
            checked.push_back(nPos);
        }
    }
    return checked;
}

void ZokelViewFixture::SendHint(int nKind, const std::vector<DWORD>& indices) {
    CDWordArray array;
    for (DWORD nIndex : indices) {
        array.Add(nIndex);
    }
    auto pHint = std::make_unique<CUpdateHint>(nKind, &array);
    // The hint and its array are locals, so they serve only during this call; the null sender
    // means that no view is skipped.
    m_doc.UpdateAllViews(nullptr, 0, pHint.get());
}
