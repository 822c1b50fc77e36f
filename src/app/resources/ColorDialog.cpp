/*
 * Describes the list colour dialog as one template and hands it to the framework. Buttons and
 * sample fields have ids of their own by which code can reach them, while labels and frames share
 * IDC_STATIC. No colour is set here, so the samples start as empty sunken fields.
 */
#include "app/resource.h"
#include "app/resources/ResourceTables.h"
#include "framework/ui/resources/Resources.h"
#include "framework/ui/windows/CommonDialogs.h"
#include "framework/ui/windows/ControlStyles.h"
#include "framework/ui/windows/WindowStyles.h"

// The list colour dialog: a framed row each for the background and the text colour, with a
// sample field and a change button; the two buttons' texts differ in their dots.
void AddColorDialog() {
    constexpr DWORD kButton = BS_PUSHBUTTON | WS_TABSTOP;
    constexpr DWORD kSample = SS_SUNKEN | WS_BORDER;
    // Tab follows the order of this list: OK, Cancel, the two change buttons, then the
    // default-colour button. The frames span 9 to 58 and 60 to 108 vertically, so a control moved
    // past those limits leaves its frame.
    AfxAddDialog(
        {IDD_LISTCOLOR,
         "色の設定",
         "ＭＳ Ｐゴシック",
         11,
         0,
         0,
         213,
         153,
         DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU,
         {
             {ControlClass::button, IDOK, "OK", 53, 136, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP},
             {ControlClass::button, IDCANCEL, "ｷｬﾝｾﾙ", 114, 136, 50, 14, kButton},
             {ControlClass::staticText, IDC_STATIC, "リストの背景色", 24, 18, 49, 8, SS_LEFT},
             {ControlClass::staticText, IDC_STATIC, "リストの文字色", 23, 71, 49, 8, SS_LEFT},
             {ControlClass::button, IDC_BKCOLOR_CHANGE, "色の変更...", 122, 18, 44, 14, kButton},
             {ControlClass::button, IDC_TEXTCOLOR_CHANGE, "色の変更..", 123, 71, 45, 14, kButton},
             {ControlClass::button, IDC_STATIC, "", 15, 9, 179, 49, BS_GROUPBOX},
             {ControlClass::button, IDC_STATIC, "", 15, 60, 179, 48, BS_GROUPBOX},
             {ControlClass::staticText, IDC_BKCOLOR_SAMPLE, "", 79, 18, 27, 24, kSample},
             {ControlClass::staticText, IDC_TEXTCOLOR_SAMPLE, "", 80, 70, 27, 23, kSample},
             {ControlClass::button, IDC_COLOR_DEFAULT, "デフォルト", 16, 114, 52, 14, kButton},
         }});
}
