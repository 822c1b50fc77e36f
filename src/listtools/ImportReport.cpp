#include "listtools/ImportReport.h"

#include <string>

#include "framework/ui/resources/ResourceText.h"
#include "listtools/exchange/ImportChangeText.h"

namespace ImportReport {

CString Summary(const PeopleImport::Result& result) {
    CString strSummary(std::to_string(result.nPeople).c_str());
    strSummary += AfxResourceText(" 件を取り込みました。");
    // "0 件の項目は変更されています" would make the user look for changes that are not there.
    if (!result.changes.empty()) {
        strSummary += std::to_string(result.changes.size()).c_str();
        strSummary += AfxResourceText(" 件の項目は変更されています。");
    }
    const CString strDamage = ImportChangeText::JapaneseDamage(result);
    if (!strDamage.IsEmpty()) {
        strSummary += "\r\n";
        strSummary += strDamage;
    }
    return strSummary;
}

CString Details(const PeopleImport::Result& result) {
    CString strDetails;
    if (result.changes.empty()) {
        return strDetails;
    }
    for (size_t i = 0; i < result.changes.size(); ++i) {
        if (i > 0) {
            strDetails += "\r\n";
        }
        strDetails += ImportChangeText::Japanese(result.changes[i]);
    }
    // The damage is in the summary already; here it tells where the changes end.
    const CString strDamage = ImportChangeText::JapaneseDamage(result);
    if (!strDamage.IsEmpty()) {
        strDetails += "\r\n";
        strDetails += strDamage;
    }
    return strDetails;
}

}  // namespace ImportReport
