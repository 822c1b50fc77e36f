#pragma once
// Virtual-key codes of the keys the program's tables name. Letter and digit keys are their
// upper-case ASCII codes ('N' is the N key).
#include "framework/base/types.h"

enum : WORD {
    VK_BACK = 0x08,
    VK_INSERT = 0x2D,
    VK_DELETE = 0x2E,
    VK_F6 = 0x75,
};
