#include "support/TempFolder.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <system_error>

TempFolder::TempFolder() {
    const char* pszBase = std::getenv("TMPDIR");
    std::string strTemplate = std::string(pszBase != nullptr ? pszBase : "/tmp") + "/zokel-XXXXXX";
    if (::mkdtemp(strTemplate.data()) == nullptr) {
        throw std::runtime_error("cannot create a folder from " + strTemplate);
    }
    // The folder's real path, so that it compares equal to what the program makes of it.
    m_strPath = CString(std::string_view(std::filesystem::canonical(strTemplate).string()));
}

TempFolder::~TempFolder() {
    std::error_code error;
    // A test may have write-protected the folder; open it up so that it can go.
    std::filesystem::permissions(m_strPath.GetString(), std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, error);
    std::filesystem::remove_all(m_strPath.GetString(), error);
}

CString TempFolder::PathOf(const std::string& strName) const {
    return m_strPath + "/" + strName.c_str();
}

std::vector<std::string> TempFolder::FileNames() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(m_strPath.GetString())) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}
