// The address list as the user sees it on the real toolkit: the rows of the model in the
// virtual report control and in the display of the three icon layouts, the selection the model
// holds, and clicks that reach the model.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

#include "framework/ui/docview/CListView.h"
#include "framework/ui/list/CImageList.h"
#include "framework/ui/resources/Resources.h"
#include "gui/WxListStage.h"
#include "gui/support/Screenshot.h"
#include "support/LastOf.h"

#include <wx/dcmemory.h>
#include <wx/imaglist.h>
#include <wx/settings.h>

namespace {

struct ExpectedColumn {
    const char* title;
    int width;
};
constexpr std::array<ExpectedColumn, 6> kColumns = {{{"氏名", 120},
                                                     {"電話番号", 110},
                                                     {"携帯№", 110},
                                                     {"郵便番号", 75},
                                                     {"住所１", 140},
                                                     {"住所２", 140}}};

wxString Utf8(const char* text) {
    return wxString::FromUTF8(text);
}

class WxListDisplayTest : public testing::Test {
  protected:
    void SetUp() override {
        for (size_t c = 0; c < kColumns.size(); ++c) {
            list().InsertColumn(static_cast<int>(c), WxListStage::Text(kColumns[c].title),
                                LVCFMT_CENTER, kColumns[c].width);
        }
    }

    CListCtrl& list() { return stage.list; }

    // Rows "山田 0", "山田 1", ... with a telephone number per row in column 1.
    void AddRows(int nCount) {
        for (int i = 0; i < nCount; ++i) {
            const int nRow = list().InsertItem(list().GetItemCount(), Name(i));
            list().SetItemText(nRow, 1, CString(("03-" + std::to_string(i)).c_str()));
        }
        list().FlushChanges();
        WxListStage::Settle();
    }
    static CString Name(int i) { return WxListStage::Text("山田 " + std::to_string(i)); }

    void SwitchTo(DWORD nLayout) {
        list().ModifyStyle(LVS_TYPEMASK, nLayout);
        WxListStage::Settle();
    }

    // The rows in view that the report draws selected, read from the screen: the selection
    // is drawn from the model as each row is painted, the control itself holds none.
    std::set<long> ShownSelection() {
        WxListReportDisplay& report = stage.Report();
        LetGtkPaint();
        const wxRect area = report.GetScreenRect();
        const wxImage picture = GrabScreen(area).ConvertToImage();
        const wxColour highlight = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT);
        std::set<long> rows;
        const long nEnd =
            std::min<long>(report.GetItemCount(), report.GetTopItem() + report.GetCountPerPage());
        for (long i = report.GetTopItem(); i < nEnd; ++i) {
            wxRect row;
            report.GetItemRect(i, row);
            // The left edge of the first column, where no text is drawn.
            const wxPoint spot = report.ClientToScreen(wxPoint(row.x + 3, row.y + row.height / 2)) -
                                 area.GetPosition();
            if (wxColour(picture.GetRed(spot.x, spot.y), picture.GetGreen(spot.x, spot.y),
                         picture.GetBlue(spot.x, spot.y)) == highlight) {
                rows.insert(i);
            }
        }
        return rows;
    }
    static void LetGtkPaint() {
        for (int i = 0; i < 10; ++i) {
            WxListStage::Settle();
            wxMilliSleep(10);
        }
    }
    std::set<int> ModelSelection() {
        std::set<int> rows;
        for (int i = list().GetNextItem(-1, LVNI_SELECTED); i >= 0;
             i = list().GetNextItem(i, LVNI_SELECTED)) {
            rows.insert(i);
        }
        return rows;
    }

    // A mouse event at the point of the shown display, handled as if the user made it.
    void Mouse(wxEventType type, wxPoint point, bool bControl = false) {
        wxWindow* pTarget = (list().GetStyle() & LVS_TYPEMASK) == LVS_REPORT
                                ? stage.Report().GetRowsWindow()
                                : stage.Icons().GetWindow();
        wxMouseEvent event(type);
        event.SetEventObject(pTarget);
        event.SetPosition(point);
        event.SetControlDown(bControl);
        pTarget->GetEventHandler()->ProcessEvent(event);
        WxListStage::Settle();
    }
    // The middle of a row, in the coordinates of the window that takes the display's clicks.
    wxPoint MiddleOf(int nItem) {
        if ((list().GetStyle() & LVS_TYPEMASK) == LVS_REPORT) {
            wxRect rect;
            stage.Report().GetItemRect(nItem, rect);
            return rect.GetPosition() + rect.GetSize() / 2 -
                   stage.Report().GetRowsWindow()->GetPosition();
        }
        CRect rect;
        list().GetItemRect(nItem, &rect, LVIR_BOUNDS);
        return wxPoint(rect.CenterPoint().x, rect.CenterPoint().y);
    }

    WxListStage stage;
};

TEST_F(WxListDisplayTest, ReportControlShowsTheModelsColumnsAndRows) {
    AddRows(3);
    WxListReportDisplay& report = stage.Report();

    ASSERT_EQ(report.GetColumnCount(), 6);
    for (int c = 0; c < 6; ++c) {
        wxListItem column;
        column.SetMask(wxLIST_MASK_TEXT | wxLIST_MASK_WIDTH | wxLIST_MASK_FORMAT);
        report.GetColumn(c, column);
        EXPECT_EQ(column.GetText(), Utf8(kColumns[static_cast<size_t>(c)].title));
        EXPECT_EQ(column.GetWidth(), kColumns[static_cast<size_t>(c)].width);
        EXPECT_EQ(column.GetAlign(), wxLIST_FORMAT_CENTRE);
    }
    EXPECT_TRUE(report.HasFlag(wxLC_VIRTUAL));
    EXPECT_TRUE(report.IsShown());
    EXPECT_EQ(report.GetItemCount(), 3);
    EXPECT_EQ(report.GetItemText(2, 0), Utf8("山田 2"));
    EXPECT_EQ(report.GetItemText(1, 1), "03-1");
}

TEST_F(WxListDisplayTest, RowsOfTheModelAreWhereTheControlDrawsThem) {
    // The context menu is anchored at the row's rectangle from the model: it has to be the
    // rectangle the user sees.
    AddRows(40);
    // Scrolled by the control itself, as the user's wheel or scroll bar would.
    stage.Report().EnsureVisible(30);
    WxListStage::Settle();
    for (int nRow : {0, 1, 30, 39}) {
        wxRect shown;
        CRect model;
        ASSERT_TRUE(stage.Report().GetItemRect(nRow, shown));
        list().GetItemRect(nRow, &model, LVIR_BOUNDS);
        EXPECT_EQ(model.top, shown.y) << "row " << nRow;
        EXPECT_EQ(model.Height(), shown.height) << "row " << nRow;
    }
}

TEST_F(WxListDisplayTest, BigBookIsOneRowCountWithRowsPast65535) {
    for (int i = 0; i < 100000; ++i) {
        list().InsertItem(i, Name(i));
    }
    list().FlushChanges();
    WxListStage::Settle();

    EXPECT_EQ(stage.Report().GetItemCount(), 100000);
    EXPECT_EQ(stage.Report().GetItemText(70000, 0), Utf8("山田 70000"));
}

TEST_F(WxListDisplayTest, SelectionOfTheModelShowsInTheControlAndMovesWithInsertedRows) {
    AddRows(5);
    list().SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
    list().SetItemState(3, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    list().FlushChanges();
    EXPECT_EQ(ShownSelection(), (std::set<long>{1, 3}));
    // The control is given the focus row once it paints it.
    EXPECT_EQ(stage.Report().GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_FOCUSED), 3);

    list().InsertItem(0, Name(99));
    list().FlushChanges();
    EXPECT_EQ(ShownSelection(), (std::set<long>{2, 4}));
    EXPECT_EQ(stage.Report().GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_FOCUSED), 4);

    list().DeleteItem(2);
    list().FlushChanges();
    EXPECT_EQ(ShownSelection(), (std::set<long>{3}));

    list().SetItemState(-1, 0, LVIS_SELECTED);
    list().FlushChanges();
    EXPECT_TRUE(ShownSelection().empty());
}

TEST_F(WxListDisplayTest, TheControlHearsOfTheFocusRowOnlyWhileItIsInView) {
    // The control reads every text of the row it is given the focus of; a row out of view must
    // cost nothing, however many rows there are.
    AddRows(1000);
    list().SetItemState(900, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    list().FlushChanges();
    LetGtkPaint();
    WxListReportDisplay& report = stage.Report();
    EXPECT_EQ(report.GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_FOCUSED), -1);

    list().EnsureVisible(900, FALSE);
    EXPECT_EQ(ShownSelection(), (std::set<long>{900}));
    EXPECT_EQ(report.GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_FOCUSED), 900);

    // Rows deleted above it move it; the control is told again once it paints.
    for (int i = 0; i < 10; ++i) {
        list().DeleteItem(100);
    }
    list().FlushChanges();
    LetGtkPaint();
    EXPECT_EQ(list().GetNextItem(-1, LVNI_FOCUSED), 890);
    const long nShownFocus = report.GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_FOCUSED);
    const long nTop = report.GetTopItem();
    EXPECT_TRUE(nShownFocus == 890 ||
                (nShownFocus == -1 && (890 < nTop || 890 > nTop + report.GetCountPerPage())))
        << "shown focus " << nShownFocus << ", top " << nTop;
}

TEST_F(WxListDisplayTest, EachLayoutShowsItsDisplayAndTheModelsPlaces) {
    // More items than any layout shows at once, so that each needs its scroll bar.
    AddRows(300);
    struct Case {
        DWORD nLayout;
        bool bReport;
    };
    for (const Case& c : {Case{LVS_ICON, false}, Case{LVS_SMALLICON, false}, Case{LVS_LIST, false},
                          Case{LVS_REPORT, true}, Case{LVS_ICON, false}}) {
        SwitchTo(c.nLayout);
        SCOPED_TRACE(testing::Message() << "layout " << c.nLayout);
        EXPECT_EQ(stage.Report().IsShown(), c.bReport);
        EXPECT_EQ(stage.Icons().IsShown(), !c.bReport);
        EXPECT_EQ(&stage.Peer().GetShownDisplay() == &stage.Report(), c.bReport);
        EXPECT_EQ(list().GetItemCount(), 300);
        if (!c.bReport) {
            // Laid out at once, not piled up at the top left until the window is resized.
            CPoint first;
            CPoint later;
            list().GetItemPosition(0, &first);
            list().GetItemPosition(7, &later);
            EXPECT_NE(later, first);
            const CSize content = list().GetLayout().GetContentSize(300);
            // The list layout scrolls sideways, the two icon layouts downwards.
            const wxSize scrolled = stage.Icons().GetVirtualSize();
            if (c.nLayout == LVS_LIST) {
                EXPECT_EQ(scrolled.x, content.cx);
            } else {
                EXPECT_EQ(scrolled.y, content.cy);
            }
        }
    }
}

TEST_F(WxListDisplayTest, ClicksInEveryLayoutGoToTheModel) {
    AddRows(10);
    for (DWORD nLayout : {LVS_REPORT, LVS_ICON, LVS_SMALLICON, LVS_LIST}) {
        SwitchTo(nLayout);
        SCOPED_TRACE(testing::Message() << "layout " << nLayout);
        stage.parent.notifications.clear();

        Mouse(wxEVT_LEFT_DOWN, MiddleOf(5));
        EXPECT_EQ(ModelSelection(), (std::set<int>{5}));
        Mouse(wxEVT_LEFT_DOWN, MiddleOf(7), true);
        EXPECT_EQ(ModelSelection(), (std::set<int>{5, 7}));
        if (nLayout == LVS_REPORT) {
            EXPECT_EQ(ShownSelection(), (std::set<long>{5, 7}));
        }

        Mouse(wxEVT_LEFT_DCLICK, MiddleOf(7));
        Mouse(wxEVT_RIGHT_DOWN, MiddleOf(2));
        // Far below or right of the last item: empty space.
        Mouse(wxEVT_RIGHT_DOWN, wxPoint(WxListStage::kWidth - 30, WxListStage::kHeight - 30));
        const auto& notes = stage.parent.notifications;
        std::vector<std::pair<UINT, int>> seen;
        for (const auto& note : notes) {
            if (note.nCode != NM_CLICK) {
                seen.emplace_back(note.nCode, note.iItem);
            }
        }
        EXPECT_EQ(seen, (std::vector<std::pair<UINT, int>>{
                            {NM_DBLCLK, 7}, {NM_RCLICK, 2}, {NM_RCLICK, -1}}));
        // A right click on a row outside the selection makes it the selection.
        EXPECT_EQ(ModelSelection(), (std::set<int>{2}));
    }
}

// A person icon: blue at 32 by 32 and at 16 by 16, with a transparent top-left pixel. A row
// is read for the image's width only, so the 32-pixel rows serve both sizes.
const IconResource& BlueIcon() {
    static const std::string kFirstRow = "." + std::string(31, '1');
    static const std::string kRow(32, '1');
    static const IconResource icon = [] {
        IconResource made{137, {}};
        for (int nSize : {32, 16}) {
            BitmapResource image{137, nSize, nSize, {0x000000, 0x0000FF}, {kFirstRow.c_str()}};
            image.rows.resize(static_cast<size_t>(nSize), kRow.c_str());
            made.images.push_back(image);
        }
        return made;
    }();
    return icon;
}

TEST_F(WxListDisplayTest, IconLayoutsDrawTheImageListsPicturesOnTheListsBackground) {
    CImageList large;
    CImageList small;
    large.Create(32, 32, ILC_MASK, 2, 1);
    small.Create(16, 16, ILC_MASK, 2, 1);
    large.Add(&BlueIcon());
    small.Add(&BlueIcon());
    list().SetImageList(&large, LVSIL_NORMAL);
    list().SetImageList(&small, LVSIL_SMALL);
    list().SetBkColor(RGB(255, 255, 0));
    AddRows(10);

    const wxImageList* pReportImages = stage.Report().GetImageList(wxIMAGE_LIST_SMALL);
    ASSERT_NE(pReportImages, nullptr);
    EXPECT_EQ(pReportImages->GetImageCount(), 1);
    EXPECT_EQ(pReportImages->GetSize(), wxSize(16, 16));

    for (DWORD nLayout : {LVS_ICON, LVS_SMALLICON, LVS_LIST}) {
        SwitchTo(nLayout);
        SCOPED_TRACE(testing::Message() << "layout " << nLayout);
        wxBitmap bitmap(WxListStage::kWidth, WxListStage::kHeight);
        {
            wxMemoryDC dc(bitmap);
            dc.SetFont(stage.Icons().GetFont());
            stage.Icons().Draw(dc);
        }
        const wxImage shown = bitmap.ConvertToImage();
        auto colourAt = [&](int x, int y) {
            return wxColour(shown.GetRed(x, y), shown.GetGreen(x, y), shown.GetBlue(x, y));
        };
        CRect icon;
        list().GetItemRect(3, &icon, LVIR_ICON);
        EXPECT_EQ(colourAt(icon.left + icon.Width() / 2, icon.top + icon.Height() / 2),
                  wxColour(0, 0, 255));
        EXPECT_EQ(colourAt(icon.left, icon.top), wxColour(255, 255, 0));
        EXPECT_EQ(colourAt(WxListStage::kWidth - 5, WxListStage::kHeight - 5),
                  wxColour(255, 255, 0));
    }
}

TEST_F(WxListDisplayTest, AListViewShowsItsOwnListAndTakesItsClicks) {
    CListView view;
    ASSERT_TRUE(view.Create(nullptr, "", WS_CHILD | WS_VISIBLE | LVS_REPORT,
                            CRect(0, 0, WxListStage::kWidth, WxListStage::kHeight), &stage.parent,
                            2));
    CListCtrl& rows = view.GetListCtrl();
    rows.InsertColumn(0, WxListStage::Text("氏名"), LVCFMT_CENTER, 120);
    for (int i = 0; i < 4; ++i) {
        rows.InsertItem(i, Name(i));
    }
    rows.FlushChanges();
    WxListStage::Settle();
    auto& peer = dynamic_cast<WxListPeer&>(*view.GetPeer());
    WxListReportDisplay& report = peer.GetReportDisplay();
    ASSERT_EQ(report.GetItemCount(), 4);

    wxRect row;
    report.GetItemRect(2, row);
    wxMouseEvent click(wxEVT_LEFT_DOWN);
    click.SetPosition(row.GetPosition() + row.GetSize() / 2 -
                      report.GetRowsWindow()->GetPosition());
    report.GetRowsWindow()->GetEventHandler()->ProcessEvent(click);
    WxListStage::Settle();

    EXPECT_EQ(rows.GetItemState(2, LVIS_SELECTED), UINT{LVIS_SELECTED});
    EXPECT_EQ(rows.GetSelectedCount(), 1u);
    ASSERT_FALSE(stage.parent.notifications.empty());
    EXPECT_EQ(LastOf(stage.parent.notifications).nCode, NM_CLICK);
    EXPECT_EQ(LastOf(stage.parent.notifications).iItem, 2);
    view.DestroyWindow();
}

}  // namespace
