/*
 * Keeps a bounded list of paths, newest at index 0, and mirrors it into the settings and a menu.
 * ReadList and WriteList convert between the list and numbered entries, where index 0 is entry 1.
 * UpdateMenu rebuilds the menu items from the list on each call, giving index n the command
 * m_nStart + n and the text from GetDisplayName.
 */
#include "framework/ui/desktop/CRecentFileList.h"

#include <algorithm>

#include "framework/base/CodePage.h"
#include "framework/base/PathName.h"
#include "framework/ui/commands/CCmdUI.h"
#include "framework/ui/desktop/CSettingsStore.h"
#include "framework/ui/windows/CMenu.h"

namespace {

constexpr char kLeftOut[] = "/...";

}  // namespace

CRecentFileList::CRecentFileList(UINT nStart, const CString& strSection,
                                 const CString& strEntryFormat, int nSize, int nMaxDisplayLength)
    : m_nStart(nStart),
      m_strSection(strSection),
      m_strEntryFormat(strEntryFormat),
      m_nSize(nSize),
      m_nMaxDisplayLength(nMaxDisplayLength) {}

CString CRecentFileList::operator[](int nIndex) const {
    return nIndex >= 0 && nIndex < static_cast<int>(m_paths.size()) ? m_paths[nIndex] : CString();
}

void CRecentFileList::Add(const CString& strPathName) {
    if (strPathName.IsEmpty()) {
        return;
    }
    // Removing the old entry before inserting keeps a full list intact: re-adding the third of
    // four files leaves three, then four again, and nothing drops off the end.
    std::erase_if(m_paths, [&](const CString& strListed) {
        return strListed == strPathName || PathName::IsSameFile(strListed, strPathName);
    });
    m_paths.insert(m_paths.begin(), strPathName);
    if (static_cast<int>(m_paths.size()) > m_nSize) {
        m_paths.resize(static_cast<size_t>(m_nSize));
    }
}

void CRecentFileList::Remove(int nIndex) {
    if (nIndex >= 0 && nIndex < static_cast<int>(m_paths.size())) {
        m_paths.erase(m_paths.begin() + nIndex);
    }
}

void CRecentFileList::ReadList(const CSettingsStore& settings) {
    m_paths.clear();
    for (int nEntry = 1; nEntry <= m_nSize; ++nEntry) {
        CString strEntry;
        strEntry.Format(m_strEntryFormat.GetString(), nEntry);
        const CString strPath = settings.GetString(m_strSection, strEntry);
        // Missing entries are skipped and the gap closes: with only entries 1 and 3 stored, they
        // become indexes 0 and 1.
        if (!strPath.IsEmpty()) {
            m_paths.push_back(strPath);
        }
    }
}

void CRecentFileList::WriteList(CSettingsStore& settings) const {
    // Clearing the section first gets rid of higher-numbered entries left from a longer list,
    // which ReadList would otherwise bring back.
    settings.RemoveSection(m_strSection);
    int nEntry = 0;
    for (const CString& strPath : m_paths) {
        CString strEntry;
        strEntry.Format(m_strEntryFormat.GetString(), ++nEntry);
        settings.SetString(m_strSection, strEntry, strPath);
    }
}

CString CRecentFileList::GetDisplayName(int nIndex) const {
    const CString strText = CodePage::PathToText((*this)[nIndex]);
    if (strText.GetLength() <= m_nMaxDisplayLength) {
        return strText;
    }
    // The longest tail of whole folders that fits after the root and the left-out mark.
    const int nRoom = m_nMaxDisplayLength - static_cast<int>(sizeof(kLeftOut) - 1);
    const int nNameStart = strText.ReverseFind('/') + 1;
    CString strTail;
    // The search starts past the root slash and tries the longest tail first; the slash before the
    // file name is the last candidate. With a limit of 20, nRoom is 16: "/home/user/docs/plan.txt"
    // has 24 characters, the tail from index 5 has 19 and is too long, the one from index 10 has
    // 14, giving "/.../docs/plan.txt".
    for (int nSlash = 0; (nSlash = strText.Find('/', nSlash + 1)) >= 0 && nSlash < nNameStart;) {
        if (strText.GetLength() - nSlash <= nRoom) {
            strTail = strText.Mid(nSlash);
            break;
        }
    }
    return strTail.IsEmpty() ? strText.Mid(nNameStart) : kLeftOut + strTail;
}

void CRecentFileList::UpdateMenu(CCmdUI* pCmdUI) const {
    CMenu* pMenu = pCmdUI->m_pMenu;
    if (pMenu == nullptr) {
        pCmdUI->Enable(!m_paths.empty());
        return;
    }
    // Must be read before the removal below, which takes this item out of the menu. It is kept
    // from the first call, since later the item at this place may show a file name.
    if (m_strPlaceholder.IsEmpty()) {
        m_strPlaceholder = pMenu->GetMenuString(pCmdUI->m_nIndex, MF_BYPOSITION);
    }
    // Runs over the full capacity, not the current count, because the menu may still hold items
    // from when the list was longer.
    for (int nEntry = 0; nEntry < m_nSize; ++nEntry) {
        pMenu->RemoveMenu(m_nStart + static_cast<UINT>(nEntry), MF_BYCOMMAND);
    }
    UINT nPosition = pCmdUI->m_nIndex;
    if (m_paths.empty()) {
        pMenu->InsertMenu(nPosition, MF_BYPOSITION | MF_STRING, m_nStart, m_strPlaceholder);
    }
    for (int nEntry = 0; nEntry < static_cast<int>(m_paths.size()); ++nEntry) {
        CString strName = GetDisplayName(nEntry);
        strName.Replace("&", "&&");  // a file name's "&" is no mnemonic
        CString strItem;
        strItem.Format("&%d %s", nEntry + 1, strName.GetString());
        pMenu->InsertMenu(nPosition++, MF_BYPOSITION | MF_STRING,
                          m_nStart + static_cast<UINT>(nEntry), strItem);
    }
    // The frame goes on after the last item handled here.
    pCmdUI->m_nIndex = m_paths.empty() ? nPosition : nPosition - 1;
    pCmdUI->Enable(!m_paths.empty());
}
