// The tools on a 1,000,000-record book, on the headless toolkit. Search: the whole command as
// the user runs it (dialog typed into, OK pressed), whose cost is the pass over every row that
// compares one column and sets each row's selection; once for a name many people share and
// once for a telephone number only a few have. Export: the list written as CSV (reading each
// row's texts from the list, quoting, buffering, then the file put on the disk and in place of
// the old one), against the very bytes it wrote sent to the same path through the same safe
// save in one write, so with the same sync and rename, the bytes already in memory and both
// paths warmed by a first export; "ratio" is export time over that one write, so what is
// above 1 is the cost of reading and formatting the rows.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "app/resource.h"
#include "framework/base/CSafeSaveFile.h"
#include "framework/base/CodePage.h"
#include "framework/ui/list/CListCtrl.h"
#include "listtools/CListExporter.h"
#include "support/HeadlessMain.h"
#include "support/ShownBook.h"

namespace {

constexpr int kBook = 1'000'000;

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// range(0): 0 searches the name column for a common name, 1 the telephone column for the
// number of the middle row.
void Search(benchmark::State& state) {
    bench::ShownBook book(kBook);
    CListCtrl& list = book.m_pView->GetListCtrl();
    const bool bByTel = state.range(0) == 1;
    const CString strText =
        bByTel ? list.GetItemText(kBook / 2, 1) : CodePage::FromUtf8("山田　太郎");
    for (auto _ : state) {
        if (bByTel) {
            bench::Toolkit().ClickButton(IDC_RADIO_TEL);
        }
        bench::Toolkit().TypeTextInto(IDC_SEARCH_TEXT, strText);
        bench::Toolkit().ClickButton(IDOK);
        book.m_frame.SendMessage(WM_COMMAND, ID_TOOL_SEARCH);
    }
    if (!bench::Toolkit().GetMessageBoxes().empty()) {
        state.SkipWithError("the search found nothing");
    }
    state.counters["selected"] = static_cast<double>(list.GetSelectedCount());
    state.SetItemsProcessed(state.iterations() * kBook);
}

std::string ReadWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteOnce(const CString& strPath, const std::string& bytes) {
    CSafeSaveFile file(strPath);
    file.GetFile().Write(bytes.data(), static_cast<UINT>(bytes.size()));
    file.Commit();
}

void Export(benchmark::State& state) {
    bench::ShownBook book(kBook);
    const CListCtrl& list = book.m_pView->GetListCtrl();
    const std::string path = "/tmp/zokel_bench_export_" + std::to_string(getpid()) + ".csv";
    const CString strPath(path.c_str());
    CListExporter::Export(list, strPath);
    const std::string bytes = ReadWhole(path);

    double exportSeconds = 0;
    double writeSeconds = 0;
    bool bExportFirst = true;
    for (auto _ : state) {
        // Each replaces the file the other just wrote; the order alternates so that neither
        // always meets the page cache in the state the other leaves it.
        double exported = 0;
        double written = 0;
        for (int step = 0; step < 2; ++step) {
            const Clock::time_point start = Clock::now();
            if ((step == 0) == bExportFirst) {
                benchmark::DoNotOptimize(CListExporter::Export(list, strPath));
                exported = SecondsSince(start);
            } else {
                WriteOnce(strPath, bytes);
                written = SecondsSince(start);
            }
        }
        bExportFirst = !bExportFirst;
        state.SetIterationTime(exported);
        exportSeconds += exported;
        writeSeconds += written;
    }
    std::remove(path.c_str());
    const double n = static_cast<double>(state.iterations());
    state.counters["one_write_ms"] = writeSeconds / n * 1000;
    state.counters["ratio"] = exportSeconds / writeSeconds;
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes.size()));
}

BENCHMARK(Search)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
// Enough rounds for the ratio to settle on a machine doing other work.
BENCHMARK(Export)->UseManualTime()->MinTime(3)->Unit(benchmark::kMillisecond);

}  // namespace
