#pragma once
#include "framework/base/CString.h"

// How the address side of the cards is set. Every text is code page 932.
struct PostcardOptions {
    CString strHonorific;  // after the name; empty for none
    bool bVertical = true;
    // The sender is printed only when it has a name.
    CString strSenderName;
    CString strSenderZip;
    CString strSenderAddress1;
    CString strSenderAddress2;
};
