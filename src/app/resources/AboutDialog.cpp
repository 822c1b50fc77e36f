#include "app/resource.h"
#include "app/resources/ResourceTables.h"
#include "framework/ui/resources/Resources.h"
#include "framework/ui/windows/CommonDialogs.h"
#include "framework/ui/windows/WindowStyles.h"

// The About box: the program's icon, its version line and OK; OK, Enter and Esc close it.
void AddAboutDialog() {
    AfxAddDialog(
        {IDD_ABOUTBOX,
         "個人情報のﾊﾞｰｼﾞｮﾝ情報",
         "ＭＳ Ｐゴシック",
         9,
         0,
         0,
         235,
         61,
         DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU,
         {
             {ControlClass::staticIcon, IDC_STATIC, "", 11, 17, 20, 20, SS_ICON, IDR_MAINFRAME},
             {ControlClass::staticText, IDC_STATIC, "Zokel Version 1.0", 69, 14, 91, 8,
              SS_LEFT | SS_NOPREFIX},
             {ControlClass::button, IDOK, "OK", 178, 7, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP},
         }});
}
