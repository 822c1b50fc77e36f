/*
 * Moves a document between memory and its file, together with its title, path, modified flag and
 * recorded file state. A save goes from DoFileSave to DoSave, which settles the path and asks
 * about overwriting, and then to OnSaveDocument, which writes; the new path is taken over only
 * after the write has succeeded. Reading and writing both run Serialize through a CArchive, and a
 * framework exception on the way ends in a message box and a FALSE result. The attached views are
 * plain pointers that the document does not own.
 */
#include "framework/ui/docview/CDocument.h"

#include <new>
#include <string_view>

#include "framework/base/CArchive.h"
#include "framework/base/CArchiveException.h"
#include "framework/base/CFile.h"
#include "framework/base/CFileException.h"
#include "framework/base/CMemoryException.h"
#include "framework/base/CSafeSaveFile.h"
#include "framework/base/CodePage.h"
#include "framework/base/PathName.h"
#include "framework/base/StringTable.h"
#include "framework/ui/commands/CommandIds.h"
#include "framework/ui/docview/CDocTemplate.h"
#include "framework/ui/docview/CView.h"
#include "framework/ui/docview/CWinApp.h"
#include "framework/ui/windows/AfxMessageBox.h"
#include "framework/ui/windows/CFrameWnd.h"

namespace {

// The archive's buffer for a document's file. A big book then needs a sixteenth of the system
// calls of a 4 KB buffer, and each call costs more than copying its bytes.
constexpr int kFileBufferBytes = 64 * 1024;

// Memory running out is reported like the framework's own failures.
template <typename Body>
void WithMemoryException(Body&& body) {
    // std::bad_alloc is not a CException, so untranslated it would pass by the catch blocks of
    // OnOpenDocument and OnSaveDocument.
    try {
        body();
    } catch (const std::bad_alloc&) {
        throw CMemoryException();
    }
}

// The title up to the first character that cannot start a good file name. The trail byte of a
// two-byte character may be '\\' (0x5C), so the title is walked character by character.
CString TitleBeforeNameBreak(const CString& strTitle) {
    static constexpr std::string_view kBreaks = " #%;/\\";
    const std::string_view bytes = strTitle.View();
    size_t i = 0;
    while (i < bytes.size()) {
        const char ch = bytes[i];
        // A lead byte followed by 0x5C is skipped as a pair, so that 0x5C is not taken for a
        // backslash. A lead byte at the very end has no partner and is treated as a single byte.
        if (CodePage::IsLeadByte(ch) && i + 1 < bytes.size()) {
            i += 2;
        } else if (kBreaks.find(ch) != std::string_view::npos) {
            break;
        } else {
            ++i;
        }
    }
    // "Book 12/5" stops at the space and gives "Book"; a title that begins with a break character
    // gives an empty name.
    return strTitle.Left(static_cast<int>(i));
}

}  // namespace

BEGIN_MESSAGE_MAP(CDocument, CCmdTarget)
ON_COMMAND(ID_FILE_SAVE, OnFileSave)
ON_COMMAND(ID_FILE_SAVE_AS, OnFileSaveAs)
END_MESSAGE_MAP()

void CDocument::SetTitle(const CString& strTitle) {
    m_strTitle = strTitle;
    UpdateFrameCounts();
}

void CDocument::AddView(CView* pView) {
    m_views.push_back(pView);
    pView->m_pDocument = this;
}

void CDocument::RemoveView(CView* pView) {
    std::erase(m_views, pView);
    // The cleared pointer keeps the view's destructor from detaching a second time after
    // OnDestroy.
    pView->m_pDocument = nullptr;
}

void CDocument::UpdateAllViews(CView* pSender, LPARAM lHint, CObject* pHint) {
    // The loop runs over a copy because OnUpdate may attach or detach views, which would
    // invalidate iterators into m_views.
    for (CView* pView : std::vector<CView*>(m_views)) {
        if (pView != pSender) {
            pView->OnUpdate(pSender, lHint, pHint);
        }
    }
}

void CDocument::UpdateFrameCounts() {
    for (CView* pView : m_views) {
        if (CFrameWnd* pFrame = pView->GetParentFrame()) {
            pFrame->OnUpdateFrameTitle(TRUE);
        }
    }
}

void CDocument::SetPathName(const CString& strPathName, BOOL bAddToMRU) {
    m_strPathName = strPathName;
    // Only the title is converted to text; the stored path keeps its original bytes, which the
    // file calls need.
    SetTitle(CodePage::PathToText(PathName::FileName(strPathName)));
    if (bAddToMRU && AfxGetApp() != nullptr) {
        AfxGetApp()->AddToRecentFileList(strPathName);
    }
}

BOOL CDocument::OnNewDocument() {
    DeleteContents();
    // Path and file state are dropped together: without a path the next Save asks for a name, and
    // without a state there is nothing to compare before overwriting. The title is not touched
    // here.
    m_strPathName.Empty();
    m_fileState.reset();
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnOpenDocument(const CString& strPathName) {
    CFile file;
    CFileException openError;
    // Returning before DeleteContents also leaves the modified flag alone, and
    // CSingleDocTemplate::OpenDocumentFile uses that flag to tell this failure from one during
    // reading.
    if (!file.Open(strPathName, CFile::modeRead | CFile::shareDenyWrite, &openError)) {
        ReportSaveLoadException(strPathName, openError, AFX_IDP_FAILED_TO_OPEN_DOC);
        return FALSE;
    }
    // Taken while the file is held against writers: the state of exactly what is read.
    const std::optional<FileState> readState = FileState::OfOpenFile(file.GetHandle());
    DeleteContents();
    SetModifiedFlag(TRUE);  // the contents are gone until the whole file has been read
    try {
        WithMemoryException([&] {
            // A file of zero length skips Serialize and opens as whatever DeleteContents left.
            if (file.GetLength() > 0) {
                CArchive ar(&file, CArchive::load, kFileBufferBytes);
                Serialize(ar);
                ar.Close();
            }
            file.Close();
        });
    } catch (const CException& e) {
        file.Abort();
        // Drops what was read so far. The modified flag set above is left as it is, as the sign
        // that the old contents are lost.
        DeleteContents();
        ReportSaveLoadException(strPathName, e, AFX_IDP_FAILED_TO_OPEN_DOC);
        return FALSE;
    }
    // Recorded only after a complete read, but with the state taken before it: one taken now, with
    // the file closed, could already belong to another program's write.
    m_fileState = readState;
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnSaveDocument(const CString& strPathName) {
    try {
        WithMemoryException([&] {
            CSafeSaveFile file(strPathName);
            CArchive ar(&file.GetFile(), CArchive::store, kFileBufferBytes);
            Serialize(ar);
            // Close writes out what the archive still buffers, so it has to come before Commit
            // puts the file in place. An exception up to here skips Commit.
            ar.Close();
            file.Commit();
        });
    } catch (const CException& e) {
        ReportSaveLoadException(strPathName, e, AFX_IDP_FAILED_TO_SAVE_DOC);
        return FALSE;
    }
    // Taken from the path after Commit, because the finished file has replaced the earlier one and
    // an older state would make the next save ask needlessly.
    m_fileState = FileState::OfPath(strPathName);
    SetModifiedFlag(FALSE);
    return TRUE;
}

void CDocument::OnCloseDocument() {
    DeleteContents();
}

void CDocument::DeleteContents() {}

BOOL CDocument::SaveModified() {
    if (!IsModified()) {
        return TRUE;
    }
    CString strName = m_strPathName.IsEmpty()
                          ? m_strTitle
                          : CodePage::PathToText(PathName::FileName(m_strPathName));
    if (strName.IsEmpty()) {
        strName = AfxLoadString(AFX_IDS_UNTITLED);
    }
    const CString strPrompt = AfxFormatString1(AfxLoadString(AFX_IDP_ASK_TO_SAVE), strName);
    switch (AfxMessageBox(strPrompt, MB_YESNOCANCEL | MB_ICONEXCLAMATION, AFX_IDP_ASK_TO_SAVE)) {
        case IDCANCEL:
            return FALSE;
        // A cancelled or failed save gives FALSE as well, so the calling operation stops and the
        // unsaved contents stay in memory.
        case IDYES:
            return DoFileSave();
        // Answering No gives up the changes and lets the operation go on.
        default:
            return TRUE;
    }
}

BOOL CDocument::DoFileSave() {
    CFileStatus status;
    // Three cases lead to the dialog: no path yet, a path whose status cannot be read (a deleted
    // file, for example) and a read-only file. In the last two the dialog still proposes the old
    // path.
    if (m_strPathName.IsEmpty() || !CFile::GetStatus(m_strPathName, status) || status.m_bReadOnly) {
        return DoSave(CString());
    }
    return DoSave(m_strPathName);
}

BOOL CDocument::DoSave(const CString& strPathName) {
    CString strNewName = strPathName;
    if (strNewName.IsEmpty()) {
        strNewName = ProposedSaveName();
        if (!AfxGetApp()->DoPromptFileName(
                strNewName, AFX_IDS_SAVEFILE,
                OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST, FALSE,
                m_pDocTemplate)) {
            return FALSE;
        }
    }
    // Made full before it is used, so the comparison with m_strPathName, the write and the recent
    // file list all work with the same form of the path.
    strNewName = PathName::MakeFull(strNewName);
    // The question comes before any writing. When either step fails, SetPathName is not reached,
    // so a failed Save As leaves the document tied to its former file.
    if (!ConfirmOverwriteOfChangedFile(strNewName) || !OnSaveDocument(strNewName)) {
        return FALSE;
    }
    SetPathName(strNewName);
    return TRUE;
}

BOOL CDocument::ConfirmOverwriteOfChangedFile(const CString& strPathName) const {
    // Only the document's own file is compared with the recorded state; for another existing file
    // the save dialog has its own overwrite prompt. The plain string comparison comes first, so
    // IsSameFile is needed only for paths spelled differently.
    if (!m_fileState || m_strPathName.IsEmpty() ||
        (strPathName != m_strPathName && !PathName::IsSameFile(strPathName, m_strPathName))) {
        return TRUE;
    }
    const std::optional<FileState> onDisk = FileState::OfPath(strPathName);
    if (!onDisk || *onDisk == *m_fileState) {
        return TRUE;  // unchanged, or gone: nothing of the other program's is lost
    }
    const CString strPrompt = AfxFormatString1(AfxLoadString(AFX_IDP_FILE_CHANGED_ELSEWHERE),
                                               CodePage::PathToText(strPathName));
    return AfxMessageBox(strPrompt, MB_YESNO | MB_ICONEXCLAMATION,
                         AFX_IDP_FILE_CHANGED_ELSEWHERE) == IDYES;
}

void CDocument::OnFileSave() {
    DoFileSave();
}

void CDocument::OnFileSaveAs() {
    DoSave(CString());
}

CString CDocument::ProposedSaveName() const {
    if (!m_strPathName.IsEmpty()) {
        return m_strPathName;
    }
    CString strName = TitleBeforeNameBreak(m_strTitle);
    if (m_pDocTemplate != nullptr) {
        // The extension is appended as stored: with a field ".abc" the title "Book 2" is proposed
        // as "Book.abc".
        strName += m_pDocTemplate->GetDocString(CDocTemplate::filterExt);
    }
    return CodePage::TextToPath(strName);
}

void CDocument::ReportReadFailure(const CString& strPathName, const CException& e) {
    ReportSaveLoadException(strPathName, e, AFX_IDP_FAILED_TO_OPEN_DOC);
}

void CDocument::ReportSaveLoadException(const CString& strPathName, const CException& e,
                                        UINT nIDPDefault) {
    CString strPrompt;
    // File errors supply their own text. An archive that ends too early is taken as a wrong
    // format, and other failures, running out of memory among them, get the caller's default text.
    if (const auto* pFileError = dynamic_cast<const CFileException*>(&e)) {
        // A save fails on its temporary file, but the user knows only the file they chose.
        CFileException named = *pFileError;
        named.m_strFileName = strPathName;
        strPrompt = named.GetErrorMessage();
    } else if (const auto* pArchiveError = dynamic_cast<const CArchiveException*>(&e);
               pArchiveError != nullptr && pArchiveError->m_cause == CArchiveException::endOfFile) {
        strPrompt = AfxLoadString(AFX_IDP_FAILED_INVALID_FORMAT);
    } else {
        strPrompt = AfxLoadString(nIDPDefault);
    }
    AfxMessageBox(strPrompt, MB_OK | MB_ICONEXCLAMATION, nIDPDefault);
}
