#pragma once
#include <vector>

#include "app/CZokelApp.h"
#include "framework/base/CString.h"

// The program, with the paths it would add to the recently used files kept for the test.
class RecordingZokelApp : public CZokelApp {
  public:
    void AddToRecentFileList(const CString& strPathName) override {
        m_recentFiles.push_back(strPathName);
    }

    std::vector<CString> m_recentFiles;
};
