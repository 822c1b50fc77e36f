#pragma once
#include <string>

#include "framework/base/CString.h"
#include "framework/base/types.h"
#include "framework/ui/windows/CommonDialogs.h"

// Shows a modal message box captioned with the application title and returns the button
// pressed. A box that asks for no icon gets the exclamation mark. There is no help to offer,
// so the help context is accepted and not used. The Unicode tail (UTF-8) follows the text.
int AfxMessageBox(const CString& strText, UINT nType = MB_OK, UINT nIDHelp = 0,
                  const std::string& strUnicodeTail = {});
