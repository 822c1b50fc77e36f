// Deleting many selected records from the context menu on the real toolkit: the rows that stay
// are the records that stay, in order, in every layout, and the time grows with the rows, not
// with their square: 3,000 selected rows of 10,000 take not much more than ten times 300 of
// 1,000.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "app/resource.h"
#include "data/CPersonRecord.h"
#include "data/CZokelDoc.h"
#include "framework/base/CodePage.h"
#include "gui/support/ZokelWindowTest.h"
#include "toolkit/wx/WxListPeer.h"
#include "toolkit/wx/WxListReportDisplay.h"
#include "view/CZokelView.h"

#include <wx/app.h>

namespace {

CString Text(const std::string& utf8) {
    return CodePage::FromUtf8(utf8);
}

class WxBigSelection : public ZokelWindowTest<testing::TestWithParam<UINT>> {
  protected:
    void SetUp() override {
        ZokelWindowTest::SetUp();
        StartMainWindow();
        if (!HasFatalFailure()) {
            m_pView->SendMessage(WM_COMMAND, GetParam(), 0);
        }
    }

    CZokelDoc& Doc() { return *static_cast<CZokelDoc*>(m_pView->GetDocument()); }
    CListCtrl& List() { return m_pView->GetListCtrl(); }

    // A book of nCount people "山田 i", shown as after File Open.
    void OpenBook(int nCount) {
        Doc().m_records.DeleteAll();
        for (int i = 0; i < nCount; ++i) {
            const std::string strNumber = std::to_string(i);
            Doc().m_records.Add(new CPersonRecord(
                Text("山田 " + strNumber), CString(("03-" + strNumber).c_str()),
                i % 3 == 0 ? CString() : CString(("090-" + strNumber).c_str()), CString("100-0001"),
                Text("東京都千代田区" + strNumber), Text("丸の内ビル")));
        }
        Doc().UpdateAllViews(nullptr, 0, nullptr);
        Show();
    }
    // Every row whose record has no mobile number is selected, as after a search for it;
    // one row in view has the focus.
    void SelectRowsWithoutMobile() {
        for (int i = 0; i < List().GetItemCount(); i += 3) {
            List().SetItemState(i, LVIS_SELECTED, LVIS_SELECTED);
        }
        List().SetItemState(3, LVIS_FOCUSED, LVIS_FOCUSED);
        Show();
    }
    // What the main loop does after a command: the display takes the changes and paints.
    void Show() {
        List().FlushChanges();
        wxTheApp->ProcessIdle();
        auto& peer = dynamic_cast<WxListPeer&>(*m_pView->GetPeer());
        peer.GetShownDisplay().GetWindow()->Refresh();
        peer.GetShownDisplay().GetWindow()->Update();
    }
    // Seconds for the context menu's 削除 of the selected rows, until the list is painted.
    double TimeDelete() {
        const auto start = std::chrono::steady_clock::now();
        m_pView->SendMessage(WM_COMMAND, ID_POPUP_DELETE, 0);
        Show();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    void ExpectOnlyRowsWithMobileLeft(int nBefore) {
        const int nLeft = nBefore - (nBefore + 2) / 3;
        ASSERT_EQ(Doc().m_records.GetSize(), nLeft);
        ASSERT_EQ(List().GetItemCount(), nLeft);
        EXPECT_EQ(List().GetSelectedCount(), 0u);
        for (int k = 0; k < nLeft; ++k) {
            const int nOld = k / 2 * 3 + 1 + k % 2;  // 1, 2, 4, 5, 7, ...
            const CString strName = Text("山田 " + std::to_string(nOld));
            if (Doc().m_records.GetRecord(k)->GetName() != strName ||
                List().GetItemText(k, 0) != strName ||
                List().GetItemText(k, 2) != CString(("090-" + std::to_string(nOld)).c_str())) {
                ADD_FAILURE() << "row " << k << " does not show record " << nOld;
                return;
            }
        }
        EXPECT_TRUE(Doc().IsModified());
    }
};

TEST_P(WxBigSelection, DeletingTenTimesTheSelectedRowsTakesNotHundredsOfTimesAsLong) {
    OpenBook(1000);
    SelectRowsWithoutMobile();
    const double dSmall = TimeDelete();
    ExpectOnlyRowsWithMobileLeft(1000);

    OpenBook(10'000);
    SelectRowsWithoutMobile();
    const double dBig = TimeDelete();
    ExpectOnlyRowsWithMobileLeft(10'000);
    if (GetParam() == ID_VIEW_REPORT) {
        auto& peer = dynamic_cast<WxListPeer&>(*m_pView->GetPeer());
        EXPECT_EQ(peer.GetReportDisplay().GetItemCount(), List().GetItemCount());
    }

    RecordProperty("small_ms", std::to_string(dSmall * 1000));
    RecordProperty("big_ms", std::to_string(dBig * 1000));
    EXPECT_LT(dBig, 30 * dSmall) << "3,000 rows: " << dBig << " s, 300 rows: " << dSmall << " s";
}

INSTANTIATE_TEST_SUITE_P(EveryLayout, WxBigSelection,
                         testing::Values(ID_VIEW_REPORT, ID_VIEW_LARGEICON, ID_VIEW_SMALLICON,
                                         ID_VIEW_LIST),
                         [](const testing::TestParamInfo<UINT>& info) {
                             switch (info.param) {
                                 case ID_VIEW_REPORT:
                                     return std::string("Report");
                                 case ID_VIEW_LARGEICON:
                                     return std::string("Icon");
                                 case ID_VIEW_SMALLICON:
                                     return std::string("SmallIcon");
                                 default:
                                     return std::string("List");
                             }
                         });

}  // namespace
