/*
 * Describes the postcard printing dialog as one template and hands it to the framework. Three
 * radio groups choose the people, the honorific and the writing direction, and four fields take
 * the sender. The template marks no radio button as chosen, so the first choice has to be set when
 * the dialog opens. The group boxes at the end only draw frames and play no part in the radio
 * grouping.
 */
#include "app/resource.h"
#include "app/resources/ResourceTables.h"
#include "framework/ui/resources/Resources.h"
#include "framework/ui/windows/CommonDialogs.h"
#include "framework/ui/windows/ControlStyles.h"
#include "framework/ui/windows/WindowStyles.h"

// The postcard dialog. Each radio group starts with WS_GROUP and ends where the next one
// starts; the first of the sender's boxes ends the last group. As in the search dialog the
// radio buttons have no tab stop: Tab walks the sender's four boxes and the three buttons.
void AddPostcardDialog() {
    // Windows checks the clicked button of this kind and clears the others of its group, so the
    // grouping has to be right: 殿 clears 様 but leaves 縦書き alone. Without WS_GROUP on 縦書き the four
    // honorifics and two directions would be one group of six, and choosing a direction would
    // clear the honorific.
    constexpr DWORD kRadio = BS_AUTORADIOBUTTON;
    constexpr DWORD kField = ES_LEFT | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
    constexpr DWORD kButton = BS_PUSHBUTTON | WS_TABSTOP;
    // The frames start at 7, 39, 71 and 103. The last is 84 high and ends at 187, which leaves
    // room for the fourth sender field, ending at 176, and keeps clear of the buttons at 195.
    AfxAddDialog(
        {IDD_POSTCARD,
         "はがき宛名印刷",
         "ＭＳ Ｐゴシック",
         11,
         0,
         0,
         240,
         217,
         DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU,
         {
             {ControlClass::button, IDC_POSTCARD_SELECTED, "選択されている人", 16, 19, 76, 10,
              kRadio | WS_GROUP},
             {ControlClass::button, IDC_POSTCARD_ALL, "全員", 100, 19, 40, 10, kRadio},
             {ControlClass::button, IDC_POSTCARD_SAMA, "様", 16, 51, 30, 10, kRadio | WS_GROUP},
             {ControlClass::button, IDC_POSTCARD_DONO, "殿", 56, 51, 30, 10, kRadio},
             {ControlClass::button, IDC_POSTCARD_ONCHU, "御中", 96, 51, 34, 10, kRadio},
             {ControlClass::button, IDC_POSTCARD_NO_HONORIFIC, "なし", 140, 51, 34, 10, kRadio},
             {ControlClass::button, IDC_POSTCARD_VERTICAL, "縦書き", 16, 83, 44, 10,
              kRadio | WS_GROUP},
             {ControlClass::button, IDC_POSTCARD_HORIZONTAL, "横書き", 72, 83, 44, 10, kRadio},
             {ControlClass::edit, IDC_POSTCARD_SENDER_NAME, "", 56, 114, 90, 14, kField | WS_GROUP},
             {ControlClass::edit, IDC_POSTCARD_SENDER_ZIP, "", 56, 130, 52, 14, kField},
             {ControlClass::edit, IDC_POSTCARD_SENDER_ADDRESS1, "", 56, 146, 168, 14, kField},
             {ControlClass::edit, IDC_POSTCARD_SENDER_ADDRESS2, "", 56, 162, 168, 14, kField},
             {ControlClass::button, IDOK, "印刷...", 35, 195, 50, 14,
              BS_DEFPUSHBUTTON | WS_TABSTOP},
             {ControlClass::button, IDC_POSTCARD_PREVIEW, "ﾌﾟﾚﾋﾞｭｰ", 95, 195, 50, 14, kButton},
             {ControlClass::button, IDCANCEL, "ｷｬﾝｾﾙ", 155, 195, 50, 14, kButton},
             {ControlClass::button, IDC_STATIC, "印刷する人", 7, 7, 226, 28, BS_GROUPBOX},
             {ControlClass::button, IDC_STATIC, "敬称", 7, 39, 226, 28, BS_GROUPBOX},
             {ControlClass::button, IDC_STATIC, "書式", 7, 71, 226, 28, BS_GROUPBOX},
             {ControlClass::button, IDC_STATIC, "差出人", 7, 103, 226, 84, BS_GROUPBOX},
             {ControlClass::staticText, IDC_STATIC, "氏名", 16, 117, 36, 8, SS_LEFT | WS_GROUP},
             {ControlClass::staticText, IDC_STATIC, "郵便番号", 16, 133, 36, 8, SS_LEFT | WS_GROUP},
             {ControlClass::staticText, IDC_STATIC, "住所１", 16, 149, 36, 8, SS_LEFT | WS_GROUP},
             {ControlClass::staticText, IDC_STATIC, "住所２", 16, 165, 36, 8, SS_LEFT | WS_GROUP},
         }});
}
