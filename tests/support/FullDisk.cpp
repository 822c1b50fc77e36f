/*
 * Mounts a tmpfs over a fresh folder and writes one file until nothing more fits. When the mount
 * fails, the constructor keeps the reason and returns before the filling, which would otherwise go
 * to the disk beneath.
 */
#include "support/FullDisk.h"

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

FullDisk::FullDisk() {
    if (::mount("tmpfs", m_folder.GetPath().GetString(), "tmpfs", MS_NOSUID | MS_NODEV,
                "size=64k") != 0) {
        m_strProblem = std::string("cannot mount a tmpfs: ") + std::strerror(errno);
        return;
    }
    m_bMounted = true;
    // Fill every block: from here on a write fails with ENOSPC, though new names still fit.
    const int fd = ::open(PathOf(".filler").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const std::vector<char> block(4096, 'x');
    while (fd >= 0 && ::write(fd, block.data(), block.size()) > 0) {
    }
    // Single bytes use up any rest too small for a whole block.
    while (fd >= 0 && ::write(fd, block.data(), 1) > 0) {
    }
    if (fd >= 0) {
        ::close(fd);
    }
}

FullDisk::~FullDisk() {
    // This runs before m_folder is destroyed, so the folder is no longer a mount point when its
    // turn comes.
    if (m_bMounted) {
        ::umount2(m_folder.GetPath().GetString(), MNT_DETACH);
    }
}
