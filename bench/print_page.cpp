// Printing big books on the headless toolkit. PrintPage draws one page of the ruled table
// (fonts, texts and rules) on a surface that only counts what it is given: a page reads just
// its own 24 records by index, so a 100-record and a 1,000,000-record book cost the same.
// PreparePrinting is the start of a print preview (page count, stamp, printer settings): it
// counts the records, never visits them.
#include <benchmark/benchmark.h>

#include "framework/ui/docview/CWinApp.h"
#include "framework/ui/print/CDC.h"
#include "framework/ui/print/CFont.h"
#include "framework/ui/print/CPrintInfo.h"
#include "support/ShownBook.h"

namespace {

// A printer that keeps nothing: its fonts are as tall as they ask, with no leading.
class CountingSurface : public DrawingSurface {
  public:
    void GetTextMetrics(const CFont& font, TEXTMETRIC& metrics) override {
        metrics.tmHeight = font.GetLogFont().lfHeight;
        metrics.tmExternalLeading = 0;
    }
    void TextOut(const CFont& /*font*/, int /*x*/, int /*y*/, const CString& strText) override {
        m_nTexts += 1;
        m_nBytes += strText.GetLength();
    }
    int GetTextWidth(const CFont& font, const CString& strText) override {
        return strText.GetLength() * font.GetLogFont().lfHeight / 2;
    }
    void Line(int /*x1*/, int /*y1*/, int /*x2*/, int /*y2*/) override { m_nLines += 1; }
    int GetDeviceCaps(int /*nIndex*/) const override { return 360; }

    long m_nTexts = 0;
    long m_nBytes = 0;
    long m_nLines = 0;
};

// range(0): the book's records. The page drawn is the second, a full one in either book.
void PrintPage(benchmark::State& state) {
    CWinApp app;
    bench::ShownBook book(static_cast<int>(state.range(0)));
    CPrintInfo info;
    info.m_bPreview = TRUE;
    if (!book.m_pView->OnPreparePrinting(&info)) {
        state.SkipWithError("no printer");
        return;
    }
    info.m_nCurPage = 2;
    CountingSurface surface;
    for (auto _ : state) {
        CDC dc(surface, TRUE);
        book.m_pView->OnPrint(&dc, &info);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["texts_per_page"] = static_cast<double>(surface.m_nTexts) / n;
    state.counters["lines_per_page"] = static_cast<double>(surface.m_nLines) / n;
    state.SetItemsProcessed(state.iterations());
}

void PreparePrinting(benchmark::State& state) {
    CWinApp app;
    bench::ShownBook book(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        CPrintInfo info;
        info.m_bPreview = TRUE;
        benchmark::DoNotOptimize(book.m_pView->OnPreparePrinting(&info));
    }
    state.counters["pages"] = book.m_pView->m_nPageCount;
}

BENCHMARK(PrintPage)->Arg(100)->Arg(1'000)->Arg(100'000)->Arg(1'000'000)->Unit(
    benchmark::kMicrosecond);
BENCHMARK(PreparePrinting)
    ->Arg(100)
    ->Arg(1'000)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
