#pragma once
// The document type made known to the desktop, the freedesktop way: a MIME package, a desktop
// entry that opens and prints the documents, and icons, all in the user's data folder
// ($XDG_DATA_HOME, default ~/.local/share). Nothing is reported; the result only says whether
// every step was done.
#include "framework/base/CString.h"
#include "framework/base/types.h"

// The texts are code page 932 like every text; the desktop's files get them in UTF-8.
struct ShellRegistrationInfo {
    CString strAppName;       // "Zokel": the entry's name; lowercased, its file names
    CString strLocalAppName;  // the entry's name in Japanese; none when empty
    CString strComment;       // what the program is for, in English and in Japanese
    CString strLocalComment;
    CString strCategories;      // the desktop's menu categories, "Office;ContactManagement;"
    CString strFileTypeId;      // "Zokel.Document": gives the type application/x-zokel-document
    CString strFileTypeName;    // "Zokel Document": the type's comment
    CString strExtension;       // ".sc1"
    CString strExecutablePath;  // full path of the program the desktop starts
    UINT nAppIconID = 0;        // icon resources, written at every size desktops show, each
    UINT nDocumentIconID = 0;   // from the largest image that fits it a whole number of times
    // Runs the desktop's cache tools afterwards when they are installed.
    BOOL bRefreshCaches = TRUE;
};

// Writes the files in order, each atomically; the first failed write skips the rest
// (FALSE). Running it again rewrites the same contents. The extension's pattern is left out
// of the MIME package when another installed type claims it already.
BOOL RegisterShellFileTypes(const ShellRegistrationInfo& info);

// Removes exactly the files RegisterShellFileTypes writes; folders stay, since others share
// them. FALSE when one of them exists but cannot be removed.
BOOL UnregisterShellFileTypes(const ShellRegistrationInfo& info);

// The running program's full path (empty when the system does not tell).
CString GetExecutablePath();
