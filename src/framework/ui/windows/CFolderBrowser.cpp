/*
 * Converts a text path for the toolkit's folder chooser and converts the choice back, noting what
 * was lost.
 */
#include "framework/ui/windows/CFolderBrowser.h"

#include "framework/base/CodePage.h"
#include "framework/ui/toolkit.h"
#include "framework/ui/windows/CWnd.h"

CFolderBrowser::CFolderBrowser(const CString& strTitle, const CString& strInitialFolder,
                               CWnd* pOwner)
    : m_strTitle(strTitle),
      m_hwndOwner(pOwner != nullptr ? pOwner->GetSafeHwnd() : nullptr),
      m_strInitialFolder(strInitialFolder) {}

int CFolderBrowser::Browse() {
    CString strFolder = CodePage::TextToPath(m_strInitialFolder);
    // The chooser works on a local copy, so a cancel keeps the results of an earlier confirmed
    // call.
    if (!AfxGetToolkit().BrowseForFolder(m_strTitle, strFolder)) {
        return 0;
    }
    // The folder box holds text, as typed folders are.
    m_strPath = CodePage::FromUtf8(strFolder.View(), m_strUnsavable);
    return 1;
}
