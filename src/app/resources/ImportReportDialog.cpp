#include "app/resource.h"
#include "app/resources/ResourceTables.h"
#include "framework/ui/resources/Resources.h"
#include "framework/ui/windows/CommonDialogs.h"
#include "framework/ui/windows/ControlStyles.h"
#include "framework/ui/windows/WindowStyles.h"

// The details of an import: what was changed or left out, in a text the user can select and
// copy but not edit, and OK.
void AddImportReportDialog() {
    AfxAddDialog(
        {IDD_IMPORT_REPORT,
         "取り込みの詳細",
         "ＭＳ Ｐゴシック",
         11,
         0,
         0,
         320,
         190,
         DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU,
         {
             {ControlClass::staticText, IDC_STATIC,
              "変更された項目の一覧です。選択してｺﾋﾟｰできます。", 10, 8, 300, 10, SS_LEFT},
             {ControlClass::edit, IDC_IMPORT_REPORT_TEXT, "", 10, 22, 300, 140,
              ES_LEFT | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | WS_VSCROLL | WS_BORDER |
                  WS_TABSTOP},
             {ControlClass::button, IDOK, "OK", 135, 170, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP},
         }});
}
