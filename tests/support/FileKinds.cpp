/*
 * Makes real nodes of many kinds in a test's folder and describes what a path leads to. The makers
 * share one signature, so the table in FileKinds() can hold each as a function pointer next to its
 * name. A maker gives back a MadeNode: either the paths to use or, where this user may not make
 * such a node, only a reason to skip. DescribeNode turns the state of a path into one text, to be
 * taken before and after an operation and compared.
 */
#include "support/FileKinds.h"

#include <limits.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

namespace {

// The user "nobody": neither this one nor root.
constexpr uid_t kOtherUser = 65534;

// Gives the path as its own resolved path, for nodes where no link is to be followed on the way.
MadeNode Made(const CString& strPath) {
    return {strPath, strPath, {}, {}};
}

// The paths stay empty, so a caller has to look at strSkip before it uses them.
MadeNode NotMade(const char* pszWhy) {
    MadeNode node;
    node.strSkip = pszWhy;
    return node;
}

MadeNode RegularFile(const TempFolder& folder, const Bytes& bytes) {
    const CString strPath = folder.PathOf("book.sc1");
    WriteFileBytes(strPath, bytes);
    return Made(strPath);
}

MadeNode LinkToRegularFile(const TempFolder& folder, const Bytes& bytes) {
    WriteFileBytes(folder.PathOf("real.sc1"), bytes);
    const CString strLink = folder.PathOf("link.sc1");
    ::symlink("real.sc1", strLink.GetString());
    // The link's text is relative and so is looked up from the link's own folder; the resolved
    // path is given in full, as a message would name it.
    return {strLink, folder.PathOf("real.sc1"), {}, {}};
}

MadeNode OtherUsersLinkInStickyFolder(const TempFolder& folder, const Bytes& bytes) {
    if (::geteuid() != 0) {
        return NotMade("only the superuser can give a link to another user");
    }
    WriteFileBytes(folder.PathOf("real.sc1"), bytes);
    // The umask may take bits away from mkdir's mode, so chmod sets them afterwards: 01777 is full
    // access for everyone plus the sticky bit.
    const CString strShared = folder.PathOf("shared");
    ::mkdir(strShared.GetString(), 0777);
    ::chmod(strShared.GetString(), 01777);
    // The link lies one folder below the real file, hence the "../" in its text. lchown then
    // changes the owner of the link itself; chown would follow it and give away real.sc1 instead.
    const CString strLink = strShared + "/link.sc1";
    ::symlink("../real.sc1", strLink.GetString());
    ::lchown(strLink.GetString(), kOtherUser, kOtherUser);
    // Unlike in LinkToRegularFile, the resolved path is the link itself: it belongs to another
    // user, so it does not count as one of the program's own.
    return Made(strLink);
}

MadeNode Fifo(const TempFolder& folder, const Bytes&) {
    MadeNode node = Made(folder.PathOf("fifo.sc1"));
    ::mkfifo(node.strPath.GetString(), 0666);
    // Set so that a test can start a watchdog on it: opening a FIFO can block until the other end
    // is opened too.
    node.strFifo = node.strPath.ToStdString();
    return node;
}

MadeNode LinkToFifo(const TempFolder& folder, const Bytes& bytes) {
    MadeNode fifo = Fifo(folder, bytes);
    const CString strLink = folder.PathOf("to-fifo.sc1");
    ::symlink("fifo.sc1", strLink.GetString());
    // The FIFO's own path is passed on, not the link's, so a watchdog still reaches it if the link
    // is replaced.
    return {strLink, fifo.strPath, fifo.strFifo, {}};
}

MadeNode CharacterDevice(const TempFolder& folder, const Bytes&) {
    if (::geteuid() != 0) {
        return NotMade("only the superuser can make a device node");
    }
    const CString strPath = folder.PathOf("null.sc1");
    ::mknod(strPath.GetString(), S_IFCHR | 0666, ::makedev(1, 3));
    return Made(strPath);
}

MadeNode Socket(const TempFolder& folder, const Bytes&) {
    const CString strPath = folder.PathOf("socket.sc1");
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    // The address starts out zeroed and its last byte is never copied to, so the path in it stays
    // terminated.
    std::strncpy(address.sun_path, strPath.GetString(), sizeof(address.sun_path) - 1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address));
    ::close(fd);  // the node stays
    return Made(strPath);
}

MadeNode Folder(const TempFolder& folder, const Bytes&) {
    const CString strPath = folder.PathOf("folder.sc1");
    ::mkdir(strPath.GetString(), 0755);
    return Made(strPath);
}

MadeNode LongestName(const TempFolder& folder, const Bytes& bytes) {
    // NAME_MAX is 255 on Linux: 251 letters and the four bytes of ".sc1" fill it exactly.
    const CString strPath = folder.PathOf(std::string(NAME_MAX - 4, 'n') + ".sc1");
    WriteFileBytes(strPath, bytes);
    return Made(strPath);
}

// Folders of the longest names, as deep as a path allows, then a short file name.
MadeNode NearPathMax(const TempFolder& folder, const Bytes& bytes) {
    const std::string strName = "book.sc1";
    std::string strPath = folder.GetPath().ToStdString();
    // PATH_MAX counts the terminating null, so with 4096 the folders may take 4096 - 1 - 8 - 1 =
    // 4086 bytes. The slash and "book.sc1" then bring the path to 4095.
    const size_t nLongest = PATH_MAX - 1 - strName.size() - 1;
    while (strPath.size() < nLongest) {
        // One byte goes to the slash. From a folder path of 20 bytes, fifteen rounds add 256 each
        // and reach 3860; the last has room for a name of 225 and ends at 4086.
        const size_t nRoom = nLongest - strPath.size() - 1;
        // Just one byte is left, which would hold a slash but no name after it; the path stays one
        // byte shorter.
        if (nRoom == 0) {
            break;
        }
        strPath += "/" + std::string(std::min<size_t>(nRoom, NAME_MAX), 'd');
        ::mkdir(strPath.c_str(), 0755);
    }
    const CString strFile(std::string_view(strPath + "/" + strName));
    WriteFileBytes(strFile, bytes);
    return Made(strFile);
}

std::string TypeOf(const struct stat& st) {
    switch (st.st_mode & S_IFMT) {
        case S_IFREG:
            return "file";
        case S_IFDIR:
            return "folder";
        case S_IFIFO:
            return "fifo";
        case S_IFSOCK:
            return "socket";
        case S_IFCHR:
            // The device number is part of the text, so a different device at the same path does
            // not compare equal.
            return "character device " + std::to_string(st.st_rdev);
        case S_IFLNK:
            return "link";
        default:
            return "other";
    }
}

}  // namespace

// The table is built on the first call and kept; nothing is made on disk until a caller runs an
// entry's make.
const std::vector<FileKind>& FileKinds() {
    static const std::vector<FileKind> kinds = {
        {"a regular file", true, RegularFile},
        {"a link to a regular file", true, LinkToRegularFile},
        {"another user's link in a sticky folder everyone may write", false,
         OtherUsersLinkInStickyFolder},
        {"a FIFO", false, Fifo},
        {"a link to a FIFO", false, LinkToFifo},
        {"a character device", false, CharacterDevice},
        {"a socket", false, Socket},
        {"a folder", false, Folder},
        {"a 255-byte name", true, LongestName},
        {"a path near PATH_MAX", true, NearPathMax},
    };
    return kinds;
}

// lstat looks at a link itself, and the function then calls itself for the target, so every link
// on the way adds its own identity and text. A link to a missing target ends in "nothing". The
// inode number shows a replaced file even when the new one holds the same bytes.
std::string DescribeNode(const CString& strPath) {
    struct stat st;
    if (::lstat(strPath.GetString(), &st) != 0) {
        return "nothing";
    }
    // Numbers are printed in decimal, the permission bits too: 0644 appears as 420.
    std::string strWhat = TypeOf(st) + " #" + std::to_string(st.st_ino) + " " +
                          std::to_string(st.st_uid) + ":" + std::to_string(st.st_gid) + " " +
                          std::to_string(st.st_mode & 07777);
    if (S_ISLNK(st.st_mode)) {
        const std::filesystem::path target = std::filesystem::read_symlink(strPath.GetString());
        // A relative target counts from the link's folder, not from the working directory:
        // "real.sc1" in /t/link.sc1 means /t/real.sc1.
        const std::filesystem::path full =
            target.is_absolute()
                ? target
                : std::filesystem::path(strPath.GetString()).parent_path() / target;
        strWhat += " to " + target.string() + ": " +
                   DescribeNode(CString(std::string_view(full.string())));
    } else if (S_ISREG(st.st_mode)) {
        const Bytes bytes = ReadFileBytes(strPath);
        strWhat += " holding " + std::string(bytes.begin(), bytes.end());
    } else if (S_ISDIR(st.st_mode)) {
        for (const auto& entry : std::filesystem::directory_iterator(strPath.GetString())) {
            strWhat += " " + entry.path().filename().string();
        }
    }
    return strWhat;
}
