#pragma once
#include "framework/base/types.h"

// What changed in a window, for its peer. Control classes use the bits from classFirst up
// for their own state (rows of a list, panes of a status bar, buttons of a toolbar, ...).
namespace WindowChange {
enum : DWORD {
    text = 1u << 0,
    style = 1u << 1,  // style or extended style
    enabled = 1u << 2,
    visible = 1u << 3,
    rect = 1u << 4,
    font = 1u << 5,
    focus = 1u << 6,  // the window gained or lost the keyboard focus
    menu = 1u << 7,   // the menu bar was set or its items changed
    icon = 1u << 8,
    invalidate = 1u << 9,
    update = 1u << 10,  // paint what was invalidated now
    redraw = 1u << 11,  // drawing switched on or off
    acceptFiles = 1u << 12,
    activate = 1u << 13,  // brought to the front
    parent = 1u << 14,
    content = 1u << 15,  // a control's items (buttons, panes, rows) changed
    classFirst = 1u << 16,
};
}  // namespace WindowChange
