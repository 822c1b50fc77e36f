// Load and save of a generated book of a million records through the document's own open and
// save flows, next to a plain buffered read and write of the same bytes in the same run. The
// first load of a freshly started program, and the memory the book takes, are measured in a
// child process, which finds no memory left over from earlier books.
#include <benchmark/benchmark.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "data/CZokelDoc.h"
#include "framework/ui/toolkit.h"
#include "support/BookGenerator.h"
#include "support/TempFolder.h"
#include "toolkit/headless/HeadlessToolkit.h"

namespace {

constexpr int kRecords = 1'000'000;

std::string g_dir;
std::string BookPath() {
    return g_dir + "/book.sc1";
}
std::map<std::string, double> g_secondsPerIteration;

void Remember(benchmark::State& state, const char* name, double seconds) {
    g_secondsPerIteration[name] = seconds / static_cast<double>(state.iterations());
    state.counters["records/s"] =
        benchmark::Counter(static_cast<double>(kRecords) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate);
}

size_t FileSize() {
    return static_cast<size_t>(std::filesystem::file_size(BookPath()));
}

void PlainRead(benchmark::State& state) {
    std::vector<char> buffer(4096);
    double seconds = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        std::FILE* f = std::fopen(BookPath().c_str(), "rb");
        std::setvbuf(f, nullptr, _IOFBF, 4096);
        size_t total = 0;
        for (size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), f)) > 0;)
            total += n;
        std::fclose(f);
        benchmark::DoNotOptimize(total);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    Remember(state, "plain read", seconds);
}

void Load(benchmark::State& state) {
    CZokelDoc doc;
    double seconds = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        if (!doc.OnOpenDocument(CString(BookPath())))
            state.SkipWithError("open failed");
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.PauseTiming();
        doc.m_records.DeleteAll();
        state.ResumeTiming();
    }
    Remember(state, "load", seconds);
}

size_t ResidentBytes() {
    std::FILE* f = std::fopen("/proc/self/statm", "r");
    size_t nTotalPages = 0, nResidentPages = 0;
    if (f == nullptr || std::fscanf(f, "%zu %zu", &nTotalPages, &nResidentPages) != 2)
        std::abort();
    std::fclose(f);
    return nResidentPages * static_cast<size_t>(sysconf(_SC_PAGESIZE));
}

// Run in a fresh process (see main): the first open of the book, which finds no memory left
// over from an earlier book, and what the loaded book adds to the resident memory.
int MeasureFirstLoad(const char* pszPath) {
    HeadlessToolkit toolkit;
    AfxSetToolkit(&toolkit);
    CZokelDoc doc;
    const size_t nBefore = ResidentBytes();
    auto start = std::chrono::steady_clock::now();
    const BOOL bOpened = doc.OnOpenDocument(CString(pszPath));
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%d %.9f %zu\n", bOpened, seconds, ResidentBytes() - nBefore);
    return bOpened ? 0 : 1;
}

// Each iteration starts the benchmark again to load the book as a freshly started program does.
void FirstLoad(benchmark::State& state) {
    const std::string command =
        std::filesystem::read_symlink("/proc/self/exe").string() + " --first-load " + BookPath();
    double seconds = 0;
    for (auto _ : state) {
        std::FILE* child = popen(command.c_str(), "r");
        int nOpened = 0;
        double childSeconds = 0;
        size_t nGrowth = 0;
        if (child == nullptr ||
            std::fscanf(child, "%d %lf %zu", &nOpened, &childSeconds, &nGrowth) != 3 ||
            pclose(child) != 0 || nOpened == 0) {
            state.SkipWithError("first load failed");
            break;
        }
        state.SetIterationTime(childSeconds);
        seconds += childSeconds;
        state.counters["bytes/record above file"] =
            (static_cast<double>(nGrowth) - static_cast<double>(FileSize())) / kRecords;
    }
    Remember(state, "first load", seconds);
}

void PlainWrite(benchmark::State& state) {
    std::vector<char> bytes(FileSize());
    std::FILE* in = std::fopen(BookPath().c_str(), "rb");
    size_t got = std::fread(bytes.data(), 1, bytes.size(), in);
    std::fclose(in);
    const std::string path = g_dir + "/plain.sc1";
    double seconds = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        std::FILE* f = std::fopen(path.c_str(), "wb");
        std::setvbuf(f, nullptr, _IOFBF, 4096);
        std::fwrite(bytes.data(), 1, got, f);
        std::fflush(f);
        fsync(fileno(f));  // the save flow makes its file durable too
        std::fclose(f);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    Remember(state, "plain write", seconds);
}

void Save(benchmark::State& state) {
    CZokelDoc doc;
    doc.OnOpenDocument(CString(BookPath()));
    const CString path(g_dir + "/saved.sc1");
    double seconds = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        if (!doc.OnSaveDocument(path))
            state.SkipWithError("save failed");
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    Remember(state, "save", seconds);
    doc.m_records.DeleteAll();
}

BENCHMARK(PlainRead)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(Load)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(FirstLoad)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();
BENCHMARK(PlainWrite)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(Save)->Unit(benchmark::kMillisecond)->Iterations(5);

void WriteBook() {
    CZokelDoc doc;
    bench::GenerateBook(doc.m_records, kRecords);
    doc.OnSaveDocument(CString(BookPath()));
    doc.m_records.DeleteAll();
    std::printf("book: %d records, %zu bytes\n", kRecords, FileSize());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--first-load")
        return MeasureFirstLoad(argv[2]);
    benchmark::Initialize(&argc, argv);
    HeadlessToolkit toolkit;  // a failing flow would report through it, and fail the run
    AfxSetToolkit(&toolkit);
    const TempFolder folder;
    g_dir = folder.GetPath().ToStdString();
    WriteBook();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("load / plain read:   %.2f\n",
                g_secondsPerIteration["load"] / g_secondsPerIteration["plain read"]);
    std::printf("first load / plain read:  %.2f\n",
                g_secondsPerIteration["first load"] / g_secondsPerIteration["plain read"]);
    std::printf("save / plain write:  %.2f\n",
                g_secondsPerIteration["save"] / g_secondsPerIteration["plain write"]);
    return 0;
}
