/*
 * Registers the program's own texts under their resource and command IDs, in one call that hands
 * the whole table to the framework. Nothing is looked up or displayed here. The newlines inside
 * the strings are separators between fields, not line breaks, so an edit to a text must keep their
 * number and order.
 */
#include "app/ZokelStringTable.h"

#include "app/resource.h"
#include "framework/base/StringTable.h"

// A command's entry is its status-bar prompt, then "\n" and its tooltip where it has one.
// The framework's own texts (indicators, file dialogs, document messages) come from its
// table.
void AddZokelStringTable() {
    // The lambda runs only when control first reaches this line, since a local static is
    // initialised once, even with several threads calling. Later calls therefore add nothing, and
    // the function may be called repeatedly. The value true exists only to give the static
    // something to hold, and the cast to void below keeps the compiler from warning that it is
    // unused.
    static const bool bAdded = [] {
        // The ID_FILE_NEW entry, for example, splits at its newline into the prompt 新規にﾌｧｲﾙを作成 and
        // the tooltip 新規ﾌｧｲﾙ; the recent file and context menu entries have no newline and so no
        // tooltip. IDR_MAINFRAME is no prompt: it holds the document template's seven fields,
        // found by position, among them the file filter, the extension .sc1 and the registered
        // type name. A field left empty there must keep its newline, or those after it would
        // shift.
        AfxAddStringTable({
            {IDR_MAINFRAME,
             "Zokel\n\nZokel\nZokel ﾌｧｲﾙ (*.sc1)\n.sc1\nZokel.Document\nZokel Document"},
            {AFX_IDS_APP_TITLE, "zokel"},
            {AFX_IDS_DESKTOP_ENTRY,
             "Zokel 住所録\nAddress book: names, telephone numbers and addresses\n"
             "氏名・電話番号・住所を管理する住所録\nOffice;ContactManagement;"},
            {AFX_IDS_IDLEMESSAGE, "ﾚﾃﾞｨ"},
            {ID_FILE_NEW, "新規にﾌｧｲﾙを作成\n新規ﾌｧｲﾙ"},
            {ID_FILE_OPEN, "既存のﾌｧｲﾙを開く\n開く"},
            {ID_FILE_SAVE, "作業中のﾌｧｲﾙを上書きして保存\n保存"},
            {ID_FILE_SAVE_AS, "作業中のﾌｧｲﾙを新しい名前で保存\n名前をつけて保存"},
            {ID_FILE_PRINT, "作業中のﾌｧｲﾙを印刷\n印刷"},
            {ID_FILE_PRINT_PREVIEW, "印刷ｲﾒｰｼﾞを表示\n印刷ﾌﾟﾚﾋﾞｭｰ"},
            {ID_FILE_POSTCARDS, "住所録の宛名をはがきに印刷\nはがき宛名印刷"},
            {ID_FILE_PRINT_SETUP, "ﾌﾟﾘﾝﾀ/印刷ｵﾌﾟｼｮﾝの変更\n印刷設定"},
            {ID_FILE_MRU_FILE1, "指定のﾌｧｲﾙを開く"},
            {ID_FILE_MRU_FILE2, "指定のﾌｧｲﾙを開く"},
            {ID_FILE_MRU_FILE3, "指定のﾌｧｲﾙを開く"},
            {ID_FILE_MRU_FILE4, "指定のﾌｧｲﾙを開く"},
            {ID_FILE_MRU_FILE5, "指定のﾌｧｲﾙを開く"},
            {ID_FILE_MRU_FILE6, "指定のﾌｧｲﾙを開く"},
            {ID_FILE_MRU_FILE7, "指定のﾌｧｲﾙを開く"},
            {ID_FILE_MRU_FILE8, "指定のﾌｧｲﾙを開く"},
            {ID_FILE_MRU_FILE9, "指定のﾌｧｲﾙを開く"},
            {ID_FILE_MRU_FILE10, "指定のﾌｧｲﾙを開く"},
            {ID_FILE_MRU_FILE11, "指定のﾌｧｲﾙを開く"},
            {ID_FILE_MRU_FILE12, "指定のﾌｧｲﾙを開く"},
            {ID_FILE_MRU_FILE13, "指定のﾌｧｲﾙを開く"},
            {ID_FILE_MRU_FILE14, "指定のﾌｧｲﾙを開く"},
            {ID_FILE_MRU_FILE15, "指定のﾌｧｲﾙを開く"},
            {ID_FILE_MRU_FILE16, "指定のﾌｧｲﾙを開く"},
            {ID_APP_EXIT, "ｱﾌﾟﾘｹｰｼｮﾝを終了し、ﾌｧｲﾙの保存を指示\n終了"},
            {ID_PERSON_NEW, "個人情報の登録\n登録"},
            {ID_PERSON_MODIFY, "個人情報の修正・削除\n修正・削除"},
            {ID_TOOL_SEARCH, "検索\n検索"},
            {ID_TOOL_COLOR, "色の設定\n色の設定"},
            {ID_TOOL_EXPORT, "インポート(CSV形式)\nインポート(CSV形式)"},
            {ID_TOOL_VCARD_EXPORT, "一覧の全員をvCard形式のﾌｧｲﾙに出力\nvCard形式で出力"},
            {ID_TOOL_IMPORT, "vCard/CSV形式のﾌｧｲﾙの個人情報を住所録に追加\n取り込み"},
            {ID_VIEW_TOOLBAR, "ﾂｰﾙ ﾊﾞｰの 表示/非表示\nﾂｰﾙ ﾊﾞｰの表示切り替え"},
            {ID_VIEW_STATUS_BAR, "ｽﾃｰﾀｽ ﾊﾞｰの 表示/非表示\nｽﾃｰﾀｽ ﾊﾞｰの表示切り替え"},
            {ID_VIEW_REPORT, "アイテムのレポート表示\nレポート表示"},
            {ID_VIEW_LARGEICON, "アイテムのアイコン表示\nアイコン表示"},
            {ID_VIEW_SMALLICON, "アイテムの小さいアイコン表示\n小さいアイコン表示"},
            {ID_VIEW_LIST, "アイテムのリスト\nリスト表示"},
            {ID_APP_ABOUT, "ﾌﾟﾛｸﾞﾗﾑの情報、ﾊﾞｰｼﾞｮﾝそして著作権を表示\nﾊﾞｰｼﾞｮﾝ情報"},
            {ID_POPUP_NEW, "個人情報の登録"},
            {ID_POPUP_MODIFY, "個人情報の修正"},
            {ID_POPUP_DELETE, "個人情報の削除"},
            {ID_EDIT_UNDO, "直前に行った動作を元に戻す\n元に戻す"},
            {ID_EDIT_CUT, "選択範囲を切り取ってｸﾘｯﾌﾟﾎﾞｰﾄﾞに保存\n切り取り"},
            {ID_EDIT_COPY, "選択範囲をｺﾋﾟｰしてｸﾘｯﾌﾟﾎﾞｰﾄﾞに保存\nｺﾋﾟｰ"},
            {ID_EDIT_PASTE, "ｸﾘｯﾌﾟﾎﾞｰﾄﾞの内容を貼り付け\n貼り付け"},
            {ID_NEXT_PANE, "次のｳｨﾝﾄﾞｳに切り替える\n次のﾍﾟｲﾝ"},
            {ID_PREV_PANE, "前のｳｨﾝﾄﾞｳに切り替える\n前のﾍﾟｲﾝ"},
            {ID_PERSON_EDIT, "個人情報の修正・削除\n修正・削除"},
        });
        return true;
    }();
    (void)bAdded;
}
