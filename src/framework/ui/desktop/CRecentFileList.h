#pragma once
#include <vector>

#include "framework/base/CString.h"
#include "framework/base/types.h"

class CCmdUI;
class CSettingsStore;

// The recently opened or saved files, most recent first, at most a fixed number. The File
// menu lists them in place of the first recent-file item; while the list is empty that item
// stays as it is, grayed.
class CRecentFileList {
  public:
    // nStart: the command of the first entry; strSection and strEntryFormat ("File%d") name the
    // entries in the settings; nMaxDisplayLength: the longest menu text for a path.
    CRecentFileList(UINT nStart, const CString& strSection, const CString& strEntryFormat,
                    int nSize, int nMaxDisplayLength);

    int GetSize() const noexcept { return m_nSize; }
    // The entry, empty when there is none at that place.
    CString operator[](int nIndex) const;
    // Puts the file at the front; a file already listed moves there, the last entry drops out
    // when the list is full.
    void Add(const CString& strPathName);
    void Remove(int nIndex);

    void ReadList(const CSettingsStore& settings);
    // Replaces the section by the entries there are, numbered from 1.
    void WriteList(CSettingsStore& settings) const;

    // The menu text of an entry without its number: the path, shortened to the display length
    // by leaving out folders in the middle; just the file name when even that is too long.
    CString GetDisplayName(int nIndex) const;
    // From the update handler of the first recent-file command: replaces that item and the
    // entries' items by "&1 name", "&2 name", ...; with no entries the item stays, grayed.
    void UpdateMenu(CCmdUI* pCmdUI) const;

  private:
    UINT m_nStart;
    CString m_strSection;
    CString m_strEntryFormat;
    int m_nSize;
    int m_nMaxDisplayLength;
    std::vector<CString> m_paths;
    // The text of the menu's own item, put back when the list becomes empty again.
    mutable CString m_strPlaceholder;
};
