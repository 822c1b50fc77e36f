/*
 * Finds out whether a file-name pattern is already listed for another MIME type. The user's data
 * folder is searched before the system ones, and the search ends at the first claim found. Nothing
 * is kept between calls: the environment and the globs2 files are read anew each time.
 */
#include "framework/ui/desktop/MimeGlobs.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace MimeGlobs {

namespace {

std::string Lowercase(std::string text) {
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // bytes above 0x7F have where char is signed.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    return text;
}

// Relative entries are ignored, as the desktop ignores them.
std::vector<std::string> SystemDataFolders() {
    const char* pszDirs = std::getenv("XDG_DATA_DIRS");
    std::string dirs =
        pszDirs != nullptr && *pszDirs != '\0' ? pszDirs : "/usr/local/share:/usr/share";
    std::vector<std::string> folders;
    std::istringstream stream(dirs);
    std::string folder;
    while (std::getline(stream, folder, ':')) {
        if (!folder.empty() && folder.front() == '/') {
            folders.push_back(folder);
        }
    }
    return folders;
}

// Lines read "weight:type:glob" with optional further fields; "#" starts a comment.
BOOL FileClaims(const std::string& path, const std::string& glob, const std::string& ownType) {
    // A file that cannot be opened yields no lines and so counts as no claim.
    std::ifstream file(path);
    std::string line;
    while (std::getline(file, line)) {
        if (line.empty() || line.front() == '#') {
            continue;
        }
        std::istringstream fields(line);
        std::string weight;
        std::string type;
        std::string pattern;
        // A line with fewer than three fields is skipped. Only the pattern is lowercased here, so
        // glob must arrive in lower case: "50:text/x-a:*.SC1" claims "*.sc1" unless ownType is
        // "text/x-a". Types compare with letter case.
        if (std::getline(fields, weight, ':') && std::getline(fields, type, ':') &&
            std::getline(fields, pattern, ':') && type != ownType && Lowercase(pattern) == glob) {
            return TRUE;
        }
    }
    return FALSE;
}

}  // namespace

CString UserDataFolder() {
    const char* pszDataHome = std::getenv("XDG_DATA_HOME");
    if (pszDataHome != nullptr && pszDataHome[0] == '/') {
        return pszDataHome;
    }
    const char* pszHome = std::getenv("HOME");
    return CString(pszHome != nullptr ? pszHome : "") + "/.local/share";
}

BOOL IsClaimedByOtherType(const CString& strGlob, const CString& strOwnType) {
    std::vector<std::string> folders = {UserDataFolder().ToStdString()};
    const std::vector<std::string> systemFolders = SystemDataFolders();
    folders.insert(folders.end(), systemFolders.begin(), systemFolders.end());
    const std::string glob = Lowercase(strGlob.ToStdString());
    return std::any_of(folders.begin(), folders.end(), [&](const std::string& folder) {
        return FileClaims(folder + "/mime/globs2", glob, strOwnType.ToStdString());
    });
}

}  // namespace MimeGlobs
