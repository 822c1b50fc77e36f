#pragma once
#include <string>

#include "framework/base/CString.h"

class CWnd;

// Lets the user choose a folder through the toolkit's folder chooser.
class CFolderBrowser {
  public:
    // The owner may be null.
    CFolderBrowser(const CString& strTitle, const CString& strInitialFolder, CWnd* pOwner);
    virtual ~CFolderBrowser() = default;

    // 1 when the user confirmed a folder, whose path is then in GetPath (as text); 0 on
    // cancel or failure, the path unchanged.
    int Browse();
    CString GetPath() const { return m_strPath; }
    // The characters of the chosen folder's path that text cannot hold (UTF-8, each once, in
    // order); GetPath has '?' in their place. Empty when the path is held whole.
    const std::string& GetUnsavableText() const { return m_strUnsavable; }

  private:
    CString m_strTitle;
    CWnd* m_hwndOwner;
    CString m_strPath;
    std::string m_strUnsavable;
    CString m_strInitialFolder;
};
