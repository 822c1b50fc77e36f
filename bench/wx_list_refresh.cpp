// The list's wx displays on big books, on the real toolkit (run it on a display, e.g. under
// xvfb-run): the full refresh of 100,000 records in each of the four layouts, and one hinted
// insert, modify and delete in the middle of a 100,000-record book. Each measurement runs until
// the display has taken the change and drawn what is in view.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "data/CPersonArray.h"
#include "data/CPersonRecord.h"
#include "gui/WxListStage.h"
#include "support/BookGenerator.h"

#include <wx/dcmemory.h>
#include <wx/init.h>

namespace {

constexpr int kRecords = 100'000;
constexpr int kMiddle = kRecords / 2;

const CPersonArray& Book() {
    static CPersonArray* pRecords = [] {
        auto* p = new CPersonArray;
        bench::GenerateBook(*p, kRecords);
        return p;
    }();
    return *pRecords;
}

// The six texts of row nRow from the record, the way the record list sets them.
void SetTexts(CListCtrl& list, int nRow, const CPersonRecord& record) {
    list.SetItemText(nRow, 0, record.GetName());
    list.SetItemText(nRow, 1, record.GetTel());
    list.SetItemText(nRow, 2, record.GetMobile());
    list.SetItemText(nRow, 3, record.GetZip());
    list.SetItemText(nRow, 4, record.GetAddress1());
    list.SetItemText(nRow, 5, record.GetAddress2());
}

void InsertRow(CListCtrl& list, int nRow, const CPersonRecord& record) {
    list.InsertItem(LVIF_TEXT, nRow, record.GetName(), 0, 0, 0, 0);
    list.SetItemText(nRow, 1, record.GetTel());
    list.SetItemText(nRow, 2, record.GetMobile());
    list.SetItemText(nRow, 3, record.GetZip());
    list.SetItemText(nRow, 4, record.GetAddress1());
    list.SetItemText(nRow, 5, record.GetAddress2());
}

void FullRefresh(CListCtrl& list) {
    list.DeleteAllItems();
    const CPersonArray& book = Book();
    for (int i = 0; i < book.GetSize(); ++i) {
        InsertRow(list, i, *book.GetRecord(i));
    }
}

// What the main loop does after a command: the display hears of the changes and lays out
// (both on idle), then draws what is in view. The drawing is done off screen, so that GTK's
// frame clock, which paints at its own pace, does not decide the figure: the icon display
// draws itself into a bitmap, and the report control is asked for every text it shows.
void Show(WxListStage& stage) {
    stage.list.FlushChanges();
    wxTheApp->ProcessIdle();
    if ((stage.list.GetStyle() & LVS_TYPEMASK) != LVS_REPORT) {
        static wxBitmap s_bitmap(WxListStage::kWidth, WxListStage::kHeight);
        wxMemoryDC dc(s_bitmap);
        dc.SetFont(stage.Icons().GetFont());
        stage.Icons().Draw(dc);
        return;
    }
    WxListReportDisplay& report = stage.Report();
    const long nLast =
        std::min<long>(report.GetTopItem() + report.GetCountPerPage() + 1, report.GetItemCount());
    size_t nChars = 0;
    for (long i = report.GetTopItem(); i < nLast; ++i) {
        for (int c = 0; c < report.GetColumnCount(); ++c) {
            nChars += report.GetItemText(i, c).length();
        }
    }
    benchmark::DoNotOptimize(nChars);
}

void AddColumns(CListCtrl& list) {
    for (int c = 0; c < 6; ++c) {
        list.InsertColumn(c, CString("column"), LVCFMT_CENTER, 110);
    }
}

void BM_FullRefresh(benchmark::State& state) {
    WxListStage stage(static_cast<DWORD>(state.range(0)));
    AddColumns(stage.list);
    for (auto _ : state) {
        FullRefresh(stage.list);
        Show(stage);
    }
    state.counters["rows"] = stage.list.GetItemCount();
}
BENCHMARK(BM_FullRefresh)
    ->ArgName("layout")
    ->Arg(LVS_REPORT)
    ->Arg(LVS_ICON)
    ->Arg(LVS_SMALLICON)
    ->Arg(LVS_LIST)
    ->Unit(benchmark::kMillisecond);

// A book of kRecords rows in the layout, shown and scrolled to its middle.
class HintedUpdate {
  public:
    explicit HintedUpdate(DWORD nLayout) : stage(nLayout) {
        AddColumns(stage.list);
        FullRefresh(stage.list);
        Show(stage);
        stage.list.EnsureVisible(kMiddle, FALSE);
        Show(stage);
    }
    WxListStage stage;
};

void BM_HintedInsert(benchmark::State& state) {
    HintedUpdate book(static_cast<DWORD>(state.range(0)));
    const CPersonRecord& record = *Book().GetRecord(0);
    for (auto _ : state) {
        InsertRow(book.stage.list, kMiddle, record);
        Show(book.stage);
        state.PauseTiming();
        book.stage.list.DeleteItem(kMiddle);
        Show(book.stage);
        state.ResumeTiming();
    }
}

void BM_HintedModify(benchmark::State& state) {
    HintedUpdate book(static_cast<DWORD>(state.range(0)));
    const CPersonRecord& record = *Book().GetRecord(1);
    for (auto _ : state) {
        SetTexts(book.stage.list, kMiddle, record);
        Show(book.stage);
    }
}

void BM_HintedDelete(benchmark::State& state) {
    HintedUpdate book(static_cast<DWORD>(state.range(0)));
    const CPersonRecord& record = *Book().GetRecord(0);
    for (auto _ : state) {
        book.stage.list.DeleteItem(kMiddle);
        Show(book.stage);
        state.PauseTiming();
        InsertRow(book.stage.list, kMiddle, record);
        Show(book.stage);
        state.ResumeTiming();
    }
}

BENCHMARK(BM_HintedInsert)
    ->ArgName("layout")
    ->Arg(LVS_REPORT)
    ->Arg(LVS_ICON)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HintedModify)
    ->ArgName("layout")
    ->Arg(LVS_REPORT)
    ->Arg(LVS_ICON)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HintedDelete)
    ->ArgName("layout")
    ->Arg(LVS_REPORT)
    ->Arg(LVS_ICON)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    wxApp::SetInstance(new wxApp);
    wxInitializer wx(argc, argv);
    if (!wx.IsOk()) {
        fprintf(stderr, "cannot start wx: is there a display?\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
