// zokel-tool against the system's own tools on a 1,000,000-record book, side by side in one
// run: `dump` against iconv from code page 932 to UTF-8 over the same file, `copy` against dd
// with conv=fsync, `csv` against cp and sync of the CSV it writes. Each pair runs as two
// processes per iteration; the counters give the tool's time as a multiple of the reference's
// (targets: 1.5, 4 and 4) and its peak memory in bytes per record above the file size (for
// copy, target: 100). The exchange commands are measured against the tool itself: `vcard`
// against `dump` of the same book (target: 2), `import` of that vCard file against `copy` of
// the book (target: 3).
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "data/CZokelDoc.h"
#include "support/BookGenerator.h"
#include "support/ProgramRun.h"
#include "support/TempFolder.h"
#include "toolkit/headless/HeadlessToolkit.h"

namespace {

constexpr int kRecords = 1'000'000;

std::string g_dir;

std::string PathOf(const char* pszName) {
    return g_dir + "/" + pszName;
}

// Times the tool's command against the reference command, alternately, in every iteration.
void Compare(benchmark::State& state, const std::vector<std::string>& tool,
             const std::vector<std::string>& reference, const std::string& strToolOut = "/dev/null",
             const std::string& strReferenceOut = "/dev/null") {
    double dTool = 0;
    double dReference = 0;
    long nPeak = 0;
    for (auto _ : state) {
        const bench::ProgramRun toolRun = bench::RunProgram(tool, strToolOut);
        const bench::ProgramRun referenceRun = bench::RunProgram(reference, strReferenceOut);
        state.SetIterationTime(toolRun.dSeconds);
        dTool += toolRun.dSeconds;
        dReference += referenceRun.dSeconds;
        nPeak = std::max(nPeak, toolRun.nPeakBytes);
    }
    const auto nIterations = static_cast<double>(state.iterations());
    const auto nBookBytes = static_cast<double>(std::filesystem::file_size(PathOf("book.sc1")));
    state.counters["tool_ms"] = dTool / nIterations * 1000;
    state.counters["reference_ms"] = dReference / nIterations * 1000;
    state.counters["ratio"] = dTool / dReference;
    state.counters["peak_MB"] = static_cast<double>(nPeak) / 1e6;
    state.counters["peak_over_file_B/record"] =
        (static_cast<double>(nPeak) - nBookBytes) / kRecords;
}

void Dump(benchmark::State& state) {
    Compare(state, {ZOKEL_TOOL_PATH, "dump", PathOf("book.sc1")},
            {"iconv", "-c", "-f", "CP932", "-t", "UTF-8", PathOf("book.sc1")});
}

void Copy(benchmark::State& state) {
    Compare(state, {ZOKEL_TOOL_PATH, "copy", PathOf("book.sc1"), PathOf("copy.sc1")},
            {"dd", "if=" + PathOf("book.sc1"), "of=" + PathOf("dd.sc1"), "bs=1M", "conv=fsync",
             "status=none"});
}

void Csv(benchmark::State& state) {
    // The CSV the tool writes is what cp copies.
    bench::RunProgram({ZOKEL_TOOL_PATH, "csv", PathOf("book.sc1"), PathOf("book.csv")});
    Compare(state, {ZOKEL_TOOL_PATH, "csv", PathOf("book.sc1"), PathOf("out.csv")},
            {"sh", "-c", "cp \"$0\" \"$1\" && sync \"$1\"", PathOf("book.csv"), PathOf("cp.csv")});
}

void VCard(benchmark::State& state) {
    Compare(state, {ZOKEL_TOOL_PATH, "vcard", PathOf("book.sc1"), PathOf("out.vcf")},
            {ZOKEL_TOOL_PATH, "dump", PathOf("book.sc1")});
}

void Import(benchmark::State& state) {
    // The vCard file the tool writes is what it imports.
    bench::RunProgram({ZOKEL_TOOL_PATH, "vcard", PathOf("book.sc1"), PathOf("book.vcf")});
    Compare(state, {ZOKEL_TOOL_PATH, "import", PathOf("book.vcf"), PathOf("imported.sc1")},
            {ZOKEL_TOOL_PATH, "copy", PathOf("book.sc1"), PathOf("copy.sc1")});
}

BENCHMARK(Dump)->Unit(benchmark::kMillisecond)->Iterations(5)->UseManualTime();
BENCHMARK(Copy)->Unit(benchmark::kMillisecond)->Iterations(5)->UseManualTime();
BENCHMARK(Csv)->Unit(benchmark::kMillisecond)->Iterations(5)->UseManualTime();
BENCHMARK(VCard)->Unit(benchmark::kMillisecond)->Iterations(5)->UseManualTime();
BENCHMARK(Import)->Unit(benchmark::kMillisecond)->Iterations(5)->UseManualTime();

// The book is generated in a child process: a program's peak memory counts what the process
// it was started from held, so this one stays small.
void WriteBook() {
    const pid_t pid = fork();
    if (pid == 0) {
        HeadlessToolkit toolkit;  // a failing save would report through it
        AfxSetToolkit(&toolkit);
        CZokelDoc doc;
        bench::GenerateBook(doc.m_records, kRecords);
        const BOOL bSaved = doc.OnSaveDocument(CString(PathOf("book.sc1")));
        _exit(bSaved ? 0 : 1);
    }
    int nStatus = 0;
    waitpid(pid, &nStatus, 0);
    if (!WIFEXITED(nStatus) || WEXITSTATUS(nStatus) != 0) {
        std::fprintf(stderr, "the book could not be written\n");
        std::exit(1);
    }
    std::printf("book: %d records, %ju bytes\n", kRecords,
                static_cast<std::uintmax_t>(std::filesystem::file_size(PathOf("book.sc1"))));
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    const TempFolder folder;
    g_dir = folder.GetPath().ToStdString();
    WriteBook();
    // The tool must leave the desktop alone: its settings and data go to the bench's folder.
    setenv("XDG_CONFIG_HOME", PathOf("config").c_str(), 1);
    setenv("XDG_DATA_HOME", PathOf("data").c_str(), 1);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
