#pragma once
// The kinds of thing a path can name, made for real in a test's folder: the targets a save,
// an export or a print may be given and the files a user may try to open.
#include <string>
#include <vector>

#include "framework/base/CString.h"
#include "support/FileBytes.h"
#include "support/TempFolder.h"

struct MadeNode {
    CString strPath;      // what the user names
    CString strResolved;  // where the program's own links end: what a book's message names
    std::string strFifo;  // a FIFO the path leads to, for a watchdog; empty otherwise
    std::string strSkip;  // why this system cannot make it (not root, say); empty when made
};

struct FileKind {
    const char* pszName;
    bool bRegular;  // a file that a save replaces and that opens as a book
    // Makes it in the folder; a regular one holds the bytes.
    MadeNode (*make)(const TempFolder& folder, const Bytes& bytes);
};

// A regular file, a link to one, a link in a sticky folder that everyone may write whose
// owner is another user, a FIFO, a link to a FIFO, a character device, a socket, a folder,
// a 255-byte name and a path near PATH_MAX.
const std::vector<FileKind>& FileKinds();

// What is at the path, through links: type, identity, link texts and, for a file, its bytes.
// Equal before and after means nothing there was replaced or changed.
std::string DescribeNode(const CString& strPath);
