#pragma once
// The program's resources as data tables: menus, accelerators, toolbars, bitmaps, icons and
// dialog templates. Tables are written in the source the way resource files read, with texts
// in UTF-8; the framework converts the texts to code page 932 when it loads a resource.
#include <cstdint>
#include <vector>

#include "framework/base/types.h"

// Menu item flags, as the menu resource states them.
enum : UINT {
    MF_STRING = 0x0000,
    MF_GRAYED = 0x0001,
    MF_DISABLED = 0x0002,
    MF_CHECKED = 0x0008,
    MF_POPUP = 0x0010,
    MF_SEPARATOR = 0x0800,
};

struct MenuItemResource {
    UINT nID = 0;                         // command; 0 for separators and pop-ups
    const char* pszText = "";             // UTF-8; "\t" separates the accelerator label
    UINT nFlags = MF_STRING;              // MF_* of the item's starting state
    std::vector<MenuItemResource> items;  // the pop-up's items when nFlags has MF_POPUP
};

struct MenuResource {
    UINT nID;
    std::vector<MenuItemResource> popups;  // each with MF_POPUP
};

// Accelerator flags: the key is a virtual-key code, with these modifiers.
enum : BYTE { FVIRTKEY = 0x01, FSHIFT = 0x04, FCONTROL = 0x08, FALT = 0x10 };

struct AcceleratorEntry {
    BYTE fVirt;
    WORD wKey;  // VK_*
    WORD wCmd;
};

struct AcceleratorResource {
    UINT nID;
    std::vector<AcceleratorEntry> entries;
};

// A bitmap of palette indices, one string per row and one character per pixel: '0'-'9' and
// 'a'-'f' index the 16-colour palette, '.' is transparent (icons only).
struct BitmapResource {
    UINT nID;
    int nWidth;
    int nHeight;
    std::vector<std::uint32_t> palette;  // 0xRRGGBB
    std::vector<const char*> rows;
};

// An icon: the same picture at several sizes (32 by 32 and 16 by 16).
struct IconResource {
    UINT nID;
    std::vector<BitmapResource> images;
};

struct ToolBarResource {
    UINT nID;
    int nButtonWidth;  // image size in pixels
    int nButtonHeight;
    std::vector<UINT> items;  // command per button, left to right; 0 is a separator
    UINT nBitmapID;           // the images side by side, in button order
};

// Window classes a dialog template can name.
enum class ControlClass { button, edit, staticText, staticIcon };

inline constexpr UINT IDC_STATIC = 0xFFFF;

struct DialogItemTemplate {
    ControlClass kind;
    UINT nID;             // IDC_STATIC for labels
    const char* pszText;  // UTF-8; for an icon, empty and nIconID set
    int x, y, cx, cy;     // dialog units
    DWORD dwStyle;        // WS_*, ES_*, BS_*, SS_* (WS_CHILD | WS_VISIBLE implied)
    UINT nIconID = 0;
};

struct DialogTemplate {
    UINT nID;
    const char* pszCaption;  // UTF-8
    const char* pszFontFace;
    int nPointSize;
    int x, y, cx, cy;                       // dialog units
    DWORD dwStyle;                          // WS_*, DS_*
    std::vector<DialogItemTemplate> items;  // template order is Tab order
};

struct VersionResource {
    WORD wLanguage;  // 0x0411
    WORD wCodePage;  // 1200
    WORD fileVersion[4];
    WORD productVersion[4];
    std::vector<std::pair<const char*, const char*>> strings;  // name, UTF-8 value
};

// The program registers its tables once, before any window is made.
void AfxAddMenu(const MenuResource& menu);
void AfxAddAccelerators(const AcceleratorResource& table);
void AfxAddBitmap(const BitmapResource& bitmap);
void AfxAddIcon(const IconResource& icon);
void AfxAddToolBar(const ToolBarResource& toolbar);
void AfxAddDialog(const DialogTemplate& dialog);
void AfxSetVersion(const VersionResource& version);

// Null when no table has the resource.
const MenuResource* AfxFindMenu(UINT nID);
const AcceleratorResource* AfxFindAccelerators(UINT nID);
const BitmapResource* AfxFindBitmap(UINT nID);
const IconResource* AfxFindIcon(UINT nID);
const ToolBarResource* AfxFindToolBar(UINT nID);
const DialogTemplate* AfxFindDialog(UINT nID);
const VersionResource* AfxGetVersion();
