#pragma once
// The document type made known to the desktop, the freedesktop way: a MIME package, a desktop
// entry that opens and prints the documents, and icons, all in the user's data folder
// ($XDG_DATA_HOME, default ~/.local/share). Nothing is reported; the result only says whether
// every step was done.
#include "framework/base/CString.h"
#include "framework/base/types.h"

struct ShellRegistrationInfo {
    CString strAppName;         // "Zokel": the entry's name; lowercased, its file names
    CString strFileTypeId;      // "Zokel.Document": gives the type application/x-zokel-document
    CString strFileTypeName;    // "Zokel Document": the type's comment
    CString strExtension;       // ".sc1"
    CString strExecutablePath;  // full path of the program the desktop starts
    UINT nAppIconID = 0;        // icon resources; every size they hold is written
    UINT nDocumentIconID = 0;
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
