#pragma once
#include "framework/base/types.h"

// The framework's own commands, which it routes and carries out itself, and the identifiers
// of its standard windows and status-bar indicators.
enum : UINT {
    ID_SEPARATOR = 0,  // a toolbar separator, or a status-bar pane the program fills itself

    ID_FILE_NEW = 57600,
    ID_FILE_OPEN = 57601,
    ID_FILE_SAVE = 57603,
    ID_FILE_SAVE_AS = 57604,
    ID_FILE_PRINT_SETUP = 57606,
    ID_FILE_PRINT = 57607,
    ID_FILE_PRINT_DIRECT = 57608,
    ID_FILE_PRINT_PREVIEW = 57609,
    ID_FILE_MRU_FILE1 = 57616,
    ID_FILE_MRU_FILE2 = 57617,
    ID_FILE_MRU_FILE3 = 57618,
    ID_FILE_MRU_FILE4 = 57619,
    ID_FILE_MRU_FILE5 = 57620,
    ID_FILE_MRU_FILE6 = 57621,
    ID_FILE_MRU_FILE7 = 57622,
    ID_FILE_MRU_FILE8 = 57623,
    ID_FILE_MRU_FILE9 = 57624,
    ID_FILE_MRU_FILE10 = 57625,
    ID_FILE_MRU_FILE11 = 57626,
    ID_FILE_MRU_FILE12 = 57627,
    ID_FILE_MRU_FILE13 = 57628,
    ID_FILE_MRU_FILE14 = 57629,
    ID_FILE_MRU_FILE15 = 57630,
    ID_FILE_MRU_FILE16 = 57631,

    ID_EDIT_COPY = 57634,
    ID_EDIT_CUT = 57635,
    ID_EDIT_PASTE = 57637,
    ID_EDIT_UNDO = 57643,

    ID_APP_ABOUT = 57664,
    ID_APP_EXIT = 57665,

    ID_NEXT_PANE = 57680,
    ID_PREV_PANE = 57681,

    ID_INDICATOR_CAPS = 59137,
    ID_INDICATOR_NUM = 59138,
    ID_INDICATOR_SCRL = 59139,
    ID_INDICATOR_OVR = 59140,
    ID_INDICATOR_REC = 59141,
    ID_INDICATOR_KANA = 59142,

    // The toolbar and status bar are child windows of the frame under these identifiers, and
    // the View menu's commands that show and hide them are the same numbers.
    AFX_IDW_TOOLBAR = 59392,
    AFX_IDW_STATUS_BAR = 59393,
    ID_VIEW_TOOLBAR = 59392,
    ID_VIEW_STATUS_BAR = 59393,
};
