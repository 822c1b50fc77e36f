#include "framework/ui/desktop/ShellRegistration.h"

#include <errno.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "framework/base/CFile.h"
#include "framework/base/CFileException.h"
#include "framework/base/CSafeSaveFile.h"
#include "framework/base/CodePage.h"
#include "framework/base/FileSystem.h"
#include "framework/base/PathName.h"
#include "framework/ui/desktop/DesktopEntryText.h"
#include "framework/ui/desktop/MimeGlobs.h"
#include "framework/ui/desktop/PngEncoder.h"
#include "framework/ui/resources/Resources.h"

extern char** environ;

namespace {

CString Lowercase(const CString& strText) {
    std::string text = strText.ToStdString();
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    return CString(std::string_view(text));
}

// The names every file is derived from.
struct DesktopNames {
    explicit DesktopNames(const ShellRegistrationInfo& info)
        : strDataFolder(MimeGlobs::UserDataFolder()), strBaseName(Lowercase(info.strAppName)) {
        CString strSubtype = Lowercase(info.strFileTypeId);
        strSubtype.Replace(".", "-");
        strMimeType = "application/x-" + strSubtype;
        strMimeIconName = "application-x-" + strSubtype;
    }

    CString MimePackage() const { return strDataFolder + "/mime/packages/" + strBaseName + ".xml"; }
    CString DesktopEntry() const {
        return strDataFolder + "/applications/" + strBaseName + ".desktop";
    }
    CString Icon(int nSize, const char* pszContext, const CString& strName) const {
        CString strSize;
        strSize.Format("%dx%d", nSize, nSize);
        return strDataFolder + "/icons/hicolor/" + strSize + "/" + pszContext + "/" + strName +
               ".png";
    }

    CString strDataFolder;
    CString strBaseName;
    CString strMimeType;
    CString strMimeIconName;
};

// The sizes desktops show icons at, largest first: launchers and file managers take the
// nearest, and one they must enlarge looks blurred.
constexpr int kIconSizes[] = {256, 128, 64, 48, 32, 16};

// A picture file to write: where it goes, the icon image it shows and how many times larger.
struct IconFile {
    CString strPath;
    const BitmapResource* pImage;
    int nScale;
};

// The icon's largest square image that fits a whole number of times into the size; null when
// none does.
const BitmapResource* ImageForSize(const IconResource& icon, int nSize) {
    const BitmapResource* pBest = nullptr;
    for (const BitmapResource& image : icon.images) {
        if (image.nWidth == image.nHeight && image.nWidth > 0 && nSize % image.nWidth == 0 &&
            (pBest == nullptr || image.nWidth > pBest->nWidth)) {
            pBest = &image;
        }
    }
    return pBest;
}

std::vector<IconFile> IconFiles(const ShellRegistrationInfo& info, const DesktopNames& names) {
    std::vector<IconFile> files;
    const auto add = [&](UINT nIconID, const char* pszContext, const CString& strName) {
        const IconResource* pIcon = AfxFindIcon(nIconID);
        for (int nSize : kIconSizes) {
            if (const BitmapResource* pImage =
                    pIcon != nullptr ? ImageForSize(*pIcon, nSize) : nullptr) {
                files.push_back(
                    {names.Icon(nSize, pszContext, strName), pImage, nSize / pImage->nWidth});
            }
        }
    };
    add(info.nDocumentIconID, "mimetypes", names.strMimeIconName);
    add(info.nAppIconID, "apps", names.strBaseName);
    return files;
}

CString MimePackageText(const ShellRegistrationInfo& info, const DesktopNames& names) {
    const CString strGlob = "*" + info.strExtension;
    CString strText =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n";
    strText += "  <mime-type type=\"" + names.strMimeType + "\">\n";
    strText += "    <comment>" + DesktopEntryText::EscapeXml(info.strFileTypeName) + "</comment>\n";
    strText += "    <icon name=\"" + names.strMimeIconName + "\"/>\n";
    // Another program's claim on the extension is left alone.
    if (!MimeGlobs::IsClaimedByOtherType(strGlob, names.strMimeType)) {
        strText += "    <glob pattern=\"" + DesktopEntryText::EscapeXml(strGlob) + "\"/>\n";
    }
    strText += "  </mime-type>\n</mime-info>\n";
    return strText;
}

// A desktop-entry line "Key=value" for a text in code page 932; none for an empty text.
CString TextLine(const char* pszKey, const CString& strText) {
    if (strText.IsEmpty()) {
        return CString();
    }
    return CString(pszKey) + "=" +
           DesktopEntryText::EscapeValue(CString(std::string_view(CodePage::ToUtf8(strText)))) +
           "\n";
}

CString DesktopEntryFileText(const ShellRegistrationInfo& info, const DesktopNames& names,
                             const CString& strIconPath) {
    const CString strProgram = DesktopEntryText::QuoteExecArgument(info.strExecutablePath);
    CString strText = "[Desktop Entry]\nType=Application\n";
    strText += TextLine("Name", info.strAppName);
    strText += TextLine("Name[ja]", info.strLocalAppName);
    strText += TextLine("Comment", info.strComment);
    strText += TextLine("Comment[ja]", info.strLocalComment);
    strText += "Exec=" + strProgram + " %f\n";
    if (!strIconPath.IsEmpty()) {
        strText += "Icon=" + DesktopEntryText::EscapeValue(strIconPath) + "\n";
    }
    strText += "Terminal=false\n";
    strText += TextLine("Categories", info.strCategories);
    strText += "MimeType=" + names.strMimeType + ";\n";
    strText += "Actions=print;\n\n[Desktop Action print]\nName=Print\n";
    strText += "Name[ja]=\xE5\x8D\xB0\xE5\x88\xB7\n";  // 印刷, in UTF-8 as the entry is
    strText += "Exec=" + strProgram + " -p %f\n";
    return strText;
}

// Creates the missing folders of the path like mkdir -p. An existing folder is fine, and a
// folder that cannot be made shows as the failed write that follows.
void MakeFolders(const CString& strFolder) {
    const std::string folder = strFolder.ToStdString();
    for (size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
        const std::string prefix = folder.substr(0, slash);
        ::mkdir(prefix.c_str(),
                0755);  // an existing folder is fine; a real failure shows in the write
        if (slash == std::string::npos) {
            return;
        }
    }
}

// Whether the file holds exactly these bytes already, as after every start but the first.
bool HoldsAlready(const CString& strPath, std::string_view bytes) {
    CFile file;
    if (!file.Open(strPath, CFile::modeRead | CFile::shareDenyNone)) {
        return false;
    }
    try {
        if (file.GetLength() != bytes.size()) {
            return false;
        }
        std::string held(bytes.size(), '\0');
        return file.Read(held.data(), static_cast<UINT>(held.size())) == held.size() &&
               held == bytes;
    } catch (const CFileException&) {
        return false;
    }
}

// Writes the file unless it holds the bytes already; bWritten is set when it was written.
BOOL WriteWholeFile(const CString& strPath, std::string_view bytes, bool& bWritten) {
    if (HoldsAlready(strPath, bytes)) {
        return TRUE;
    }
    bWritten = true;
    MakeFolders(PathName::Folder(strPath));
    try {
        CSafeSaveFile file(strPath);
        file.GetFile().Write(bytes.data(), static_cast<UINT>(bytes.size()));
        file.Commit();
        return TRUE;
    } catch (const CFileException&) {
        return FALSE;
    }
}

// Runs a cache tool with its argument vector, output discarded, failures ignored.
void RunTool(const char* pszTool, const CString& strFolder) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::string tool = pszTool;
    std::string folder = strFolder.ToStdString();
    char* argv[] = {tool.data(), folder.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, pszTool, &actions, nullptr, argv, environ) == 0) {
        int status = 0;
        while (::waitpid(pid, &status, 0) == -1 && errno == EINTR) {
        }
    }
    posix_spawn_file_actions_destroy(&actions);
}

void RefreshCaches(const ShellRegistrationInfo& info, const DesktopNames& names) {
    if (!info.bRefreshCaches) {
        return;
    }
    RunTool("update-mime-database", names.strDataFolder + "/mime");
    RunTool("update-desktop-database", names.strDataFolder + "/applications");
}

BOOL RemoveIfPresent(const CString& strPath) {
    return FileSystem::Current().Unlink(strPath.GetString()) == 0 || errno == ENOENT;
}

}  // namespace

BOOL RegisterShellFileTypes(const ShellRegistrationInfo& info) {
    const DesktopNames names(info);
    // A start that finds its registration in place writes nothing and refreshes nothing.
    bool bWritten = false;
    if (!WriteWholeFile(names.MimePackage(), MimePackageText(info, names).View(), bWritten)) {
        return FALSE;
    }
    CString strAppIconPath;
    for (const IconFile& icon : IconFiles(info, names)) {
        if (!WriteWholeFile(icon.strPath, PngEncoder::Encode(*icon.pImage, icon.nScale),
                            bWritten)) {
            return FALSE;
        }
        // The entry shows the program's icon at its first (largest) size.
        if (icon.strPath.Find("/apps/") >= 0 && strAppIconPath.IsEmpty()) {
            strAppIconPath = icon.strPath;
        }
    }
    if (!WriteWholeFile(names.DesktopEntry(),
                        DesktopEntryFileText(info, names, strAppIconPath).View(), bWritten)) {
        return FALSE;
    }
    if (bWritten) {
        RefreshCaches(info, names);
    }
    return TRUE;
}

BOOL UnregisterShellFileTypes(const ShellRegistrationInfo& info) {
    const DesktopNames names(info);
    BOOL bRemoved = RemoveIfPresent(names.DesktopEntry());
    for (const IconFile& icon : IconFiles(info, names)) {
        bRemoved = RemoveIfPresent(icon.strPath) && bRemoved;
    }
    bRemoved = RemoveIfPresent(names.MimePackage()) && bRemoved;
    RefreshCaches(info, names);
    return bRemoved;
}

CString GetExecutablePath() {
    std::string path(4096, '\0');
    const ssize_t nLength = ::readlink("/proc/self/exe", path.data(), path.size());
    if (nLength <= 0 || static_cast<size_t>(nLength) >= path.size()) {
        return CString();
    }
    return CString(std::string_view(path.data(), static_cast<size_t>(nLength)));
}
