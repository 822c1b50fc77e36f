#pragma once
#include "framework/base/types.h"

// The program's resource numbers.
enum : UINT {
    IDR_MAINFRAME = 128,
};
