#pragma once
// Resource tables hold their texts in UTF-8; whoever loads a resource turns them into the code
// page 932 text that every window and control holds.
#include "framework/base/CString.h"

CString AfxResourceText(const char* pszUtf8);
