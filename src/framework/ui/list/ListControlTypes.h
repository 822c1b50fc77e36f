#pragma once
// Flags and structures of the list control's interface: column formats, item fields and
// states, search flags, image list kinds and item rectangle parts.
#include "framework/base/CString.h"
#include "framework/base/types.h"

// Column text alignment.
enum : int { LVCFMT_LEFT = 0x0000, LVCFMT_RIGHT = 0x0001, LVCFMT_CENTER = 0x0002 };

// Which fields of a column description are meant.
enum : UINT { LVCF_FMT = 0x0001, LVCF_WIDTH = 0x0002, LVCF_TEXT = 0x0004, LVCF_SUBITEM = 0x0008 };

// Which fields of an item are given.
enum : UINT { LVIF_TEXT = 0x0001, LVIF_IMAGE = 0x0002, LVIF_PARAM = 0x0004, LVIF_STATE = 0x0008 };

// Item states.
enum : UINT { LVIS_FOCUSED = 0x0001, LVIS_SELECTED = 0x0002 };

// GetNextItem: which items qualify (all others than LVNI_ALL must all hold).
enum : int { LVNI_ALL = 0x0000, LVNI_FOCUSED = 0x0001, LVNI_SELECTED = 0x0002 };

// The image lists a list control uses.
enum : int { LVSIL_NORMAL = 0, LVSIL_SMALL = 1 };

// Parts of an item's rectangle.
enum : int { LVIR_BOUNDS = 0, LVIR_ICON = 1, LVIR_LABEL = 2 };

// A column as InsertColumn makes it and GetColumn reports it.
struct LVCOLUMN {
    UINT mask = 0;  // LVCF_*: the fields that GetColumn is to fill
    int fmt = LVCFMT_LEFT;
    int cx = 0;
    CString strText;
    int iSubItem = 0;  // the item text (0) or sub-item text the column shows
};
