#pragma once
#include "framework/base/types.h"

// The numbers of the postcard dialog and its controls. Resource numbers are unique in the
// program, with those of app/resource.h, view/ViewResourceIds.h and
// listtools/ListToolResourceIds.h.
enum : UINT {
    IDD_POSTCARD = 146,

    // IDOK is the dialog's print button.
    IDC_POSTCARD_SENDER_NAME = 1001,
    IDC_POSTCARD_SENDER_ZIP = 1002,
    IDC_POSTCARD_SENDER_ADDRESS1 = 1003,
    IDC_POSTCARD_SENDER_ADDRESS2 = 1004,
    IDC_POSTCARD_PREVIEW = 1030,
    IDC_POSTCARD_SELECTED = 1031,
    IDC_POSTCARD_ALL = 1032,
    IDC_POSTCARD_SAMA = 1033,
    IDC_POSTCARD_DONO = 1034,
    IDC_POSTCARD_ONCHU = 1035,
    IDC_POSTCARD_NO_HONORIFIC = 1036,
    IDC_POSTCARD_VERTICAL = 1037,
    IDC_POSTCARD_HORIZONTAL = 1038,
};
