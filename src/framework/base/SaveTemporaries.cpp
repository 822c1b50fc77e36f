#include "framework/base/SaveTemporaries.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ctime>
#include <memory>
#include <random>
#include <string_view>

#include "framework/base/CFile.h"
#include "framework/base/FileSystem.h"

namespace {

constexpr size_t kSuffixLength = 6;
constexpr std::string_view kSuffixChars =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::string_view kTempExtension = ".tmp";
// The two dots around the target's name.
constexpr size_t kAddedBytes = 2 + kSuffixLength + kTempExtension.size();
// How long a save may take between making its file and locking it, or closing and renaming it.
constexpr time_t kFreshSeconds = 60;

size_t NameLimit(int nFolder) {
    const long nLimit = ::fpathconf(nFolder, _PC_NAME_MAX);
    return nLimit > static_cast<long>(kAddedBytes) ? static_cast<size_t>(nLimit) : NAME_MAX;
}

CString Prefix(int nFolder, const CString& strTargetName) {
    const size_t nRoom = NameLimit(nFolder) - kAddedBytes;
    const std::string_view name = strTargetName.View();
    return "." + CString(name.substr(0, nRoom)) + ".";
}

// Whether the name is one that a save of the target gives its temporary file.
bool IsTemporaryName(std::string_view name, std::string_view prefix) {
    if (name.size() != prefix.size() + kSuffixLength + kTempExtension.size() ||
        !name.starts_with(prefix) || !name.ends_with(kTempExtension)) {
        return false;
    }
    const std::string_view suffix = name.substr(prefix.size(), kSuffixLength);
    return suffix.find_first_not_of(kSuffixChars) == std::string_view::npos;
}

CString RandomSuffix() {
    static std::mt19937 generator{std::random_device{}()};
    std::uniform_int_distribution<size_t> pick(0, kSuffixChars.size() - 1);
    CString strSuffix;
    for (size_t i = 0; i < kSuffixLength; ++i) {
        strSuffix += kSuffixChars[pick(generator)];
    }
    return strSuffix;
}

struct CloseFolderList {
    void operator()(DIR* pDir) const noexcept { ::closedir(pDir); }
};

bool IsFresh(const struct stat& st) {
    return std::time(nullptr) - st.st_mtim.tv_sec < kFreshSeconds;
}

// Removes the leftover if it is one: this user's regular file, locked by nobody, and still the
// file under that name when it goes.
void RemoveIfAbandoned(int nFolder, const CString& strName, const CString& strPath,
                       bool bOthersMaySave) {
    FileSystem& fs = FileSystem::Current();
    CFile leftover;
    if (!leftover.OpenIn(nFolder, strName, strPath,
                         CFile::modeRead | CFile::shareExclusive | CFile::modeNoFollow)) {
        return;
    }
    struct stat held;
    struct stat named;
    if (fs.Fstat(leftover.GetHandle(), &held) != 0 || held.st_uid != ::geteuid() ||
        (bOthersMaySave && IsFresh(held)) ||
        fs.StatAt(nFolder, strName.GetString(), &named, AT_SYMLINK_NOFOLLOW) != 0 ||
        named.st_dev != held.st_dev || named.st_ino != held.st_ino) {
        return;
    }
    fs.UnlinkAt(nFolder, strName.GetString());
}

}  // namespace

namespace SaveTemporaries {

CString NewName(int nFolder, const CString& strTargetName) {
    return Prefix(nFolder, strTargetName) + RandomSuffix() + CString(kTempExtension);
}

void RemoveAbandoned(int nFolder, const CString& strFolderPath, const CString& strTargetName,
                     bool bOthersMaySave) noexcept {
    try {
        const CString strPrefix = Prefix(nFolder, strTargetName);
        const int nList = FileSystem::Current().OpenAt(nFolder, ".", O_RDONLY | O_DIRECTORY, 0);
        if (nList < 0) {
            return;
        }
        const std::unique_ptr<DIR, CloseFolderList> pDir(::fdopendir(nList));
        if (pDir == nullptr) {
            FileSystem::Current().Close(nList);
            return;
        }
        while (const dirent* pEntry = ::readdir(pDir.get())) {
            const std::string_view name(pEntry->d_name);
            if (IsTemporaryName(name, strPrefix.View())) {
                const CString strName(name);
                RemoveIfAbandoned(nFolder, strName, strFolderPath + "/" + strName, bOthersMaySave);
            }
        }
    } catch (...) {
        // A leftover stays until a later save; this one goes on.
    }
}

}  // namespace SaveTemporaries
