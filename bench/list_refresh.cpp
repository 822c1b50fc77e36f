// The record list on big books, on the headless toolkit: the full refresh (every row rebuilt,
// as after Open or a colour change) of 100,000 and 1,000,000 records, and the hinted updates a
// register, edit or delete sends, in the middle of a 100,000-record book, where a list kept as
// one array would move every later row.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "app/resource.h"
#include "app/resources/AppResources.h"
#include "data/CPersonRecord.h"
#include "data/CZokelDoc.h"
#include "framework/ui/CCreateContext.h"
#include "framework/ui/CFrameWnd.h"
#include "support/BookGenerator.h"
#include "toolkit/headless/HeadlessToolkit.h"
#include "view/CUpdateHint.h"
#include "view/CZokelView.h"

namespace {

constexpr int kHintedBook = 100'000;
constexpr int kMiddle = kHintedBook / 2;

// The main window showing a generated book of nRecords, after its initial update.
class ShownBook {
  public:
    explicit ShownBook(int nRecords) {
        AddZokelResources();
        bench::GenerateBook(m_doc.m_records, nRecords);
        CCreateContext context;
        context.m_createView = [] { return std::make_unique<CZokelView>(); };
        context.m_pCurrentDoc = &m_doc;
        m_frame.LoadFrame(IDR_MAINFRAME, WS_OVERLAPPEDWINDOW, nullptr, &context);
        m_pView = static_cast<CZokelView*>(m_frame.GetActiveView());
        m_pView->OnInitialUpdate();
    }
    ~ShownBook() {
        m_frame.DestroyWindow();
        m_doc.m_records.DeleteAll();
    }

    void Hint(int nKind, int nIndex) {
        CDWordArray indices;
        indices.Add(static_cast<DWORD>(nIndex));
        auto pHint = std::make_unique<CUpdateHint>(nKind, &indices);
        m_doc.UpdateAllViews(nullptr, 0, pHint.get());
    }
    CPersonRecord* CopyOf(int nIndex) const {
        const CPersonRecord& record = *m_doc.m_records.GetRecord(nIndex);
        return new CPersonRecord(record.GetName(), record.GetTel(), record.GetMobile(),
                                 record.GetZip(), record.GetAddress1(), record.GetAddress2());
    }

    CZokelDoc m_doc;
    CFrameWnd m_frame;
    CZokelView* m_pView = nullptr;
};

void FullRefresh(benchmark::State& state) {
    ShownBook book(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        book.m_doc.UpdateAllViews(nullptr);
        benchmark::DoNotOptimize(book.m_pView->GetListCtrl().GetItemCount());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Each iteration changes the record as the command does, then times the view's update alone:
// the document's array is not what is measured here. The change is undone untimed.
template <typename Change, typename Undo>
void TimeHint(benchmark::State& state, int nKind, Change change, Undo undo) {
    ShownBook book(kHintedBook);
    for (auto _ : state) {
        change(book);
        const auto start = std::chrono::steady_clock::now();
        book.Hint(nKind, kMiddle);
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        undo(book);
    }
}

void HintedInsert(benchmark::State& state) {
    TimeHint(
        state, HINT_INSERT,
        [](ShownBook& book) { book.m_doc.m_records.InsertAt(kMiddle, book.CopyOf(kMiddle)); },
        [](ShownBook& book) {
            book.m_doc.m_records.RemoveAt(kMiddle, 1);
            book.Hint(HINT_DELETE, kMiddle);
        });
}

void HintedModify(benchmark::State& state) {
    TimeHint(
        state, HINT_MODIFY,
        [](ShownBook& book) {
            CPersonRecord* pNew = book.CopyOf(kMiddle + 1);
            delete book.m_doc.m_records.GetRecord(kMiddle);
            book.m_doc.m_records.SetAt(kMiddle, pNew);
        },
        [](ShownBook&) {});
}

void HintedDelete(benchmark::State& state) {
    TimeHint(
        state, HINT_DELETE, [](ShownBook& book) { book.m_doc.m_records.RemoveAt(kMiddle, 1); },
        [](ShownBook& book) {
            book.m_doc.m_records.InsertAt(kMiddle, book.CopyOf(kMiddle));
            book.Hint(HINT_INSERT, kMiddle);
        });
}

BENCHMARK(FullRefresh)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(HintedInsert)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(HintedModify)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(HintedDelete)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    HeadlessToolkit toolkit;
    AfxSetToolkit(&toolkit);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
