// The record list on big books, on the headless toolkit: the full refresh (every row rebuilt,
// as after Open or a colour change) of 100,000 and 1,000,000 records, and the hinted updates a
// register, edit or delete sends, in the middle of a 100,000-record book, where a list kept as
// one array would move every later row.
#include <benchmark/benchmark.h>

#include <chrono>

#include "app/resource.h"
#include "support/ShownBook.h"
#include "view/CUpdateHint.h"
#include "view/CZokelView.h"

namespace {

constexpr int kHintedBook = 100'000;
constexpr int kMiddle = kHintedBook / 2;

using bench::ShownBook;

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
