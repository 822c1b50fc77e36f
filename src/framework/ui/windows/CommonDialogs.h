#pragma once
// The common dialogs the system shows for a program (message box, open and save, colour
// chooser): their buttons, answers and flags in the platform's numbering, and what the
// framework asks a toolkit to show.
#include <array>
#include <string>
#include <vector>

#include "framework/base/CString.h"
#include "framework/base/types.h"
#include "framework/ui/windows/ColorRef.h"

class CWnd;

// Message box buttons and icons, and the answers.
enum : UINT {
    MB_OK = 0x0000,
    MB_OKCANCEL = 0x0001,
    MB_YESNOCANCEL = 0x0003,
    MB_YESNO = 0x0004,
    MB_TYPEMASK = 0x000F,
    MB_ICONSTOP = 0x0010,
    MB_ICONQUESTION = 0x0020,
    MB_ICONEXCLAMATION = 0x0030,
    MB_ICONINFORMATION = 0x0040,
    MB_ICONMASK = 0x00F0,
};
enum : int { IDOK = 1, IDCANCEL = 2, IDYES = 6, IDNO = 7 };

// Checks a file dialog makes before it returns a name.
enum : DWORD {
    OFN_OVERWRITEPROMPT = 0x00000002,
    OFN_HIDEREADONLY = 0x00000004,
    OFN_PATHMUSTEXIST = 0x00000800,
    OFN_FILEMUSTEXIST = 0x00001000,
};

struct MessageBoxRequest {
    CString strText;
    // Shown right after strText: characters that no code page 932 text can carry (UTF-8).
    std::string strUnicodeTail;
    CString strCaption;
    UINT nType = MB_OK;  // buttons | icon
};

struct FileFilter {
    CString strName;     // "Zokel ﾌｧｲﾙ (*.sc1)"
    CString strPattern;  // "*.sc1"
};

struct FileDialogRequest {
    BOOL bOpen = TRUE;  // open dialog, or save dialog
    CString strTitle;   // "開く", "名前を付けて保存"
    std::vector<FileFilter> filters;
    int nFilterIndex = 0;   // the filter selected at first, from 0
    CString strDefaultExt;  // "sc1": appended to a name typed without an extension
    CString strFileName;    // proposed name or path, in the file system's bytes
    DWORD dwFlags = 0;      // OFN_*
};

// How the colour chooser opens: CC_RGBINIT selects the initial colour, CC_FULLOPEN shows
// the part for mixing custom colours from the start.
enum : DWORD { CC_RGBINIT = 0x00000001, CC_FULLOPEN = 0x00000002 };

struct ColorDialogRequest {
    CWnd* pOwner = nullptr;  // the window the chooser is modal over; nullptr: the main window
    COLORREF crColor = 0;    // in: the initial colour (with CC_RGBINIT); out: the choice
    DWORD dwFlags = 0;       // CC_*
    std::array<COLORREF, 16> customColors{};  // in and out: the 16 custom colours
};
