// The menu bar by keyboard and its File menu, on the program itself, with keys and clicks
// sent through the X server: Alt with a menu's letter and F10 open the menus whatever has
// the focus, in each of the list's layouts, and the list keeps its own keys; the File menu
// is laid out for the recent files it lists the first time it opens after the list grew.
#include <gtk/gtk.h>

#include <string>
#include <vector>

#include "app/resource.h"
#include "gui/support/Screenshot.h"
#include "gui/support/ZokelProgramTest.h"

#include <wx/menu.h>

namespace {

constexpr int kPeople = 150;

class WxMenusByKeyboard : public ZokelProgramTest {
  protected:
    void SetUp() override {
        ZokelProgramTest::SetUp();
        Start(WriteBook("住所録.sc1", kPeople));
    }

    // The pop-ups of the menu bar that GTK has on the screen, by position.
    std::vector<int> PopupsOnScreen() {
        std::vector<int> shown;
        for (int i = 0; i < static_cast<int>(ShownFrame().GetMenuBar()->GetMenuCount()); ++i) {
            if (IsOnScreen(ShownPopup(i))) {
                shown.push_back(i);
            }
        }
        return shown;
    }
};

TEST_F(WxMenusByKeyboard, AltWithAMenusLetterAndF10OpenItAfterAClickOnTheListInEveryLayout) {
    const struct {
        UINT nCommand;
        const char* pszLayout;
    } layouts[] = {
        {ID_VIEW_REPORT, "report"},
        {ID_VIEW_LARGEICON, "icon"},
        {ID_VIEW_SMALLICON, "small icon"},
        {ID_VIEW_LIST, "list"},
    };
    const struct {
        const char* pszKey;
        int nPopup;
    } keys[] = {
        {"F10", 0}, {"alt+f", 0}, {"alt+e", 1}, {"alt+i", 2}, {"alt+v", 3}, {"alt+h", 4},
    };
    for (const auto& layout : layouts) {
        SCOPED_TRACE(layout.pszLayout);
        Frame().SendMessage(WM_COMMAND, layout.nCommand);
        RunFor(200);
        m_input.Click(ShownList(), PointOfItem(2));
        ASSERT_TRUE(IsListFocused()) << "the click gave the list the focus";
        ASSERT_EQ(List().GetNextItem(-1, LVNI_FOCUSED), 2);
        for (const auto& key : keys) {
            m_input.Keys({key.pszKey});
            EXPECT_EQ(PopupsOnScreen(), std::vector<int>{key.nPopup}) << key.pszKey;
            m_input.Keys({"Escape"});
            EXPECT_EQ(PopupsOnScreen(), std::vector<int>{}) << "Escape after " << key.pszKey;
        }
        // The list still has the focus and its keys: End goes to the last person.
        EXPECT_TRUE(IsListFocused());
        m_input.Keys({"End"});
        EXPECT_EQ(List().GetNextItem(-1, LVNI_FOCUSED), kPeople - 1);
        EXPECT_EQ(List().GetNextItem(-1, LVNI_SELECTED), kPeople - 1);
    }
}

TEST_F(WxMenusByKeyboard, AnAcceleratorStillReachesTheFrameWhileTheListHasTheFocus) {
    m_input.Click(ShownList(), PointOfItem(0));
    ASSERT_TRUE(IsListFocused());
    m_input.Keys({"ctrl+n"});
    EXPECT_EQ(ShownFrame().GetTitle().utf8_string(), "無題 - Zokel") << "Ctrl+N made a new book";
    EXPECT_EQ(List().GetItemCount(), 0);
}

// Where GTK has the pop-up: its window's height, the height its items ask for, and the
// bottom of its last item in the window.
struct PopupGeometry {
    int nWindowHeight = 0;
    int nWantedHeight = 0;
    int nLastItemBottom = 0;
    int nItems = 0;
};

PopupGeometry GeometryOf(wxMenu& popup) {
    PopupGeometry geometry;
    GtkWidget* pMenu = popup.m_menu;
    GtkWidget* pTop = gtk_widget_get_toplevel(pMenu);
    geometry.nWindowHeight = gdk_window_get_height(gtk_widget_get_window(pTop));
    gtk_widget_get_preferred_height(pMenu, nullptr, &geometry.nWantedHeight);
    GList* pItems = gtk_container_get_children(GTK_CONTAINER(pMenu));
    geometry.nItems = static_cast<int>(g_list_length(pItems));
    if (GList* pLast = g_list_last(pItems)) {
        GtkWidget* pItem = GTK_WIDGET(pLast->data);
        int x = 0;
        int y = 0;
        gtk_widget_translate_coordinates(pItem, pTop, 0, gtk_widget_get_allocated_height(pItem), &x,
                                         &y);
        geometry.nLastItemBottom = y;
    }
    g_list_free(pItems);
    return geometry;
}

TEST_F(WxMenusByKeyboard, TheFileMenuShowsAllItsItemsTheFirstTimeItOpensAfterTheRecentFilesGrew) {
    // GTK has laid the menu out once with the book the program started with.
    m_input.Keys({"alt+f"});
    ASSERT_TRUE(IsOnScreen(ShownPopup(0)));
    const int nItemsBefore = GeometryOf(ShownPopup(0)).nItems;
    m_input.Keys({"Escape"});

    // One more book, then three: four recent files, the most the menu lists.
    int nBook = 0;
    for (int nMore : {1, 3}) {
        for (int i = 0; i < nMore; ++i) {
            const std::string strBook = WriteBook("本" + std::to_string(++nBook) + ".sc1", 20);
            ASSERT_NE(m_app->OpenDocumentFile(CString(strBook)), nullptr);
            RunFor(100);
        }
        SCOPED_TRACE(std::to_string(nBook) + " books opened");
        m_input.Focus(ShownFrame());
        m_input.Keys({"alt+f"});
        ASSERT_TRUE(IsOnScreen(ShownPopup(0)));
        const PopupGeometry geometry = GeometryOf(ShownPopup(0));
        EXPECT_EQ(geometry.nItems, nItemsBefore + std::min(nBook, 3))
            << "the recent files are listed";
        EXPECT_GE(geometry.nWindowHeight, geometry.nWantedHeight)
            << "the pop-up is as high as its items: no scroll arrows";
        EXPECT_LE(geometry.nLastItemBottom, geometry.nWindowHeight)
            << "the last item is inside the pop-up";
        const std::string strPicture = "file-menu-" + std::to_string(nBook) + "-recent.png";
        wxWindow& frame = ShownFrame();
        EXPECT_TRUE(SaveScreenshot(frame, strPicture.c_str()));
        m_input.Keys({"Escape"});
    }
}

}  // namespace
