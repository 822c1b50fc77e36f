#pragma once
#include "framework/base/CFileException.h"
#include "framework/base/CSafeSaveFile.h"
#include "framework/base/CStdioFile.h"
#include "framework/base/CString.h"

// The file an export writes, under the path the user gave (in the file system's bytes): a
// new file that replaces the one under the path only on Commit, an existing one held
// unshared meanwhile with its permissions carried over. Every failure to make, write, close
// or put the file in place throws CFileException with the cause the system gave and the
// user's path rather than that of the hidden temporary file; a file never committed leaves
// the disk as it was.
class CExportTarget {
  public:
    explicit CExportTarget(const CString& strPath);

    // Where the contents go, buffered; written to only inside Write.
    CStdioFile& File() noexcept { return m_file.GetFile(); }
    // Runs write(), which writes to File().
    template <typename Writing>
    void Write(Writing write) {
        try {
            write();
        } catch (const CFileException& e) {
            throw Named(e);
        }
    }
    void Commit();

  private:
    CFileException Named(const CFileException& e) const;

    CString m_strPath;
    CSafeSaveFile m_file;
};
