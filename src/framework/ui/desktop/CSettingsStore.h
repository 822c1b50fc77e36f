#pragma once
#include <vector>

#include "framework/base/CString.h"
#include "framework/base/types.h"
#include "framework/ui/desktop/SettingsText.h"

// The program's settings: an INI file "<application>.ini" in
// $XDG_CONFIG_HOME/<key>/<application>/ (~/.config when the variable is unset), with named
// sections of named values. A file that is missing or cannot be read gives no values, so every
// setting takes its default; so does a file bigger than any this program writes, which is then
// left as it is. Saving writes a complete new file and renames it over the old one.
class CSettingsStore {
  public:
    // Four recent paths and a page count take a few kilobytes; anything near this is not ours.
    static constexpr ULONGLONG kMaxFileBytes = 1024 * 1024;

    CSettingsStore(const CString& strRegistryKey, const CString& strAppName);

    // The folder holding the file, and the file.
    const CString& GetFolder() const noexcept { return m_strFolder; }
    CString GetFilePath() const;

    // Replaces the values in memory by the file's.
    void Load();
    // FALSE when the file could not be written, or was too big to be read; the old file is
    // then left as it was.
    BOOL Save() const;
    // Deletes the file and the folder, then the key's folder when nothing else is left in it.
    void RemoveAll();

    CString GetString(const CString& strSection, const CString& strEntry,
                      const CString& strDefault = CString()) const;
    // Values that are not a number give the default.
    UINT GetInt(const CString& strSection, const CString& strEntry, UINT nDefault) const;
    void SetString(const CString& strSection, const CString& strEntry, const CString& strValue);
    void SetInt(const CString& strSection, const CString& strEntry, UINT nValue);
    void RemoveSection(const CString& strSection);

  private:
    using Section = SettingsText::Section;

    const Section* FindSection(const CString& strSection) const;

    CString m_strFolder;
    CString m_strFileName;
    std::vector<Section> m_sections;
    BOOL m_bFileTooBig = FALSE;
};
