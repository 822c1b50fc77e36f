/*
 * Keeps settings in memory as ordered sections of name and value pairs, and reads or writes them
 * as one text file. Load fills the sections through Parse, the getters and setters work on memory
 * alone, and a changed value reaches the disk only when Save turns everything into text. Lookups
 * are linear and the first match wins. File exceptions end here, as an empty store after Load or
 * FALSE from Save.
 */
#include "framework/ui/CSettingsStore.h"

#include <strings.h>
#include <unistd.h>

#include <sys/stat.h>
#include <cerrno>
#include <cstdlib>
#include <string_view>

#include "framework/base/CFile.h"
#include "framework/base/CFileException.h"
#include "framework/ui/CSafeSaveFile.h"

namespace {

// Section and value names compare without letter case, as in the settings' original home.
bool SameName(const CString& a, const CString& b) {
    return strcasecmp(a.GetString(), b.GetString()) == 0;
}

CString ConfigHome() {
    const char* pszConfig = std::getenv("XDG_CONFIG_HOME");
    // Only an absolute path counts; an empty or relative one falls through to the home folder.
    if (pszConfig != nullptr && *pszConfig == '/') {
        return pszConfig;
    }
    const char* pszHome = std::getenv("HOME");
    return CString(pszHome != nullptr ? pszHome : "") + "/.config";
}

// A value holding a line break would end its line early and be read back wrong.
bool FitsOnOneLine(const CString& strValue) {
    return strValue.Find('\n') < 0 && strValue.Find('\r') < 0;
}

// Creates the folder and its missing parents from the top down: "/a/b/c" makes "/a", "/a/b" and
// then the whole path, once no further slash is found. The search starts at 1 to skip the root
// slash. A part that already exists is no failure.
bool MakeFolders(const CString& strFolder) {
    for (int nSlash = strFolder.Find('/', 1);; nSlash = strFolder.Find('/', nSlash + 1)) {
        const CString strPart = nSlash < 0 ? strFolder : strFolder.Left(nSlash);
        if (mkdir(strPart.GetString(), 0700) != 0 && errno != EEXIST) {
            return false;
        }
        if (nSlash < 0) {
            return true;
        }
    }
}

}  // namespace

CSettingsStore::CSettingsStore(const CString& strRegistryKey, const CString& strAppName)
    : m_strFolder(ConfigHome() + "/" + strRegistryKey + "/" + strAppName),
      m_strFileName(strAppName + ".ini") {}

CString CSettingsStore::GetFilePath() const {
    return m_strFolder + "/" + m_strFileName;
}

void CSettingsStore::Load() {
    m_sections.clear();
    CFile file;
    if (!file.Open(GetFilePath(), CFile::modeRead | CFile::shareDenyWrite)) {
        return;
    }
    try {
        CString strText;
        char buffer[4096];
        for (UINT nRead; (nRead = file.Read(buffer, sizeof(buffer))) > 0;) {
            strText += CString(buffer, static_cast<int>(nRead));
        }
        Parse(strText);
    } catch (const CFileException&) {
        m_sections.clear();
    }
}

void CSettingsStore::Parse(const CString& strText) {
    Section* pSection = nullptr;
    std::string_view rest = strText.View();
    while (!rest.empty()) {
        const size_t nEnd = rest.find('\n');
        std::string_view line = rest.substr(0, nEnd);
        // A last line without a line break needs its own case: npos + 1 wraps to 0, so rest would
        // never shrink and the loop would not end.
        rest = nEnd == std::string_view::npos ? std::string_view() : rest.substr(nEnd + 1);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
            m_sections.push_back({CString(line.substr(1, line.size() - 2)), {}});
            // Adding a section may move the others in memory, so the pointer is taken afresh after
            // each push_back.
            pSection = &m_sections.back();
        } else if (const size_t nEquals = line.find('=');
                   pSection != nullptr && nEquals != std::string_view::npos && nEquals > 0) {
            // The first equals sign splits the line, so "a=b=c" gives the entry "a" with the value
            // "b=c". Lines before the first section header, without an equals sign or with an
            // empty name are dropped, and the next Save does not write them back.
            pSection->entries.emplace_back(CString(line.substr(0, nEquals)),
                                           CString(line.substr(nEquals + 1)));
        }
    }
}

CString CSettingsStore::Text() const {
    CString strText;
    for (const Section& section : m_sections) {
        // A section without entries is not written, so it is gone after the next Load.
        if (section.entries.empty()) {
            continue;
        }
        strText += "[" + section.strName + "]\n";
        for (const auto& [strEntry, strValue] : section.entries) {
            strText += strEntry + "=" + strValue + "\n";
        }
    }
    return strText;
}

BOOL CSettingsStore::Save() const {
    if (!MakeFolders(m_strFolder)) {
        return FALSE;
    }
    try {
        // If anything throws before Commit, the destructor removes the temporary file and the old
        // settings stay in place.
        CSafeSaveFile file(GetFilePath());
        const CString strText = Text();
        file.GetFile().Write(strText.GetString(), static_cast<UINT>(strText.GetLength()));
        file.Commit();
        return TRUE;
    } catch (const CFileException&) {
        return FALSE;
    }
}

void CSettingsStore::RemoveAll() {
    m_sections.clear();
    unlink(GetFilePath().GetString());
    // rmdir removes only an empty folder, so other files kept there survive.
    rmdir(m_strFolder.GetString());
    const int nSlash = m_strFolder.ReverseFind('/');
    if (nSlash > 0) {
        rmdir(m_strFolder.Left(nSlash).GetString());  // fails, as wanted, while not empty
    }
}

const CSettingsStore::Section* CSettingsStore::FindSection(const CString& strSection) const {
    for (const Section& section : m_sections) {
        if (SameName(section.strName, strSection)) {
            return &section;
        }
    }
    return nullptr;
}

CString CSettingsStore::GetString(const CString& strSection, const CString& strEntry,
                                  const CString& strDefault) const {
    if (const Section* pSection = FindSection(strSection)) {
        for (const auto& [strName, strValue] : pSection->entries) {
            if (SameName(strName, strEntry)) {
                return strValue;
            }
        }
    }
    return strDefault;
}

// The whole text must be a decimal number that fits 32 bits: "12" is accepted, while "12x", an
// empty value and 4294967296 give the default. errno is cleared first because strtoul sets it on
// overflow but does not reset it on success.
UINT CSettingsStore::GetInt(const CString& strSection, const CString& strEntry,
                            UINT nDefault) const {
    const CString strValue = GetString(strSection, strEntry);
    char* pszEnd = nullptr;
    errno = 0;
    const unsigned long nValue = std::strtoul(strValue.GetString(), &pszEnd, 10);
    if (strValue.IsEmpty() || *pszEnd != '\0' || errno != 0 || nValue > 0xFFFFFFFFul) {
        return nDefault;
    }
    return static_cast<UINT>(nValue);
}

void CSettingsStore::SetString(const CString& strSection, const CString& strEntry,
                               const CString& strValue) {
    // A value that does not fit is ignored without notice, and the earlier one stays.
    if (!FitsOnOneLine(strValue)) {
        return;
    }
    // The cast only lets the const lookup be reused; this method is not const, so the section may
    // be changed.
    auto* pSection = const_cast<Section*>(FindSection(strSection));
    if (pSection == nullptr) {
        m_sections.push_back({strSection, {}});
        pSection = &m_sections.back();
    }
    for (auto& [strName, strOld] : pSection->entries) {
        if (SameName(strName, strEntry)) {
            strOld = strValue;
            return;
        }
    }
    pSection->entries.emplace_back(strEntry, strValue);
}

void CSettingsStore::SetInt(const CString& strSection, const CString& strEntry, UINT nValue) {
    CString strValue;
    strValue.Format("%u", nValue);
    SetString(strSection, strEntry, strValue);
}

// Erases every section of that name, so a repeated one from the file cannot take the place of the
// first.
void CSettingsStore::RemoveSection(const CString& strSection) {
    std::erase_if(m_sections,
                  [&](const Section& section) { return SameName(section.strName, strSection); });
}
