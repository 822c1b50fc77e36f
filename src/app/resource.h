#pragma once
#include "framework/base/types.h"
#include "listtools/ListToolResourceIds.h"
#include "print/postcard/PostcardResourceIds.h"
#include "view/ViewResourceIds.h"

// The program's resource, dialog, control, icon and command numbers: the main window's and
// the About box's here, the others in the layer that uses them (view/ViewResourceIds.h,
// listtools/ListToolResourceIds.h, print/postcard/PostcardResourceIds.h). Resource numbers are
// unique across them. The
// framework's standard commands (File, Edit, View bars, Help) are in
// framework/ui/commands/CommandIds.h.
enum : UINT {
    IDD_ABOUTBOX = 100,
    IDR_MAINFRAME = 128,  // main menu, toolbar and its bitmap, accelerators, icon, document string
};
