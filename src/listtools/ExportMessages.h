#pragma once
#include "framework/base/CString.h"
#include "framework/base/types.h"

// The exports' question before a file is replaced: TRUE when nothing can be opened under the
// path (missing, refused, in use: no reason to ask) or the user agreed to replace it. The
// path is in the file system's bytes. The file is held unshared while the question is asked
// and let go before this returns, ahead of the export that creates it.
BOOL AfxConfirmExportOverwrite(const CString& strPath);

// The exports' last word: how many rows went to the file (its path as text).
void AfxReportExported(int nRows, const CString& strPathText);
