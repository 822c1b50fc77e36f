#pragma once
// GTK's file chooser returns a name exactly as typed; the dialogs we stand in for add the
// default extension to a name typed without one.
#include "framework/base/CString.h"

// The path with "." + extension appended when its last component has no dot; otherwise, or
// when there is no default extension, the path unchanged.
CString WithDefaultExtension(const CString& path, const CString& extension);
