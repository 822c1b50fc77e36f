#pragma once
#include "framework/base/CString.h"
#include "listtools/exchange/PeopleImport.h"

// What the window tells the user after an import, in code page 932.
namespace ImportReport {

// The one box: how many people came in and, when any were, how many of their items were
// changed; for a damaged file, on a line of its own, where reading stopped.
CString Summary(const PeopleImport::Result& result);

// The details to select and copy: one change a line, in record order, then where reading
// stopped; lines end in CR LF. Empty when there is nothing more to say than the summary.
CString Details(const PeopleImport::Result& result);

}  // namespace ImportReport
