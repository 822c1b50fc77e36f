/*
 * Describes the CSV export dialog as one template and hands it to the framework. The folder is an
 * ordinary edit field, so it can be typed as well as filled in through the browse button. Labels
 * share IDC_STATIC and have no tab stop.
 */
#include "app/resource.h"
#include "app/resources/ResourceTables.h"
#include "framework/ui/resources/Resources.h"
#include "framework/ui/windows/CommonDialogs.h"
#include "framework/ui/windows/WindowStyles.h"

// The CSV export dialog: the file name, the folder with its browse button, OK and Cancel, in
// that Tab order, then the labels.
void AddExportDialog() {
    // Without ES_AUTOHSCROLL a single-line field takes no more text than fits its visible width,
    // which is too little for a long path.
    constexpr DWORD kField = ES_LEFT | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
    AfxAddDialog(
        {IDD_EXPORT,
         "エクスポート(CSV形式)",
         "ＭＳ Ｐゴシック",
         11,
         0,
         0,
         220,
         118,
         DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU,
         {
             {ControlClass::edit, IDC_EXPORT_FILENAME, "", 63, 41, 63, 14, kField},
             {ControlClass::edit, IDC_EXPORT_FOLDER, "", 63, 63, 114, 14, kField},
             {ControlClass::button, IDC_EXPORT_BROWSE, "参照...", 182, 63, 31, 14,
              BS_PUSHBUTTON | WS_TABSTOP},
             {ControlClass::button, IDOK, "OK", 59, 97, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP},
             {ControlClass::button, IDCANCEL, "ｷｬﾝｾﾙ", 123, 97, 50, 14, BS_PUSHBUTTON | WS_TABSTOP},
             {ControlClass::staticText, IDC_STATIC, "ファイル名", 24, 45, 34, 8, SS_LEFT},
             {ControlClass::staticText, IDC_STATIC, "出力先", 24, 66, 24, 8, SS_LEFT},
             {ControlClass::staticText, IDC_STATIC, "現在の住所録をCSV形式でエクスポートします。",
              35, 14, 151, 13, SS_LEFT},
         }});
}
