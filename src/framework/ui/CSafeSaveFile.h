#pragma once
#include "framework/base/CFile.h"
#include "framework/base/CStdioFile.h"
#include "framework/base/CString.h"

// The file a save writes: a new, hidden file next to the target, renamed over the target only
// once it is complete, so that neither a failure nor a crash leaves a half-written file under
// the real name. While the save runs, an existing target is held open with an exclusive lock,
// which also reports a reader's lock or a write-protected file before anything is written.
// Every failure throws CFileException; without Commit the temporary file is removed again.
// A save that was killed leaves its temporary file behind; the next save of the same target
// removes it.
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
    void HoldTarget();
    void RemoveAbandonedTemporaries(const CString& strFolder) noexcept;
    void CreateTemporary(const CString& strFolder);
    void Discard() noexcept;

    CString m_strTargetPath;
    CString m_strTempPath;
    BOOL m_bCommitted = FALSE;
    CFile m_target;
    CStdioFile m_temp;
};
