// The framework's own standard texts, in UTF-8 as they are written here.
#include "framework/base/FrameworkStrings.h"

namespace {

const StringResource kFrameworkStrings[] = {
    {AFX_IDS_IDLEMESSAGE, "ﾚﾃﾞｨ"},
    {59137, "CAP"},   // ID_INDICATOR_CAPS
    {59138, "NUM"},   // ID_INDICATOR_NUM
    {59139, "SCRL"},  // ID_INDICATOR_SCRL
    {59142, "ｶﾅ"},    // ID_INDICATOR_KANA
    {AFX_IDS_OPENFILE, "開く"},
    {AFX_IDS_SAVEFILE, "名前を付けて保存"},
    {AFX_IDS_ALLFILTER, "すべてのﾌｧｲﾙ (*.*)"},
    {AFX_IDS_UNTITLED, "無題"},
    {AFX_IDP_FAILED_TO_OPEN_DOC, "ﾄﾞｷｭﾒﾝﾄを開くことに失敗しました。"},
    {AFX_IDP_FAILED_TO_SAVE_DOC, "ﾄﾞｷｭﾒﾝﾄの保存に失敗しました。"},
    {AFX_IDP_ASK_TO_SAVE, "%1 への変更を保存しますか?"},
    {AFX_IDP_FAILED_TO_CREATE_DOC, "空のﾄﾞｷｭﾒﾝﾄの作成に失敗しました。"},
    {AFX_IDP_FAILED_TO_START_PRINT, "印刷ｼﾞｮﾌﾞを開始できませんでした。"},
    {AFX_IDP_UNREG_DONE,
     "ｼｽﾃﾑ ﾚｼﾞｽﾄﾘ ｴﾝﾄﾘは削除されています。また、INI ﾌｧｲﾙがある場合は、INI ﾌｧｲﾙも削除されました。"},
    {AFX_IDP_FILE_CHANGED_ELSEWHERE,
     "%1 は他のﾌﾟﾛｸﾞﾗﾑによって変更されています。\r\n上書きしますか?"},
    {AFX_IDP_FAILED_INVALID_FORMAT, "予期しないﾌｧｲﾙ形式です。"},
    {AFX_IDP_UNSAVABLE_TEXT, "次の文字は保存できません: "},
    {AFX_IDP_FILE_NONE + 0, "ｴﾗｰはありませんでした。"},
    {AFX_IDP_FILE_NONE + 1, "%1 へのｱｸｾｽ中に不明なｴﾗｰが発生しました。"},
    {AFX_IDP_FILE_NONE + 2, "%1 が見つかりませんでした。"},
    {AFX_IDP_FILE_NONE + 3, "%1 には無効なﾊﾟｽが含まれています。"},
    {AFX_IDP_FILE_NONE + 4, "開いているﾌｧｲﾙが多すぎるため、%1 を開けませんでした。"},
    {AFX_IDP_FILE_NONE + 5, "%1 へのｱｸｾｽは拒否されました。"},
    {AFX_IDP_FILE_NONE + 6, "%1 へ無効なﾌｧｲﾙ ﾊﾝﾄﾞﾙが関連付けられていました。"},
    {AFX_IDP_FILE_NONE + 7, "現在のﾃﾞｨﾚｸﾄﾘ %1 は削除できませんでした。"},
    {AFX_IDP_FILE_NONE + 8, "%1 を作成できませんでした。そのﾃﾞｨﾚｸﾄﾘはいっぱいです。"},
    {AFX_IDP_FILE_NONE + 9, "%1 のｼｰｸに失敗しました。"},
    {AFX_IDP_FILE_NONE + 10, "%1 へのｱｸｾｽ中にﾊｰﾄﾞｳｪｱ I/O ｴﾗｰが報告されました。"},
    {AFX_IDP_FILE_NONE + 11, "%1 へのｱｸｾｽ中に共有違反が発生しました。"},
    {AFX_IDP_FILE_NONE + 12, "%1 へのｱｸｾｽ中にﾛｯｸ違反が発生しました。"},
    {AFX_IDP_FILE_NONE + 13, "%1 へのｱｸｾｽ中にﾃﾞｨｽｸがいっぱいになりました。"},
    {AFX_IDP_FILE_NONE + 14, "%1 の末尾以降にｱｸｾｽしようとしました。"},
};

}  // namespace

// The span takes its length from the array, so a new row needs no count changed. It stays valid
// for the whole run.
std::span<const StringResource> FrameworkStringTable() noexcept {
    return kFrameworkStrings;
}
