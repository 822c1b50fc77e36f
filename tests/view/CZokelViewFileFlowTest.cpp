// The record list through the program's own File New and File Open: the one view is reused,
// its columns are made once, and the layout the user chose stays with its check mark.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/resource.h"
#include "app/resources/AppResources.h"
#include "data/CZokelDoc.h"
#include "framework/ui/docview/CSingleDocTemplate.h"
#include "framework/ui/docview/CWinApp.h"
#include "framework/ui/windows/CFrameWnd.h"
#include "framework/ui/windows/CMenu.h"
#include "support/Cp932.h"
#include "support/PersonFields.h"
#include "toolkit/headless/HeadlessToolkit.h"
#include "view/CZokelView.h"

namespace {

// Joins the real document and view in a plain CFrameWnd, so that files are created and opened
// through the document template without the program's main frame. The helpers look up the document
// and the view on each call instead of keeping pointers.
class CZokelViewFileFlowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        AfxSetToolkit(&m_toolkit);
        AddZokelResources();
        auto pTemplate = std::make_unique<CSingleDocTemplate>(
            IDR_MAINFRAME, [] { return std::make_unique<CZokelDoc>(); },
            [] { return std::make_unique<CFrameWnd>(); },
            [] { return std::make_unique<CZokelView>(); });
        // Taken before the move, which leaves pTemplate empty.
        m_pTemplate = pTemplate.get();
        m_app.AddDocTemplate(std::move(pTemplate));
        m_app.OnFileNew();
        // The helpers follow the frame pointer unchecked, so a test must not start without one.
        ASSERT_NE(m_pTemplate->GetFrame(), nullptr);
    }
    void TearDown() override { m_app.CloseAllDocuments(); }

    // The casts here and in View() hold because the template's factories make just these two
    // types.
    CZokelDoc& Doc() { return *static_cast<CZokelDoc*>(m_pTemplate->GetOpenDocument()); }
    CZokelView& View() {
        return *static_cast<CZokelView*>(m_pTemplate->GetFrame()->GetActiveView());
    }
    std::vector<PersonFields> Rows() {
        std::vector<PersonFields> rows;
        CListCtrl& list = View().GetListCtrl();
        for (int i = 0; i < list.GetItemCount(); ++i) {
            PersonFields row;
            for (int c = 0; c < 6; ++c) {
                // Column c is read as field c, so comparing Rows() with the document's records
                // checks the order of the columns as well as that of the rows.
                row[static_cast<size_t>(c)] = Utf8(list.GetItemText(i, c));
            }
            rows.push_back(row);
        }
        return rows;
    }
    std::vector<int> CheckedLayoutItems() {
        // The layout items stand at positions 3 to 6 of this submenu: report, large icons, small
        // icons, list. All the checked ones are returned, so a mark left on the old layout shows
        // up as a second entry.
        CMenu* pViewMenu = m_pTemplate->GetFrame()->GetMenu()->GetSubMenu(3);
        std::vector<int> checked;
        for (int nPos = 3; nPos <= 6; ++nPos) {
            if (pViewMenu->GetMenuState(static_cast<UINT>(nPos), MF_BYPOSITION) & MF_CHECKED) {
                checked.push_back(nPos);
            }
        }
        return checked;
    }
    // LVS_ICON is 0, so the masked value has to be compared as a whole and not tested as a flag.
    DWORD Layout() { return View().GetStyle() & LVS_TYPEMASK; }

    // Declared before m_app, so it is destroyed after it.
    HeadlessToolkit m_toolkit;
    CWinApp m_app;
    CSingleDocTemplate* m_pTemplate = nullptr;
};

TEST_F(CZokelViewFileFlowTest, OpeningAFileShowsEveryRecordInTheReportLayoutUnmodified) {
    ASSERT_NE(m_app.OpenDocumentFile(CString(ZOKEL_TEST_DATA_DIR "/good/three-people.sc1")),
              nullptr);
    ASSERT_EQ(Doc().m_records.GetSize(), 3);
    EXPECT_EQ(Rows(), FieldsOf(Doc().m_records));
    EXPECT_EQ(Layout(), DWORD{LVS_REPORT});
    EXPECT_EQ(CheckedLayoutItems(), std::vector<int>{3});
    EXPECT_FALSE(Doc().IsModified());
}

TEST_F(CZokelViewFileFlowTest, TheChosenLayoutAndItsCheckMarkSurviveNewAndOpen) {
    struct Case {
        UINT nID;
        DWORD dwType;
        int nPosition;
    };
    // Report is the layout at the start, so it comes last, where choosing it is a real change from
    // the list.
    const Case cases[] = {{ID_VIEW_LARGEICON, LVS_ICON, 4},
                          {ID_VIEW_SMALLICON, LVS_SMALLICON, 5},
                          {ID_VIEW_LIST, LVS_LIST, 6},
                          {ID_VIEW_REPORT, LVS_REPORT, 3}};
    for (const Case& c : cases) {
        // ChooseMenu just queues the choice. No modal dialog is running to play the queue, so Play
        // does it.
        m_toolkit.ChooseMenu(c.nID);
        m_toolkit.Play();
        EXPECT_EQ(Layout(), c.dwType);
        EXPECT_EQ(CheckedLayoutItems(), std::vector<int>{c.nPosition});

        ASSERT_NE(m_app.OpenDocumentFile(CString(ZOKEL_TEST_DATA_DIR "/good/three-people.sc1")),
                  nullptr);
        EXPECT_EQ(Layout(), c.dwType);
        EXPECT_EQ(CheckedLayoutItems(), std::vector<int>{c.nPosition});
        EXPECT_EQ(Rows(), FieldsOf(Doc().m_records));
        // The same view has already been through File New, so columns added again on each new
        // document would make more than 6.
        EXPECT_EQ(View().GetListCtrl().GetColumnCount(), 6) << "the columns are made once";

        // The other way to change documents: the rows must go, while the layout and its check mark
        // stay.
        m_app.OnFileNew();
        EXPECT_EQ(Layout(), c.dwType);
        EXPECT_EQ(CheckedLayoutItems(), std::vector<int>{c.nPosition});
        EXPECT_EQ(View().GetListCtrl().GetItemCount(), 0);
        EXPECT_FALSE(Doc().IsModified());
    }
}

}  // namespace
