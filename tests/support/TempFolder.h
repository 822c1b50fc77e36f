#pragma once
#include <string>
#include <vector>

#include "framework/base/CString.h"

// A fresh folder for one test, removed with everything in it afterwards.
class TempFolder {
  public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const CString& GetPath() const noexcept { return m_strPath; }
    // The full path of a file in the folder.
    CString PathOf(const std::string& strName) const;
    // The names of the files in the folder, hidden ones included, sorted.
    std::vector<std::string> FileNames() const;

  private:
    CString m_strPath;
};
