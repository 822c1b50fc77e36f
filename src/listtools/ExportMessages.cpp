/*
 * Asks before an export replaces a file and reports the row count afterwards.
 */
#include "listtools/ExportMessages.h"

#include <string>

#include "framework/base/CFile.h"
#include "framework/ui/resources/ResourceText.h"
#include "framework/ui/windows/AfxMessageBox.h"

BOOL AfxConfirmExportOverwrite(const CString& strPath) {
    CFile probe;
    // Opened for reading without a create flag, so the probe never makes the file it looks for.
    if (!probe.Open(strPath, CFile::modeRead | CFile::shareExclusive)) {
        return TRUE;
    }
    return AfxMessageBox(AfxResourceText("このファイルは既に存在します。\r\n\r\n上書きしますか？"),
                         MB_OKCANCEL) == IDOK;
}

void AfxReportExported(int nRows, const CString& strPathText) {
    // The count leads the sentence: 12 rows give "12件のレコードを [ ", then the path.
    CString strMessage(std::to_string(nRows).c_str());
    strMessage += AfxResourceText("件のレコードを [ ");
    strMessage += strPathText;
    strMessage += AfxResourceText(" ] へ出力しました。");
    AfxMessageBox(strMessage, MB_OK);
}
