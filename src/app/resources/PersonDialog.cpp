/*
 * Describes the record entry dialog as one template and hands it to the framework. Fields, buttons
 * and the mode line have ids of their own, and the labels share IDC_STATIC. The fields start
 * empty, and the mode line shows "Static" until its text is set.
 */
#include "app/resource.h"
#include "app/resources/ResourceTables.h"
#include "framework/ui/resources/Resources.h"
#include "framework/ui/windows/WindowStyles.h"

// The record entry dialog. Template order is Tab order: the six fields, the three buttons,
// then the mode line and the labels. No button is the default and none is IDOK or IDCANCEL,
// so the dialog closes only through its own three buttons.
void AddPersonDialog() {
    constexpr DWORD kField = WS_BORDER | WS_TABSTOP | ES_LEFT | ES_AUTOHSCROLL;
    // BS_NOTIFY makes the buttons also report gaining and losing the focus to the dialog; without
    // it they send only their clicks.
    constexpr DWORD kButton = BS_PUSHBUTTON | WS_TABSTOP | BS_NOTIFY;
    // WS_GROUP makes each label a group of its own. The mode line before them has it too and so
    // ends the group of fields and buttons.
    constexpr DWORD kLabel = SS_LEFT | WS_GROUP;
    // Moving an entry changes the Tab order, whatever its coordinates. Only the name field adds
    // ES_OEMCONVERT, which passes typed text through the OEM character set and back.
    AfxAddDialog({IDD_PERSON,
                  "個人情報",
                  "ＭＳ Ｐゴシック",
                  11,
                  0,
                  0,
                  231,
                  150,
                  DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU,
                  {
                      {ControlClass::edit, IDC_NAME, "", 62, 25, 77, 14, kField | ES_OEMCONVERT},
                      {ControlClass::edit, IDC_TEL, "", 62, 41, 68, 14, kField},
                      {ControlClass::edit, IDC_MOBILE, "", 62, 57, 69, 14, kField},
                      {ControlClass::edit, IDC_ZIP, "", 62, 73, 52, 14, kField},
                      {ControlClass::edit, IDC_ADDRESS1, "", 62, 89, 154, 14, kField},
                      {ControlClass::edit, IDC_ADDRESS2, "", 62, 105, 155, 14, kField},
                      {ControlClass::button, IDC_PERSON_OK, "O K", 63, 131, 37, 14, kButton},
                      {ControlClass::button, IDC_PERSON_CANCEL, "ｷｬﾝｾﾙ", 113, 131, 35, 14, kButton},
                      {ControlClass::button, IDC_PERSON_DELETE, "削除", 165, 131, 37, 14, kButton},
                      {ControlClass::staticText, IDC_PERSON_MESSAGE, "Static", 28, 4, 157, 14,
                       SS_CENTER | WS_BORDER | WS_GROUP},
                      {ControlClass::staticText, IDC_STATIC, "氏名", 27, 28, 16, 8, kLabel},
                      {ControlClass::staticText, IDC_STATIC, "TEL", 27, 44, 14, 8, kLabel},
                      {ControlClass::staticText, IDC_STATIC, "携帯№", 27, 60, 24, 8, kLabel},
                      {ControlClass::staticText, IDC_STATIC, "郵便番号", 27, 75, 31, 8, kLabel},
                      {ControlClass::staticText, IDC_STATIC, "住所１", 27, 92, 21, 8, kLabel},
                      {ControlClass::staticText, IDC_STATIC, "住所２", 27, 109, 21, 8, kLabel},
                  }});
}
