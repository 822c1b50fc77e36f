#pragma once
// The only door from the framework to a GUI. The framework decides everything it can itself;
// a toolkit only shows what it is given and reports what the user did. Texts are code page 932
// bytes; paths are the file system's own bytes.
#include <vector>

#include "framework/base/CString.h"
#include "framework/base/types.h"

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

class Toolkit {
  public:
    virtual ~Toolkit() = default;

    // Shows a modal message box and returns the button pressed (IDOK, IDCANCEL, IDYES, IDNO).
    virtual int MessageBox(const MessageBoxRequest& request) = 0;

    // Shows a modal open or save dialog. TRUE with the chosen full path; FALSE on cancel.
    virtual BOOL RunFileDialog(const FileDialogRequest& request, CString& strPath) = 0;
};

// The toolkit in force. Installing one is the first thing a program or test does.
Toolkit& AfxGetToolkit();
void AfxSetToolkit(Toolkit* pToolkit);
