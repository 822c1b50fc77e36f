/*
 * Holds settings in memory as sections of name and value pairs, and exchanges them with an INI
 * file only in Load and Save. The getters and setters never touch the disk, so a change lasts
 * beyond the process only after Save. SettingsText converts between the file's text and the
 * sections, and its SameName decides which section and entry names match. Finding an oversized
 * file in Load sets a flag that makes Save refuse until another Load clears it.
 */
#include "framework/ui/desktop/CSettingsStore.h"

#include <unistd.h>

#include <sys/stat.h>
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <string>

#include "framework/base/CFile.h"
#include "framework/base/CFileException.h"
#include "framework/base/CSafeSaveFile.h"

namespace {

using SettingsText::SameName;

// The file's bytes in one pass; FALSE when there are more than the store takes.
bool ReadWhole(CFile& file, std::string& text) {
    text.reserve(static_cast<size_t>(std::min(file.GetLength(), CSettingsStore::kMaxFileBytes)));
    char buffer[64 * 1024];
    for (UINT nRead; (nRead = file.Read(buffer, sizeof(buffer))) > 0;) {
        // The limit is checked again for each block because the file can grow after its length was
        // taken.
        if (text.size() + nRead > CSettingsStore::kMaxFileBytes) {
            return false;
        }
        text.append(buffer, nRead);
    }
    return true;
}

CString ConfigHome() {
    const char* pszConfig = std::getenv("XDG_CONFIG_HOME");
    // Only an absolute path is accepted; a relative or empty value falls back to HOME.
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

// Creates each level from the top down, since mkdir makes only one: "/a/b/c" gives "/a", "/a/b",
// then "/a/b/c". The search starts at 1 to skip the root slash, and a level that already exists
// counts as success. New folders are open to their owner only.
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
    m_bFileTooBig = FALSE;
    CFile file;
    if (!file.Open(GetFilePath(), CFile::modeRead | CFile::shareDenyWrite)) {
        return;
    }
    try {
        std::string text;
        if (file.GetLength() > kMaxFileBytes || !ReadWhole(file, text)) {
            m_bFileTooBig = TRUE;
            return;
        }
        m_sections = SettingsText::Parse(text);
    } catch (const CFileException&) {
        m_sections.clear();
    }
}

BOOL CSettingsStore::Save() const {
    if (m_bFileTooBig || !MakeFolders(m_strFolder)) {
        return FALSE;
    }
    try {
        CSafeSaveFile file(GetFilePath());
        const std::string text = SettingsText::Write(m_sections);
        file.GetFile().Write(text.data(), static_cast<UINT>(text.size()));
        file.Commit();
        return TRUE;
    } catch (const CFileException&) {
        return FALSE;
    }
}

void CSettingsStore::RemoveAll() {
    // The order matters: rmdir removes only empty folders, so the file goes first, then its
    // folder, then the parent.
    m_sections.clear();
    unlink(GetFilePath().GetString());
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
                // An entry that is present but empty returns the empty string, not the default.
                return strValue;
            }
        }
    }
    return strDefault;
}

UINT CSettingsStore::GetInt(const CString& strSection, const CString& strEntry,
                            UINT nDefault) const {
    const CString strValue = GetString(strSection, strEntry);
    char* pszEnd = nullptr;
    // strtoul reports overflow only through errno and does not reset it on success, so an old
    // error must be cleared first.
    errno = 0;
    const unsigned long nValue = std::strtoul(strValue.GetString(), &pszEnd, 10);
    // The whole text must be a number that fits 32 bits: "12x" stops before the end and gives the
    // default. The empty string needs its own test because strtoul would return 0 for it without
    // an error.
    if (strValue.IsEmpty() || *pszEnd != '\0' || errno != 0 || nValue > 0xFFFFFFFFul) {
        return nDefault;
    }
    return static_cast<UINT>(nValue);
}

void CSettingsStore::SetString(const CString& strSection, const CString& strEntry,
                               const CString& strValue) {
    // A value with a line break is ignored, and any earlier value of the entry stays.
    if (!FitsOnOneLine(strValue)) {
        return;
    }
    // The cast lets this method share the const lookup; m_sections itself is not const here.
    auto* pSection = const_cast<Section*>(FindSection(strSection));
    if (pSection == nullptr) {
        m_sections.push_back({strSection, {}});
        pSection = &m_sections.back();
    }
    for (auto& [strName, strOld] : pSection->entries) {
        if (SameName(strName, strEntry)) {
            // Overwriting in place keeps the entry's position and avoids a second entry of the
            // same name, which GetString would never reach.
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

void CSettingsStore::RemoveSection(const CString& strSection) {
    // Removes every section that matches, whereas FindSection stops at the first.
    std::erase_if(m_sections,
                  [&](const Section& section) { return SameName(section.strName, strSection); });
}
