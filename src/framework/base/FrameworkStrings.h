#pragma once
// The framework's standard texts: prompts, indicator names and the messages of the document,
// file and printing machinery. The program's own table may override any of them.
#include <span>

#include "framework/base/StringTable.h"

std::span<const StringResource> FrameworkStringTable() noexcept;
