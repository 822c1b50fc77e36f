#pragma once
// What the installed shared-mime-info databases say about file-name patterns.
#include "framework/base/CString.h"
#include "framework/base/types.h"

namespace MimeGlobs {

// Whether a type other than strOwnType claims strGlob (e.g. "*.sc1") in the globs2 file of
// the user's data folder or of any system data folder. Letter case is ignored, as the
// desktop matches such patterns.
BOOL IsClaimedByOtherType(const CString& strGlob, const CString& strOwnType);

// The user's data folder: $XDG_DATA_HOME when it is an absolute path, else ~/.local/share.
CString UserDataFolder();

}  // namespace MimeGlobs
