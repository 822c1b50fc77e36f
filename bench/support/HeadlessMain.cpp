/*
 * Runs the selected benchmarks with one headless toolkit that lives in main and is reached through
 * a pointer.
 */
#include "support/HeadlessMain.h"

#include <benchmark/benchmark.h>

#include "framework/ui/toolkit.h"

namespace {

HeadlessToolkit* g_pToolkit = nullptr;

}  // namespace

// Valid only once main has set the pointer.
HeadlessToolkit& bench::Toolkit() {
    return *g_pToolkit;
}

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    HeadlessToolkit toolkit;
    AfxSetToolkit(&toolkit);
    g_pToolkit = &toolkit;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
