/*
 * Takes a snapshot of a file's identity, size and modification time, by path or by open
 * descriptor, through the file calls in force. Both ways end in the same conversion, so snapshots
 * taken either way can be compared.
 */
#include "framework/base/FileState.h"

#include <sys/stat.h>

#include "framework/base/FileSystem.h"

namespace {

FileState FromStat(const struct stat& st) {
    constexpr std::int64_t kNsPerSecond = 1000 * 1000 * 1000;
    // The seconds are widened before the multiplication: 2 s and 5 ns give 2000000005.
    return FileState{
        st.st_dev, st.st_ino, static_cast<std::int64_t>(st.st_size),
        static_cast<std::int64_t>(st.st_mtim.tv_sec) * kNsPerSecond + st.st_mtim.tv_nsec};
}

}  // namespace

std::optional<FileState> FileState::OfPath(const CString& strPath) {
    struct stat st;
    if (FileSystem::Current().Stat(strPath.GetString(), &st) != 0) {
        return std::nullopt;
    }
    return FromStat(st);
}

std::optional<FileState> FileState::OfOpenFile(int fd) {
    struct stat st;
    if (FileSystem::Current().Fstat(fd, &st) != 0) {
        return std::nullopt;
    }
    return FromStat(st);
}
