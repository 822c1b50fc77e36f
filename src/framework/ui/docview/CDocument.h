#pragma once
#include <optional>
#include <vector>

#include "framework/base/CObject.h"
#include "framework/base/CString.h"
#include "framework/base/FileState.h"
#include "framework/base/types.h"
#include "framework/ui/commands/CCmdTarget.h"

class CArchive;
class CDocTemplate;
class CException;
class CView;

// A document and its file: New, Open, Save, Save As, closing, and the question about unsaved
// changes. A derived document says how it is stored (Serialize) and what its contents are.
class CDocument : public CCmdTarget {
  public:
    CDocument() = default;
    CDocument(const CDocument&) = delete;
    CDocument& operator=(const CDocument&) = delete;

    const CString& GetTitle() const noexcept { return m_strTitle; }
    // Also retitles the frames of the document's views.
    virtual void SetTitle(const CString& strTitle);
    // The file the document came from or was last saved to, in the file system's bytes;
    // empty for a new document.
    const CString& GetPathName() const noexcept { return m_strPathName; }
    // Also titles the document with the file's name and, unless told otherwise, adds the
    // path to the recently used files.
    virtual void SetPathName(const CString& strPathName, BOOL bAddToMRU = TRUE);
    CDocTemplate* GetDocTemplate() const noexcept { return m_pDocTemplate; }

    virtual BOOL IsModified() const { return m_bModified; }
    virtual void SetModifiedFlag(BOOL bModified = TRUE) { m_bModified = bModified; }

    virtual void Serialize(CArchive& ar) = 0;

    // Empties the document and forgets its path.
    virtual BOOL OnNewDocument();
    // Reads the file. A failure is reported here; it leaves the document untouched when the
    // file could not be opened, and empty (and marked modified) once reading had begun.
    virtual BOOL OnOpenDocument(const CString& strPathName);
    // Writes the file under a temporary name and puts it in place only once it is complete.
    // A failure is reported here and leaves the document and any earlier file as they were.
    virtual BOOL OnSaveDocument(const CString& strPathName);
    virtual void OnCloseDocument();

    // Asks about unsaved changes; FALSE when the operation that asked is to stop.
    virtual BOOL SaveModified();
    // Saves to the path; an empty path asks for one in the save dialog first. When another
    // program has written the document's own file since it was read or saved here, asks
    // before replacing it.
    virtual BOOL DoSave(const CString& strPathName);
    // Save: to the document's own file while it can be written there, otherwise as Save As.
    virtual BOOL DoFileSave();

    void OnFileSave();
    void OnFileSaveAs();

    // The views showing the document, in the order they were attached. A view attaches
    // itself when it is created and detaches when it is destroyed.
    const std::vector<CView*>& GetViews() const noexcept { return m_views; }
    void AddView(CView* pView);
    void RemoveView(CView* pView);
    // Tells every view but the sender what changed (OnUpdate).
    void UpdateAllViews(CView* pSender, LPARAM lHint = 0, CObject* pHint = nullptr);
    // Sets the titles of the frames showing the document.
    virtual void UpdateFrameCounts();
    // The message Open shows when its file cannot be read, for another file the document
    // reads from (an import).
    void ReportReadFailure(const CString& strPathName, const CException& e);

  protected:
    // Discards the contents before a file is read and when the document is renewed or closed.
    virtual void DeleteContents();
    // Shows the message for a failed read or write; nIDPDefault is the text for a failure
    // that is neither a file error nor a short file.
    virtual void ReportSaveLoadException(const CString& strPathName, const CException& e,
                                         UINT nIDPDefault);

    DECLARE_MESSAGE_MAP()

  private:
    friend class CDocTemplate;

    // The name the save dialog proposes: the path, or the title made into a file name.
    CString ProposedSaveName() const;
    // FALSE when the path is the document's file, another program has changed it since, and
    // the user chooses not to overwrite it.
    BOOL ConfirmOverwriteOfChangedFile(const CString& strPathName) const;

    CString m_strTitle;
    CString m_strPathName;
    CDocTemplate* m_pDocTemplate = nullptr;
    BOOL m_bModified = FALSE;
    // The document's file as it stood when it was last read or written here.
    std::optional<FileState> m_fileState;
    std::vector<CView*> m_views;
};
