#pragma once
#include <utility>
#include <vector>

#include "framework/base/CString.h"
#include "framework/base/types.h"

// The program's settings: an INI file "<application>.ini" in
// $XDG_CONFIG_HOME/<key>/<application>/ (~/.config when the variable is unset), with named
// sections of named values. A file that is missing or cannot be read gives no values, so every
// setting takes its default. Saving writes a complete new file and renames it over the old one.
class CSettingsStore {
  public:
    CSettingsStore(const CString& strRegistryKey, const CString& strAppName);

    // The folder holding the file, and the file.
    const CString& GetFolder() const noexcept { return m_strFolder; }
    CString GetFilePath() const;

    // Replaces the values in memory by the file's.
    void Load();
    // FALSE when the file could not be written; the old file is then left as it was.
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
    struct Section {
        CString strName;
        std::vector<std::pair<CString, CString>> entries;
    };

    const Section* FindSection(const CString& strSection) const;
    void Parse(const CString& strText);
    CString Text() const;

    CString m_strFolder;
    CString m_strFileName;
    std::vector<Section> m_sections;
};
