#pragma once
// The main that most programs here share: it installs a headless toolkit, for the whole run,
// and runs the benchmarks the command line selects. A program with a main of its own keeps it.
#include "toolkit/headless/HeadlessToolkit.h"

namespace bench {

// The toolkit that main installed, for a benchmark that plays the user's part on it.
HeadlessToolkit& Toolkit();

}  // namespace bench
