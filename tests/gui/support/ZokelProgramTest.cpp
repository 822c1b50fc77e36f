/*
 * Runs the address book application inside the test process and gives access to its frame, list
 * and pop-ups. SetUp redirects the configuration and data folders and installs the toolkit, but
 * the application exists only after Start, which has to come before Frame and what builds on it.
 * TearDown destroys the application while the toolkit is still installed.
 */
#include "gui/support/ZokelProgramTest.h"

#include <stdexcept>

#include "framework/ui/docview/CListView.h"
#include "gui/support/BookFile.h"
#include "gui/support/WxLoop.h"
#include "toolkit/wx/WxListDisplay.h"
#include "toolkit/wx/WxListPeer.h"
#include "toolkit/wx/WxWindowPeer.h"

#include <gtk/gtk.h>

void ZokelProgramTest::SetUp() {
    // The program registers itself and keeps its settings: here, not in the real home.
    ::setenv("XDG_CONFIG_HOME", m_folder.PathOf("config").GetString(), 1);
    ::setenv("XDG_DATA_HOME", m_folder.PathOf("data").GetString(), 1);
    AfxSetToolkit(&m_toolkit);
}

void ZokelProgramTest::TearDown() {
    m_app.reset();
    // wx deletes closed windows when it goes idle, so the loop runs once more before the toolkit
    // is removed.
    RunFor(50);
    AfxSetToolkit(nullptr);
}

std::string ZokelProgramTest::WriteBook(const std::string& strName, int nPeople) {
    const std::string strPath = m_folder.PathOf(strName).ToStdString();
    WriteNumberedBook(strPath, nPeople);
    return strPath;
}

void ZokelProgramTest::Start(const std::string& strBook) {
    m_app = std::make_unique<CZokelApp>();
    // The path has to be in place before InitInstance, which starts the program up.
    m_app->m_arguments = {CString(strBook)};
    ASSERT_TRUE(m_app->InitInstance());
    RunFor(400);
    // FocusOn needs the frame's GDK window, so the loop runs first to bring the window up; without
    // a window manager it would not get the keyboard by itself.
    m_input.Focus(ShownFrame());
}

CFrameWnd& ZokelProgramTest::Frame() {
    auto* pFrame = dynamic_cast<CFrameWnd*>(m_app->m_pMainWnd);
    if (pFrame == nullptr) {
        throw std::logic_error("the main window is not open");
    }
    return *pFrame;
}

wxFrame& ZokelProgramTest::ShownFrame() {
    return *dynamic_cast<wxFrame*>(WxWindowPeer::WidgetOf(&Frame()));
}

CListCtrl& ZokelProgramTest::List() {
    return *CListView::ListOf(*Frame().GetActiveView());
}

wxWindow& ZokelProgramTest::ShownList() {
    auto* pPeer = dynamic_cast<WxListPeer*>(Frame().GetActiveView()->GetPeer());
    return *pPeer->GetShownDisplay().GetWindow();
}

wxMenu& ZokelProgramTest::ShownPopup(int nPos) {
    wxMenuBar* pBar = ShownFrame().GetMenuBar();
    if (pBar == nullptr || nPos >= static_cast<int>(pBar->GetMenuCount())) {
        throw std::logic_error("the frame shows no such pop-up");
    }
    return *pBar->GetMenu(static_cast<size_t>(nPos));
}

bool ZokelProgramTest::IsOnScreen(wxMenu& popup) {
    // m_menu is the GTK widget behind the wx menu, and GTK has it mapped only while the pop-up is
    // shown.
    return gtk_widget_get_mapped(popup.m_menu) != FALSE;
}

bool ZokelProgramTest::IsListFocused() {
    const wxWindow* pFocus = wxWindow::FindFocus();
    return pFocus != nullptr && (pFocus == &ShownList() || pFocus->GetParent() == &ShownList());
}

wxPoint ZokelProgramTest::PointOfItem(int nItem) {
    CRect rect;
    // LVIR_LABEL asks for the rectangle of the item's text, so the click lands on the label and
    // not on the icon. A label from (20, 40) to (120, 60) gives the point (70, 50).
    List().GetItemRect(nItem, &rect, LVIR_LABEL);
    const CPoint middle = rect.CenterPoint();
    return wxPoint(middle.x, middle.y);
}

void ZokelProgramTest::RunFor(int nMilliseconds) {
    RunLoopFor(m_toolkit, nMilliseconds);
}
