#pragma once
#include "framework/base/types.h"
#include "framework/ui/commands/CommandIds.h"

// The numbers of the record list and the record dialog, and the program's own commands, which
// the view routes (list tools' commands too). Resource numbers are unique in the program, with
// those of app/resource.h and listtools/ListToolResourceIds.h.
enum : UINT {
    // Resources
    IDD_PERSON = 131,
    IDR_POPUP = 134,
    IDI_PERSON = 137,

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

    // Commands; 32784 is free.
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
    ID_TOOL_VCARD_EXPORT = 32782,
    ID_TOOL_IMPORT = 32783,
};
