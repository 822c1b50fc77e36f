/*
 * Builds the main window's menu as a nested table and registers it in one call. The outer list is
 * the menu bar from left to right, and each pop-up holds its own items from top to bottom. An item
 * carries a command number, and the toolbar and accelerator tables use the same numbers, so one
 * command can be given from several places. Pop-ups and separators carry 0, as they send no
 * command. The editing keys of the accelerator table have no items here, since the menu has no
 * editing pop-up.
 */
#include "app/resource.h"
#include "app/resources/MenuItems.h"
#include "app/resources/ResourceTables.h"
#include "framework/ui/resources/Resources.h"

// The main window's menu. The states are only where each item starts: update handlers set the
// enabled state whenever a pop-up opens, and the recent-file placeholder stays grayed until the
// framework puts the recent files in its place.
void AddMainMenu() {
    // In the texts '&' marks the letter that picks the item from the keyboard, and '\t' moves what
    // follows into the shortcut column: "新規作成(&N)\tCtrl+N" underlines N and shows Ctrl+N at the
    // right. That shortcut is only a label; the key itself works through AddAccelerators, so
    // change both together. MF_DISABLED blocks an item without graying it, while MF_GRAYED does
    // both.
    AfxAddMenu({IDR_MAINFRAME,
                {
                    MenuPopup("ﾌｧｲﾙ(&F)",
                              {
                                  MenuItem(ID_FILE_NEW, "新規作成(&N)\tCtrl+N"),
                                  MenuItem(ID_FILE_OPEN, "開く(&O)...\tCtrl+O"),
                                  MenuItem(ID_FILE_SAVE, "上書き保存(&S)\tCtrl+S"),
                                  MenuItem(ID_FILE_SAVE_AS, "名前を付けて保存(&A)..."),
                                  MenuSeparator(),
                                  MenuItem(ID_FILE_PRINT, "印刷(&P)...\tCtrl+P"),
                                  MenuItem(ID_FILE_PRINT_PREVIEW, "印刷ﾌﾟﾚﾋﾞｭｰ(&V)"),
                                  MenuItem(ID_FILE_POSTCARDS, "はがき宛名印刷(&H)..."),
                                  MenuItem(ID_FILE_PRINT_SETUP, "ﾌﾟﾘﾝﾀの設定(&R)..."),
                                  MenuSeparator(),
                                  MenuItem(ID_FILE_MRU_FILE1, "最近使ったﾌｧｲﾙ", MF_GRAYED),
                                  MenuSeparator(),
                                  MenuItem(ID_APP_EXIT, "ｱﾌﾟﾘｹｰｼｮﾝの終了(&X)"),
                              }),
                    MenuPopup("個人情報(&E)",
                              {
                                  MenuItem(ID_PERSON_NEW, "登　録"),
                                  MenuSeparator(),
                                  MenuItem(ID_PERSON_MODIFY, "修正・削除", MF_DISABLED),
                              }),
                    MenuPopup("色々(&I)",
                              {
                                  MenuItem(ID_TOOL_SEARCH, "検索"),
                                  MenuItem(ID_TOOL_COLOR, "色の設定"),
                                  MenuItem(ID_TOOL_EXPORT, "エクスポート(CSV形式)"),
                                  MenuSeparator(),
                                  MenuItem(ID_TOOL_VCARD_EXPORT, "vCard形式で出力(&V)..."),
                                  MenuItem(ID_TOOL_IMPORT, "取り込み(vCard/CSV)(&M)..."),
                              }),
                    MenuPopup("表示(&V)",
                              {
                                  MenuItem(ID_VIEW_TOOLBAR, "ﾂｰﾙ ﾊﾞｰ(&T)"),
                                  MenuItem(ID_VIEW_STATUS_BAR, "ｽﾃｰﾀｽ ﾊﾞｰ(&S)"),
                                  MenuSeparator(),
                                  MenuItem(ID_VIEW_REPORT, "レポート形式表示"),
                                  MenuItem(ID_VIEW_LARGEICON, "アイコン表示"),
                                  MenuItem(ID_VIEW_SMALLICON, "小さいアイコン表示"),
                                  MenuItem(ID_VIEW_LIST, "リスト表示"),
                              }),
                    MenuPopup("ﾍﾙﾌﾟ(&H)",
                              {
                                  MenuItem(ID_APP_ABOUT, "Zokelのﾊﾞｰｼﾞｮﾝ情報(&A)..."),
                              }),
                }});
}
