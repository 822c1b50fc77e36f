#pragma once
// A real file system with no room left: a small tmpfs mounted in a fresh folder and filled up.
// Mounting needs root; elsewhere IsReady() is false and the test skips itself.
#include <string>

#include "support/TempFolder.h"

class FullDisk {
  public:
    FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk();  // unmounts; the folder then goes with its TempFolder

    bool IsReady() const noexcept { return m_bMounted; }
    // Why it is not ready.
    const std::string& GetProblem() const noexcept { return m_strProblem; }
    // A path on the full file system.
    std::string PathOf(const std::string& strName) const {
        return m_folder.PathOf(strName).ToStdString();
    }

  private:
    TempFolder m_folder;
    bool m_bMounted = false;
    std::string m_strProblem;
};
