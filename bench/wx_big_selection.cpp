// Big selections on the real toolkit (run it on a display, e.g. under xvfb-run): in each layout,
// for books of 10,000, 100,000 and 1,000,000 records of which 30 % have no mobile number, the
// time to load the book into the list, to search for the empty mobile number (which selects
// those rows) and to delete the selected rows from the context menu, each until the list has
// taken the change and painted. The counters give the search and the delete as multiples of
// the load, measured in the same run: the targets are 1 and 3, at every size.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "app/resource.h"
#include "data/CPersonRecord.h"
#include "framework/ui/windows/CButton.h"
#include "listtools/CSearchDlg.h"
#include "support/ShownBook.h"
#include "toolkit/wx/WxListPeer.h"
#include "toolkit/wx/WxToolkit.h"

#include <wx/app.h>
#include <wx/init.h>

namespace {

// The wx toolkit, with a user who answers the search dialog at once: the mobile column, an
// empty text, OK.
class SearchingToolkit : public WxToolkit {
  public:
    void RunModalLoop(CWnd& wnd) override {
        auto* pSearch = dynamic_cast<CSearchDlg*>(&wnd);
        if (pSearch == nullptr) {
            WxToolkit::RunModalLoop(wnd);
            return;
        }
        pSearch->GetDlgItem(IDC_RADIO_NAME)->SendMessage(BM_SETCHECK, BST_UNCHECKED);
        pSearch->GetDlgItem(IDC_RADIO_MOBILE)->SendMessage(BM_SETCHECK, BST_CHECKED);
        pSearch->SendMessage(WM_COMMAND, IDOK, 0);
    }
};

// Three records in ten have no mobile number; the others all have one.
void BlankEveryThirdMobileOfTen(CPersonArray& records) {
    for (int i = 0; i < records.GetSize(); ++i) {
        const CPersonRecord& old = *records.GetRecord(i);
        const CString strMobile = i % 10 < 3                  ? CString()
                                  : old.GetMobile().IsEmpty() ? CString("090-0000-0000")
                                                              : old.GetMobile();
        records[i] = new CPersonRecord(old.GetName(), old.GetTel(), strMobile, old.GetZip(),
                                       old.GetAddress1(), old.GetAddress2());
        delete &old;
    }
}

// What the main loop does after a command: the display takes the changes when it goes idle,
// then paints what is in view.
void Show(CZokelView& view) {
    view.GetListCtrl().FlushChanges();
    wxTheApp->ProcessIdle();
    wxWindow* pShown = dynamic_cast<WxListPeer&>(*view.GetPeer()).GetShownDisplay().GetWindow();
    pShown->Refresh();
    pShown->Update();
}

template <typename Step>
double SecondsOf(Step step) {
    const auto start = std::chrono::steady_clock::now();
    step();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_BigSelection(benchmark::State& state) {
    const int nRecords = static_cast<int>(state.range(0));
    const auto nLayout = static_cast<UINT>(state.range(1));
    bench::ShownBook book(nRecords);
    BlankEveryThirdMobileOfTen(book.m_doc.m_records);
    CZokelView& view = *book.m_pView;
    book.m_frame.ShowWindow(SW_SHOW);
    view.SendMessage(WM_COMMAND, nLayout, 0);
    CListCtrl& list = view.GetListCtrl();
    double dLoad = 0;
    double dSelect = 0;
    double dDelete = 0;
    int nSelected = 0;
    for (auto _ : state) {
        dLoad = SecondsOf([&] {
            book.m_doc.UpdateAllViews(nullptr, 0, nullptr);
            Show(view);
        });
        dSelect = SecondsOf([&] {
            view.SendMessage(WM_COMMAND, ID_TOOL_SEARCH, 0);
            Show(view);
        });
        nSelected = static_cast<int>(list.GetSelectedCount());
        dDelete = SecondsOf([&] {
            view.SendMessage(WM_COMMAND, ID_POPUP_DELETE, 0);
            Show(view);
        });
        if (nSelected != nRecords / 10 * 3 + std::min(nRecords % 10, 3) ||
            list.GetItemCount() != nRecords - nSelected ||
            book.m_doc.m_records.GetSize() != nRecords - nSelected) {
            state.SkipWithError("the search or the delete did not touch the rows it should");
        }
    }
    state.counters["selected"] = nSelected;
    state.counters["load_ms"] = dLoad * 1000;
    state.counters["select_ms"] = dSelect * 1000;
    state.counters["delete_ms"] = dDelete * 1000;
    state.counters["select/load"] = dSelect / dLoad;
    state.counters["delete/load"] = dDelete / dLoad;
}
BENCHMARK(BM_BigSelection)
    ->ArgNames({"records", "layout"})
    ->ArgsProduct({{10'000, 100'000, 1'000'000},
                   {ID_VIEW_REPORT, ID_VIEW_LARGEICON, ID_VIEW_SMALLICON, ID_VIEW_LIST}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    wxApp::SetInstance(new wxApp);
    wxInitializer wx(argc, argv);
    if (!wx.IsOk()) {
        std::fprintf(stderr, "cannot start wx: is there a display?\n");
        return 1;
    }
    SearchingToolkit toolkit;
    AfxSetToolkit(&toolkit);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    AfxSetToolkit(nullptr);
    return 0;
}
