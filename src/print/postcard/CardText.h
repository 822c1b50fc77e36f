#pragma once
#include "framework/base/CString.h"

// The text without the half-width and full-width spaces at its ends.
CString TrimmedText(const CString& strText);
// The name, a full-width space and the honorific; the name alone without one.
CString NameWithHonorific(const CString& strName, const CString& strHonorific);
