#pragma once
#include "framework/base/types.h"

// The numbers of the list tools' dialogs and their controls. Resource numbers are unique in
// the program, with those of app/resource.h and view/ViewResourceIds.h.
enum : UINT {
    // Resources
    IDD_SEARCH = 142,
    IDD_LISTCOLOR = 143,
    IDD_EXPORT = 144,

    // Search dialog
    IDC_SEARCH_TEXT = 1001,
    IDC_RADIO_NAME = 1010,
    IDC_RADIO_TEL = 1011,
    IDC_RADIO_MOBILE = 1012,

    // List colour dialog
    IDC_BKCOLOR_CHANGE = 1021,
    IDC_TEXTCOLOR_CHANGE = 1022,
    IDC_BKCOLOR_SAMPLE = 1024,
    IDC_TEXTCOLOR_SAMPLE = 1025,
    IDC_COLOR_DEFAULT = 1026,

    // Export dialog
    IDC_EXPORT_FILENAME = 1001,
    IDC_EXPORT_FOLDER = 1002,
    IDC_EXPORT_BROWSE = 1021,
};
