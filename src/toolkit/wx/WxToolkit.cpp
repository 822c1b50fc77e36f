/*
 * Carries out with wxWidgets what the framework asks of its toolkit: widgets for its windows,
 * message and modal loops, timers, key states and the common dialogs. Both kinds of loop bind
 * OnIdle before they run, and it frees stopped timers, delivers posted messages and gives the
 * application its idle time. Posting a message also schedules a delivery of its own. The modal
 * loops are kept in a list by window, through which EndModalLoop finds the one to end.
 */
#include "toolkit/wx/WxToolkit.h"

#include <sys/stat.h>

#include "framework/ui/commands/MessagePump.h"
#include "framework/ui/docview/CWinApp.h"
#include "framework/ui/list/CListCtrl.h"
#include "framework/ui/windows/CButton.h"
#include "framework/ui/windows/CEdit.h"
#include "framework/ui/windows/CStatic.h"
#include "framework/ui/windows/CStatusBar.h"
#include "framework/ui/windows/CToolBar.h"
#include "toolkit/wx/DefaultExtension.h"
#include "toolkit/wx/WxAnyCaseFilters.h"
#include "toolkit/wx/WxButtonPeer.h"
#include "toolkit/wx/WxDialogPeer.h"
#include "toolkit/wx/WxEditPeer.h"
#include "toolkit/wx/WxFonts.h"
#include "toolkit/wx/WxFramePeer.h"
#include "toolkit/wx/WxListPeer.h"
#include "toolkit/wx/WxMessageBoxLook.h"
#include "toolkit/wx/WxPanelPeer.h"
#include "toolkit/wx/WxPopupMenu.h"
#include "toolkit/wx/WxStaticPeer.h"
#include "toolkit/wx/WxStatusBarPeer.h"
#include "toolkit/wx/WxText.h"
#include "toolkit/wx/WxToolBarPeer.h"
#include "toolkit/wx/WxTopLevelInsets.h"
#include "toolkit/wx/WxWindowTimer.h"

#include <wx/app.h>
#include <wx/display.h>
#include <wx/evtloop.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/msgdlg.h>
#include <wx/utils.h>

namespace {

// The modifiers of the key event the framework is handling; -1 outside one.
int g_nKeyEventModifiers = -1;

// Messages were posted and their delivery is on its way.
bool g_bPostedPending = false;

// Zero or more means a key event is being handled, and 0 is one without modifiers; the keyboard
// itself, which may have moved on since the event, is asked only at -1.
bool ModifierDown(int nWxModifier, wxKeyCode key) {
    return g_nKeyEventModifiers >= 0 ? (g_nKeyEventModifiers & nWxModifier) != 0
                                     : wxGetKeyState(key);
}

long MessageBoxStyle(UINT nType) {
    long style = 0;
    switch (nType & MB_TYPEMASK) {
        case MB_OKCANCEL:
            style = wxOK | wxCANCEL;
            break;
        case MB_YESNO:
            style = wxYES_NO;
            break;
        case MB_YESNOCANCEL:
            style = wxYES_NO | wxCANCEL;
            break;
        default:
            style = wxOK;
            break;
    }
    switch (nType & MB_ICONMASK) {
        case MB_ICONSTOP:
            return style | wxICON_ERROR;
        case MB_ICONQUESTION:
            return style | wxICON_QUESTION;
        case MB_ICONEXCLAMATION:
            return style | wxICON_EXCLAMATION;
        case MB_ICONINFORMATION:
            return style | wxICON_INFORMATION;
        default:
            return style | wxICON_NONE;  // wx would otherwise pick an icon of its own
    }
}

// The answer for a box closed without one of its buttons (Escape, the window manager's close):
// the button that changes nothing.
int AnswerWhenDismissed(UINT nType) {
    switch (nType & MB_TYPEMASK) {
        case MB_OK:
            return IDOK;
        case MB_YESNO:
            return IDNO;
        default:
            return IDCANCEL;
    }
}

int Answer(int wxId, UINT nType) {
    switch (wxId) {
        case wxID_OK:
            return IDOK;
        case wxID_YES:
            return IDYES;
        case wxID_NO:
            return IDNO;
        // wxID_CANCEL comes here too: it gives IDCANCEL for a box with a Cancel button and IDNO
        // for Yes/No, which has none.
        default:
            return AnswerWhenDismissed(nType);
    }
}

// "*.*" means every file to the user, while GTK takes it literally: names with a dot only.
wxString GtkPattern(const CString& pattern) {
    return pattern == "*.*" ? wxString("*") : WxText::FromText(pattern);
}

// Builds wx's form, names and patterns in turn with bars between: Text with *.txt and All with *.*
// give "Text|*.txt|All|*". The order stays, so RunFileDialog can pass the request's filter index
// on unchanged.
wxString Wildcard(const std::vector<FileFilter>& filters) {
    wxString wildcard;
    for (const FileFilter& filter : filters) {
        if (!wildcard.empty()) {
            wildcard += '|';
        }
        wildcard += WxText::FromText(filter.strName) + '|' + GtkPattern(filter.strPattern);
    }
    return wildcard;
}

long FileDialogStyle(const FileDialogRequest& request) {
    long style = request.bOpen ? wxFD_OPEN : wxFD_SAVE;
    if (request.dwFlags & OFN_FILEMUSTEXIST) {
        style |= wxFD_FILE_MUST_EXIST;
    }
    if (request.dwFlags & OFN_OVERWRITEPROMPT) {
        style |= wxFD_OVERWRITE_PROMPT;
    }
    return style;
}

// Any failure of stat counts as absent, a link to a missing target included; a directory counts as
// existing.
bool Exists(const CString& path) {
    struct stat st;
    return ::stat(path.GetString(), &st) == 0;
}

// GTK asked about the name as typed; the extension we added may name another, existing file.
bool ConfirmReplace(wxWindow* parent, const CString& path, const wxString& title) {
    const wxString name = wxFileName(WxText::FromPath(path)).GetFullName();
    wxMessageDialog question(
        parent,
        wxString::Format(wxString::FromUTF8("%s は既に存在します。\n上書きしますか?"), name), title,
        wxYES_NO | wxNO_DEFAULT | wxICON_EXCLAMATION);
    return WxMessageBoxLook::ShowModal(question) == wxID_YES;
}

}  // namespace

WxToolkit::WxToolkit() = default;

WxToolkit::~WxToolkit() {
    if (m_bIdleBound && wxTheApp != nullptr) {
        wxTheApp->Unbind(wxEVT_IDLE, &WxToolkit::OnIdle, this);
    }
}

// --- windows ---------------------------------------------------------------------------------

std::unique_ptr<WindowPeer> WxToolkit::CreatePeer(CWnd& wnd) {
    const CString& strClass = wnd.GetWindowClassName();
    // A top-level "Dialog" gets a WxDialogPeer, which RunModalLoop and EndModalLoop look for to
    // use the dialog's own modal loop.
    if ((wnd.GetStyle() & WS_CHILD) == 0) {
        if (strClass == "Dialog") {
            return std::make_unique<WxDialogPeer>(wnd);
        }
        return std::make_unique<WxFramePeer>(wnd);
    }
    if (strClass == CButton::kClassName) {
        return std::make_unique<WxButtonPeer>(wnd);
    }
    if (strClass == CEdit::kClassName) {
        if (auto* pEdit = dynamic_cast<CEdit*>(&wnd)) {
            return std::make_unique<WxEditPeer>(*pEdit);
        }
    }
    if (strClass == CStatic::kClassName) {
        return std::make_unique<WxStaticPeer>(wnd);
    }
    if (auto* pToolBar = dynamic_cast<CToolBar*>(&wnd)) {
        return std::make_unique<WxToolBarPeer>(*pToolBar);
    }
    if (auto* pStatusBar = dynamic_cast<CStatusBar*>(&wnd)) {
        return std::make_unique<WxStatusBarPeer>(*pStatusBar);
    }
    // The list display is a component of its own.
    if (strClass == CListCtrl::kClassName) {
        return CreateWxListPeer(wnd, WxWindowPeer::WidgetOf(wnd.GetParent()));
    }
    return std::make_unique<WxPanelPeer>(wnd);
}

// The result holds a thickness for each side, not a position. For a child the client edge (2) wins
// over the border (1) when both are set; for a top-level window only the menu matters, not the
// styles.
CRect WxToolkit::GetClientInsets(DWORD dwStyle, DWORD dwExStyle, BOOL bMenu) {
    if ((dwStyle & WS_CHILD) != 0) {
        int nEdge = 0;
        if ((dwExStyle & WS_EX_CLIENTEDGE) != 0) {
            nEdge = 2;
        } else if ((dwStyle & WS_BORDER) != 0) {
            nEdge = 1;
        }
        return CRect(nEdge, nEdge, nEdge, nEdge);
    }
    return WxTopLevelInsets::Get(bMenu != FALSE);
}

CSize WxToolkit::GetScreenSize() {
    const wxRect screen = wxDisplay(0u).GetGeometry();
    return CSize(screen.GetWidth(), screen.GetHeight());
}

CRect WxToolkit::GetWorkArea() {
    const wxRect work = wxDisplay(0u).GetClientArea();
    // wxRect's right and bottom are the last pixels inside, CRect's one past them: a width of 1920
    // from 0 gives 1919 in wx and 1920 here.
    return CRect(work.GetLeft(), work.GetTop(), work.GetRight() + 1, work.GetBottom() + 1);
}

CSize WxToolkit::GetDialogBaseUnits(const CString& strFace, int nPointSize) {
    return WxFonts::BaseUnits(WxFonts::Make(strFace, nPointSize));
}

CSize WxToolkit::GetTextExtent(const CString& strFace, int nPointSize, const CString& strText) {
    return WxFonts::TextExtent(WxFonts::Make(strFace, nPointSize), strText);
}

// --- loops -----------------------------------------------------------------------------------

int WxToolkit::RunMessageLoop() {
    // A quit asked for while no loop ran is answered here, once, with its exit code; otherwise the
    // loop would start although its end was already asked for.
    if (m_bQuitBeforeRun) {
        m_bQuitBeforeRun = false;
        return m_nExitCode;
    }
    BindIdle();
    wxGUIEventLoop loop;
    wxGUIEventLoop* pOuter = m_pMainLoop;
    m_pMainLoop = &loop;
    loop.Run();
    // The loop lives on this stack frame, so the pointer must leave it before returning; a nested
    // run hands back the outer loop.
    m_pMainLoop = pOuter;
    return m_nExitCode;
}

void WxToolkit::QuitMessageLoop(int nExitCode) {
    m_nExitCode = nExitCode;
    if (m_pMainLoop != nullptr) {
        m_pMainLoop->Exit(nExitCode);
    } else {
        m_bQuitBeforeRun = true;
    }
}

void WxToolkit::RunModalLoop(CWnd& wnd) {
    BindIdle();
    // Listed before the loop starts, since EndModalLoop ignores a window that is not in the list.
    m_modalLoops.push_back(ModalLoop{&wnd, nullptr});
    if (auto* pDialog = dynamic_cast<WxDialogPeer*>(wnd.GetPeer())) {
        pDialog->ShowModal();
    } else {
        wxGUIEventLoop loop;
        FindModal(wnd)->pLoop = &loop;
        wxWindowDisabler disabler(WxWindowPeer::WidgetOf(&wnd));
        loop.Run();
    }
    // Compares addresses only, so the window itself is not used after its loop.
    std::erase_if(m_modalLoops, [&wnd](const ModalLoop& modal) { return modal.pWnd == &wnd; });
}

void WxToolkit::EndModalLoop(CWnd& wnd) {
    ModalLoop* pModal = FindModal(wnd);
    if (pModal == nullptr) {
        return;
    }
    if (pModal->pLoop != nullptr) {
        pModal->pLoop->Exit();
    } else if (auto* pDialog = dynamic_cast<WxDialogPeer*>(wnd.GetPeer())) {
        pDialog->EndModal();
    }
}

// The pointer holds only until the list next changes, as when a nested modal loop starts; callers
// use it at once.
WxToolkit::ModalLoop* WxToolkit::FindModal(const CWnd& wnd) {
    for (ModalLoop& modal : m_modalLoops) {
        if (modal.pWnd == &wnd) {
            return &modal;
        }
    }
    return nullptr;
}

void WxToolkit::OnMessagePosted() {
    if (g_bPostedPending || wxTheApp == nullptr) {
        return;
    }
    g_bPostedPending = true;
    wxTheApp->CallAfter([] {
        // One delivery serves the posts made before it runs. The flag is cleared first, so that a
        // message posted by a handler during delivery schedules another: three posts make one
        // callback, a post from inside it a second.
        g_bPostedPending = false;
        MessagePump::DeliverPosted();
    });
}

void WxToolkit::BindIdle() {
    // A second binding would run OnIdle twice per idle event. Without an application object the
    // flag stays false, and the next loop tries again.
    if (!m_bIdleBound && wxTheApp != nullptr) {
        wxTheApp->Bind(wxEVT_IDLE, &WxToolkit::OnIdle, this);
        m_bIdleBound = true;
    }
}

void WxToolkit::OnIdle(wxIdleEvent& event) {
    event.Skip();
    m_retiredTimers.clear();
    MessagePump::DeliverPosted();
    CWinApp* pApp = AfxGetApp();
    // The application gets 0, 1, 2 and so on while it returns nonzero, and RequestMore has wx send
    // another idle event without waiting for input. Once it is done, the count starts again at 0.
    if (pApp != nullptr && pApp->OnIdle(m_nIdleCount)) {
        ++m_nIdleCount;
        event.RequestMore();
    } else {
        m_nIdleCount = 0;
    }
}

// --- timers and keys ---------------------------------------------------------------------------

void WxToolkit::SetTimer(CWnd& wnd, UINT_PTR nIDEvent, UINT nElapse) {
    // The index makes an empty entry for a new pair of window and ID; a known pair keeps its
    // timer, which is started again with the new interval instead of a second one running beside
    // it.
    std::unique_ptr<WxWindowTimer>& pTimer = m_timers[{&wnd, nIDEvent}];
    if (pTimer == nullptr) {
        pTimer = std::make_unique<WxWindowTimer>(wnd, nIDEvent);
    }
    pTimer->Start(static_cast<int>(nElapse));
}

void WxToolkit::KillTimer(CWnd& wnd, UINT_PTR nIDEvent) {
    const auto it = m_timers.find({&wnd, nIDEvent});
    if (it == m_timers.end()) {
        return;
    }
    // The tick being handled may be this timer's own: it goes once the tick is over.
    it->second->Stop();
    // It leaves the map at once, so a SetTimer with the same ID makes a fresh timer; OnIdle
    // destroys the retired one.
    m_retiredTimers.push_back(std::move(it->second));
    m_timers.erase(it);
}

SHORT WxToolkit::GetKeyState(int nVirtKey) {
    bool bDown = false;
    switch (nVirtKey) {
        case VK_SHIFT:
            bDown = ModifierDown(wxMOD_SHIFT, WXK_SHIFT);
            break;
        case VK_CONTROL:
            bDown = ModifierDown(wxMOD_RAW_CONTROL, WXK_RAW_CONTROL);
            break;
        case VK_MENU:
            bDown = ModifierDown(wxMOD_ALT, WXK_ALT);
            break;
        case VK_CAPITAL:
            // A lock answers with its toggled state, not with whether its key is down, and takes
            // no notice of the key event's modifiers.
            return wxGetKeyState(WXK_CAPITAL) ? KEY_STATE_TOGGLED : 0;
        case VK_NUMLOCK:
            return wxGetKeyState(WXK_NUMLOCK) ? KEY_STATE_TOGGLED : 0;
        case VK_SCROLL:
            return wxGetKeyState(WXK_SCROLL) ? KEY_STATE_TOGGLED : 0;
        default:
            // The kana lock does not exist here; other keys are not asked for.
            return 0;
    }
    return bDown ? KEY_STATE_DOWN : 0;
}

// Restoring the saved value rather than -1 lets key events nest: one handled inside another's
// handler gives the outer one its modifiers back.
WxToolkit::KeyEventModifiers::KeyEventModifiers(int nWxModifiers) : m_nSaved(g_nKeyEventModifiers) {
    g_nKeyEventModifiers = nWxModifiers;
}

WxToolkit::KeyEventModifiers::~KeyEventModifiers() {
    g_nKeyEventModifiers = m_nSaved;
}

UINT WxToolkit::TrackPopupMenu(CMenu& menu, UINT nFlags, int x, int y, CWnd& owner) {
    return WxPopupMenu(menu, owner).Track(nFlags, CPoint(x, y));
}

// --- common dialogs ----------------------------------------------------------------------------

int WxToolkit::MessageBox(const MessageBoxRequest& request) {
    wxMessageDialog box(
        nullptr, WxText::FromText(request.strText) + wxString::FromUTF8(request.strUnicodeTail),
        WxText::FromText(request.strCaption), MessageBoxStyle(request.nType));
    return Answer(WxMessageBoxLook::ShowModal(box), request.nType);
}

BOOL WxToolkit::RunFileDialog(const FileDialogRequest& request, CString& strPath) {
    const wxFileName proposed(WxText::FromPath(request.strFileName));
    wxFileDialog dialog(nullptr, WxText::FromText(request.strTitle), proposed.GetPath(),
                        proposed.GetFullName(), Wildcard(request.filters),
                        FileDialogStyle(request));
    WxAnyCaseFilters::Apply(dialog);
    if (request.nFilterIndex >= 0 &&
        request.nFilterIndex < static_cast<int>(request.filters.size())) {
        dialog.SetFilterIndex(request.nFilterIndex);
    }
    // Answering No to the replace question shows the dialog again. strPath is written only when a
    // path is accepted, so cancelling leaves it as it was.
    for (;;) {
        if (dialog.ShowModal() != wxID_OK) {
            return FALSE;
        }
        const CString chosen = WxText::ToPath(dialog.GetPath());
        const CString path = WithDefaultExtension(chosen, request.strDefaultExt);
        // The question is only for a name changed by the added extension, as the dialog has
        // already asked about the typed one. ConfirmReplace opens a box, so it must stay last,
        // behind the tests that make it needless.
        if (path == chosen || !(request.dwFlags & OFN_OVERWRITEPROMPT) || !Exists(path) ||
            ConfirmReplace(&dialog, path, dialog.GetTitle())) {
            strPath = path;
            return TRUE;
        }
    }
}
