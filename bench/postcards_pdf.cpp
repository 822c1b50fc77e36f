// The address sides of postcards written to a PDF by zokel-tool, next to the address list of
// the same people printed to a PDF through a "FILE:" port by the program itself (run this
// under xvfb-run: the program needs a display). Counters: the time and the bytes per card or
// per page. The cards of a 1,000-person book, of a 10,000-person book, and the first 1,000
// cards of the 10,000-person book show what a card costs as the book grows.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "data/CZokelDoc.h"
#include "support/BookGenerator.h"
#include "support/HeadlessMain.h"
#include "support/ProgramRun.h"
#include "support/TempFolder.h"

namespace {

// The benchmark's folder, also the home of the program, which keeps its settings and registers
// itself with the desktop.
const TempFolder& Folder() {
    static const TempFolder folder;
    [[maybe_unused]] static const bool bHome = [] {
        for (const char* pszVariable :
             {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"}) {
            setenv(pszVariable, folder.GetPath().GetString(), 1);
        }
        return true;
    }();
    return folder;
}

std::string PathOf(const std::string& strName) {
    return Folder().PathOf(strName).ToStdString();
}

// The book of nPeople generated people, written once.
std::string Book(int nPeople) {
    const std::string strPath = PathOf("book-" + std::to_string(nPeople) + ".sc1");
    if (!std::filesystem::exists(strPath)) {
        CZokelDoc doc;
        bench::GenerateBook(doc.m_records, nPeople);
        if (!doc.OnSaveDocument(CString(strPath.c_str()))) {
            std::fprintf(stderr, "the book could not be written\n");
            std::exit(1);
        }
        doc.m_records.DeleteAll();
    }
    return strPath;
}

// Runs the command in every iteration; the counters per item (card or page) of its PDF.
void Measure(benchmark::State& state, const std::vector<std::string>& command,
             const std::string& strPdf, int nItems) {
    double dSeconds = 0;
    for (auto _ : state) {
        const bench::ProgramRun run = bench::RunProgram(command);
        state.SetIterationTime(run.dSeconds);
        dSeconds += run.dSeconds;
    }
    const auto nIterations = static_cast<double>(state.iterations());
    const auto nBytes = static_cast<double>(std::filesystem::file_size(strPdf));
    state.counters["items"] = nItems;
    state.counters["total_ms"] = dSeconds / nIterations * 1000;
    state.counters["ms_per_item"] = dSeconds / nIterations * 1000 / nItems;
    state.counters["PDF_kB"] = nBytes / 1000;
    state.counters["PDF_B_per_item"] = nBytes / nItems;
}

// range(0): the people in the book; range(1): the cards (the first rows), 0 for all.
void Postcards(benchmark::State& state) {
    const int nPeople = static_cast<int>(state.range(0));
    const int nCards = state.range(1) == 0 ? nPeople : static_cast<int>(state.range(1));
    const std::string strPdf = PathOf("cards.pdf");
    std::vector<std::string> command{ZOKEL_TOOL_PATH,     "postcards",
                                     Book(nPeople),       strPdf,
                                     "--sender-name",     "差出 花子",
                                     "--sender-zip",      "530-0001",
                                     "--sender-address1", "大阪府大阪市北区梅田1-2-3"};
    if (nCards != nPeople) {
        command.insert(command.end(), {"--rows", "1-" + std::to_string(nCards)});
    }
    Measure(state, command, strPdf, nCards);
}

// range(0): the people in the book; 24 to a page.
void AddressList(benchmark::State& state) {
    const int nPeople = static_cast<int>(state.range(0));
    const std::string strPdf = PathOf("list.pdf");
    Measure(state, {ZOKEL_PROGRAM_PATH, "-pt", Book(nPeople), "", "", "FILE:" + strPdf}, strPdf,
            (nPeople + 23) / 24);
}

BENCHMARK(Postcards)
    ->Args({1000, 0})
    ->Args({10000, 0})
    ->Args({10000, 1000})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseManualTime();
BENCHMARK(AddressList)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();

}  // namespace
