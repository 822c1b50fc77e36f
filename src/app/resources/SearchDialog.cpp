#include "app/resource.h"
#include "app/resources/ResourceTables.h"
#include "framework/ui/resources/Resources.h"
#include "framework/ui/windows/CommonDialogs.h"
#include "framework/ui/windows/ControlStyles.h"
#include "framework/ui/windows/WindowStyles.h"

// The search dialog. The radio buttons have no tab stop, so Tab moves between OK, Cancel and
// the text box only; the first radio button starts their group and the label after them ends
// it.
void AddSearchDialog() {
    AfxAddDialog(
        {IDD_SEARCH,
         "検索処理",
         "ＭＳ Ｐゴシック",
         11,
         0,
         0,
         227,
         135,
         DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU,
         {
             {ControlClass::button, IDOK, "OK", 58, 114, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP},
             {ControlClass::button, IDCANCEL, "ｷｬﾝｾﾙ", 118, 114, 50, 14,
              BS_PUSHBUTTON | WS_TABSTOP},
             {ControlClass::button, IDC_STATIC, "検索項目の選択", 20, 18, 185, 84, BS_GROUPBOX},
             {ControlClass::button, IDC_RADIO_NAME, "氏名", 36, 38, 31, 11,
              BS_AUTORADIOBUTTON | WS_GROUP},
             {ControlClass::button, IDC_RADIO_TEL, "電話番号", 84, 39, 46, 10, BS_AUTORADIOBUTTON},
             {ControlClass::button, IDC_RADIO_MOBILE, "携帯№", 150, 39, 39, 10, BS_AUTORADIOBUTTON},
             {ControlClass::staticText, IDC_STATIC, "検索内容", 46, 74, 31, 8, SS_LEFT | WS_GROUP},
             {ControlClass::edit, IDC_SEARCH_TEXT, "", 88, 73, 100, 12,
              ES_LEFT | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP},
         }});
}
