/*
 * Finds the first edit holding text that cannot be saved and reports it through the message that
 * outside callers use too.
 */
#include "framework/ui/windows/SavableText.h"

#include "framework/base/StringTable.h"
#include "framework/ui/windows/AfxMessageBox.h"
#include "framework/ui/windows/CEdit.h"

BOOL AfxCheckSavable(std::initializer_list<CEdit*> edits) {
    for (CEdit* pEdit : edits) {
        const std::string strUnsavable = pEdit->GetUnsavableText();
        // Stops at the first such edit, so one refusal shows one message; an empty list passes.
        if (!strUnsavable.empty()) {
            AfxReportUnsavable(strUnsavable);
            pEdit->SetFocus();
            return FALSE;
        }
    }
    return TRUE;
}

void AfxReportUnsavable(const std::string& strUnsavable) {
    AfxMessageBox(AfxLoadString(AFX_IDP_UNSAVABLE_TEXT), MB_OK | MB_ICONEXCLAMATION, 0,
                  strUnsavable);
}
