/*
 * Judges by the last component alone: "/a.b/book" with "txt" becomes "/a.b/book.txt".
 */
#include "toolkit/wx/DefaultExtension.h"

CString WithDefaultExtension(const CString& path, const CString& extension) {
    const CString name = path.Mid(path.ReverseFind('/') + 1);
    if (extension.IsEmpty() || name.IsEmpty() || name.Find('.') >= 0) {
        return path;
    }
    return path + "." + extension;
}
