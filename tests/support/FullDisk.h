#pragma once
// A real file system with no room left: a small tmpfs mounted in a fresh folder and filled up.
// Mounting needs root; elsewhere IsReady() is false and the test skips itself.
#include <string>

class FullDisk {
  public:
    FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk();  // unmounts and removes the folder

    bool IsReady() const noexcept { return m_bMounted; }
    // Why it is not ready.
    const std::string& GetProblem() const noexcept { return m_strProblem; }
    // A path on the full file system.
    std::string PathOf(const std::string& strName) const { return m_strFolder + "/" + strName; }

  private:
    std::string m_strFolder;
    bool m_bMounted = false;
    std::string m_strProblem;
};
