#pragma once
// The address book program itself on the real toolkit, started with a book of people as a
// user starts it from the file manager, its settings and registration in a folder of the
// test's own; the test drives it through the X server (XInput).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/CZokelApp.h"
#include "framework/ui/list/CListCtrl.h"
#include "framework/ui/windows/CFrameWnd.h"
#include "gui/support/XInput.h"
#include "support/TempFolder.h"
#include "toolkit/wx/WxToolkit.h"

#include <wx/frame.h>
#include <wx/menu.h>

class ZokelProgramTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Writes a book of nPeople people into the test's folder; its path.
    std::string WriteBook(const std::string& strName, int nPeople);
    // Starts the program with the book; its window comes on the screen with the keyboard.
    void Start(const std::string& strBook);

    CFrameWnd& Frame();
    wxFrame& ShownFrame();
    CListCtrl& List();
    // The display the list shows its layout in.
    wxWindow& ShownList();
    // The wx pop-up of the menu bar at the position, and whether GTK has it on the screen.
    wxMenu& ShownPopup(int nPos);
    static bool IsOnScreen(wxMenu& popup);
    // Whether wx has the keyboard focus in the list's display (the report layout's rows are
    // a window inside it).
    bool IsListFocused();
    // The point of the list's display where the user clicks the item.
    wxPoint PointOfItem(int nItem);
    void RunFor(int nMilliseconds);

    TempFolder m_folder;
    WxToolkit m_toolkit;
    std::unique_ptr<CZokelApp> m_app;
    XInput m_input{m_toolkit};
};
