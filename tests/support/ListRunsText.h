#pragma once
// Runs of rows as a test reads them: "3+1" for one, "2+1, 4+2" for several in turn.
#include <span>
#include <string>

#include "framework/ui/list/ListCtrlPeer.h"

std::string ListRunsText(std::span<const ListRowRun> runs);
