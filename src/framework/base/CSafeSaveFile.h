#pragma once
#include "framework/base/CFile.h"
#include "framework/base/CStdioFile.h"
#include "framework/base/CString.h"

// The file a save writes: a new file next to the target, without a name where the file
// system allows (a hidden temporary name otherwise), put in place of the target only once
// it is complete, so that neither a failure nor a crash leaves a half-written file under the
// real name. A save through a symbolic link writes the file the link leads to. Only a regular
// file is replaced: a device, a FIFO, a socket or a folder is refused as access denied before
// anything is made. While the save runs, an existing target is held open with an exclusive
// lock, which also reports a reader's lock or a write-protected file before anything is
// written; the new file takes its owner, group and permission bits where this user may set
// them. Every failure throws CFileException; without Commit nothing is left behind. A save
// that was killed may leave a temporary file; a later save of the same target removes it.
class CSafeSaveFile {
  public:
    explicit CSafeSaveFile(const CString& strTargetPath);
    CSafeSaveFile(const CSafeSaveFile&) = delete;
    CSafeSaveFile& operator=(const CSafeSaveFile&) = delete;
    ~CSafeSaveFile();

    // Where the contents go: buffered, so that many small writes cost few system calls.
    CStdioFile& GetFile() noexcept { return m_temp; }
    // Puts the written file on the disk and in place of the target.
    void Commit();

  private:
    // A descriptor that is closed with its owner.
    class Folder {
      public:
        Folder() = default;
        Folder(const Folder&) = delete;
        Folder& operator=(const Folder&) = delete;
        ~Folder();
        int m_fd = -1;
    };

    void OpenFolder();
    bool HoldTarget();
    void CreateTemporary();
    void CreateNamedTemporary();
    void NameTemporary();
    void TakeOverTarget();
    void Discard() noexcept;

    CString m_strTargetPath;  // where the links, if any, lead
    CString m_strFolderPath;
    CString m_strTargetName;
    CString m_strTempName;  // empty while the new file has no name
    BOOL m_bCommitted = FALSE;
    Folder m_folder;
    CFile m_target;
    CStdioFile m_temp;
};
