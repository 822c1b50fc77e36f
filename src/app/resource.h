#pragma once
#include "framework/base/types.h"
#include "framework/ui/commands/CommandIds.h"

// The program's resource, dialog, control, icon and command numbers. The framework's standard
// commands (File, Edit, View bars, Help) are in framework/ui/CommandIds.h.
enum : UINT {
    // Resources
    IDD_ABOUTBOX = 100,
    IDR_MAINFRAME = 128,  // main menu, toolbar and its bitmap, accelerators, icon, document string
    IDD_PERSON = 131,
    IDR_POPUP = 134,
    IDI_PERSON = 137,
    IDD_SEARCH = 142,
    IDD_LISTCOLOR = 143,
    IDD_EXPORT = 144,
    IDD_POSTCARD = 146,

    // Record entry dialog
    IDC_PERSON_DELETE = 3,
    IDC_NAME = 1001,
    IDC_TEL = 1002,
    IDC_MOBILE = 1003,
    IDC_ZIP = 1004,
    IDC_ADDRESS1 = 1005,
    IDC_ADDRESS2 = 1006,
    IDC_PERSON_OK = 1007,
    IDC_PERSON_CANCEL = 1008,
    IDC_PERSON_MESSAGE = 1009,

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

    // Postcard dialog; IDOK is its print button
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

    // Commands; 32782 to 32784 are free.
    ID_VIEW_REPORT = 32771,
    ID_VIEW_LARGEICON = 32772,
    ID_VIEW_SMALLICON = 32773,
    ID_VIEW_LIST = 32774,
    ID_PERSON_NEW = 32775,
    ID_PERSON_EDIT = 32776,  // has a prompt in the string table; no menu, button or handler
    ID_POPUP_NEW = 32777,
    ID_POPUP_DELETE = 32778,
    ID_POPUP_MODIFY = 32779,
    ID_PERSON_MODIFY = 32780,
    ID_TOOL_SEARCH = 32785,
    ID_TOOL_COLOR = 32786,
    ID_TOOL_EXPORT = 32787,
    ID_FILE_POSTCARDS = 32781,
};
