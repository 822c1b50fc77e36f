#pragma once
// A wx message box the way every box of the program looks: the Japanese button labels of the
// original platform ("はい(&Y)", "いいえ(&N)", "キャンセル", "OK") whatever the locale, and the
// icon its style asks for, which GTK 3 no longer draws in a message dialog by itself.
#include <wx/msgdlg.h>

namespace WxMessageBoxLook {

// The themed icon that stands for the style's wxICON_... flag; null for none.
const char* IconName(long style);

// Shows the box modally with those labels and that icon; returns what ShowModal returns.
int ShowModal(wxMessageDialog& box);

}  // namespace WxMessageBoxLook
