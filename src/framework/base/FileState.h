#pragma once
// Which file a path names and how it stood: enough to tell that another program has written
// or replaced it since.
#include <sys/types.h>

#include <cstdint>
#include <optional>

#include "framework/base/CString.h"

struct FileState {
    dev_t dev = 0;
    ino_t ino = 0;
    std::int64_t nSize = 0;
    std::int64_t nModifiedNs = 0;  // the modification time in nanoseconds

    bool operator==(const FileState&) const = default;

    // Nothing when the path cannot be examined (a missing file, say).
    static std::optional<FileState> OfPath(const CString& strPath);
    static std::optional<FileState> OfOpenFile(int fd);
};
