#pragma once
// Tests write their Japanese texts as UTF-8 literals; the program holds code page 932 bytes.
#include <string>
#include <string_view>

#include "framework/base/CString.h"

// The UTF-8 literal as code page 932 bytes.
CString Cp932(std::string_view utf8);
// Code page 932 bytes as UTF-8, for readable assertions and failure output.
std::string Utf8(const CString& text);
