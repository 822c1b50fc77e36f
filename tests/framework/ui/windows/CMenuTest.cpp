// The menu model: the main menu as loaded from its resource, items by position and by
// command, check marks, the enabled states, and the recent-file placeholder's replacement.
#include <gtest/gtest.h>

#include "app/resource.h"
#include "app/resources/AppResources.h"
#include "framework/ui/windows/CMenu.h"
#include "support/Cp932.h"

namespace {

// These are zero-based positions in the main menu, for GetSubMenu and MF_BYPOSITION calls. They
// are not command ids.
constexpr int kFilePopup = 0;
constexpr int kPersonPopup = 1;
constexpr int kViewPopup = 3;
// All bits set, the unsigned form of -1. Queries answer this for an item that does not exist,
// since 0 is already taken: it is the state of a plain enabled item and the id of a separator.
constexpr UINT kNoItem = 0xFFFFFFFF;

class CMenuTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The resources must be registered before LoadMenu, which finds the menu by its id. This
        // runs again for each test, so repeated registration has to be harmless.
        AddZokelResources();
        ASSERT_TRUE(m_menu.LoadMenu(IDR_MAINFRAME));
    }
    // The pointer is dereferenced unchecked. That holds because a failed LoadMenu in SetUp stops
    // the test before its body runs.
    CMenu& View() { return *m_menu.GetSubMenu(kViewPopup); }

    CMenu m_menu;
};

TEST_F(CMenuTest, TheMainMenuLoadsWithItsTextsInCodePage932AndItsStartingStates) {
    ASSERT_EQ(m_menu.GetMenuItemCount(), 5);
    EXPECT_EQ(m_menu.GetMenuItemID(kFilePopup), kNoItem) << "a pop-up has no command";
    EXPECT_EQ(m_menu.GetMenuString(kPersonPopup, MF_BYPOSITION), Cp932("個人情報(&E)"));
    CMenu& file = *m_menu.GetSubMenu(kFilePopup);
    // Separators count as items and take up positions, so Exit, the last of 13, is at position 12.
    ASSERT_EQ(file.GetMenuItemCount(), 13);
    EXPECT_EQ(file.GetMenuItemID(4), 0u) << "separator";
    EXPECT_EQ(file.GetMenuItemID(12), static_cast<UINT>(ID_APP_EXIT));
    EXPECT_EQ(m_menu.GetMenuString(ID_PERSON_NEW, MF_BYCOMMAND), Cp932("登　録"));
    EXPECT_EQ(m_menu.GetMenuString(ID_FILE_SAVE, MF_BYCOMMAND), Cp932("上書き保存(&S)\tCtrl+S"));
    // The resource's states: grayed and disabled are different things.
    EXPECT_EQ(m_menu.GetMenuState(ID_FILE_MRU_FILE1, MF_BYCOMMAND), MF_GRAYED);
    EXPECT_EQ(m_menu.GetMenuState(ID_PERSON_MODIFY, MF_BYCOMMAND), MF_DISABLED);
    EXPECT_EQ(m_menu.GetMenuState(ID_FILE_NEW, MF_BYCOMMAND), 0u);
    EXPECT_EQ(m_menu.GetMenuState(12345, MF_BYCOMMAND), kNoItem);
    // The item count sits in the high byte: seven items give 7 << 8 = 0x700, joined with the
    // MF_POPUP bit in the low byte.
    EXPECT_EQ(m_menu.GetMenuState(kViewPopup, MF_BYPOSITION), MF_POPUP | (7u << 8))
        << "a pop-up's state carries its item count";
}

TEST_F(CMenuTest, CheckingOneLayoutItemByPositionLeavesExactlyOneOfTheFourChecked) {
    // Positions 3 to 6 of the View pop-up are the four list layouts.
    for (UINT nChosen = 3; nChosen <= 6; ++nChosen) {
        // CheckMenuItem changes one item and knows no groups, so all four are written each time.
        // For nChosen = 4, item 4 is checked and items 3, 5 and 6 are unchecked.
        for (UINT nPos = 3; nPos <= 6; ++nPos) {
            View().CheckMenuItem(nPos,
                                 MF_BYPOSITION | (nPos == nChosen ? MF_CHECKED : MF_UNCHECKED));
        }
        // Reading back in a second pass catches a write that disturbed an item already set.
        for (UINT nPos = 3; nPos <= 6; ++nPos) {
            EXPECT_EQ(View().GetMenuState(nPos, MF_BYPOSITION) & MF_CHECKED,
                      nPos == nChosen ? MF_CHECKED : 0u)
                << "chosen " << nChosen << ", item " << nPos;
        }
    }
}

TEST_F(CMenuTest, CheckAndEnableReturnThePreviousStateAndKeepEachOther) {
    // Each step's expected state is also what the following EnableMenuItem call must return, so
    // the order of the steps matters. The combined step shows that grayed and disabled are
    // separate bits that can be set together.
    const struct {
        UINT nEnable;
        UINT nExpectedState;
    } steps[] = {
        {MF_GRAYED, MF_GRAYED}, {MF_DISABLED, MF_DISABLED},
        {MF_ENABLED, 0},        {MF_GRAYED | MF_DISABLED, MF_GRAYED | MF_DISABLED},
        {MF_ENABLED, 0},
    };
    // The item is checked before the steps begin, so that each of them can show the mark
    // surviving.
    EXPECT_EQ(m_menu.CheckMenuItem(ID_VIEW_REPORT, MF_BYCOMMAND | MF_CHECKED), MF_UNCHECKED);
    UINT nPrevious = 0;
    for (const auto& step : steps) {
        // The returned state covers only the grayed and disabled bits. The item is checked
        // throughout, yet the first call must return 0.
        EXPECT_EQ(m_menu.EnableMenuItem(ID_VIEW_REPORT, MF_BYCOMMAND | step.nEnable), nPrevious);
        EXPECT_EQ(m_menu.GetMenuState(ID_VIEW_REPORT, MF_BYCOMMAND),
                  step.nExpectedState | MF_CHECKED)
            << "enabling changes no check mark";
        nPrevious = step.nExpectedState;
    }
    EXPECT_EQ(m_menu.CheckMenuItem(ID_VIEW_REPORT, MF_BYCOMMAND | MF_UNCHECKED), MF_CHECKED);
    EXPECT_EQ(m_menu.CheckMenuItem(12345, MF_BYCOMMAND | MF_CHECKED), kNoItem);
    EXPECT_EQ(View().EnableMenuItem(99, MF_BYPOSITION | MF_GRAYED), kNoItem);
}

TEST_F(CMenuTest, ThePlaceholderIsReplacedByRecentFilesAndComesBackWhenTheyAreGone) {
    CMenu& file = *m_menu.GetSubMenu(kFilePopup);
    // Starting at -1 proves that FindCommand itself wrote the position. The search starts at the
    // main menu and returns the pop-up that holds the command.
    int nPos = -1;
    ASSERT_EQ(m_menu.FindCommand(ID_FILE_MRU_FILE1, nPos), &file);
    ASSERT_EQ(nPos, 10);
    // Taking out the placeholder leaves 12 items, and the two insertions make 14. Exit therefore
    // moves from position 12 to 13.
    ASSERT_TRUE(file.RemoveMenu(ID_FILE_MRU_FILE1, MF_BYCOMMAND));
    ASSERT_TRUE(file.InsertMenu(10, MF_BYPOSITION | MF_STRING, ID_FILE_MRU_FILE1, "&1 a.sc1"));
    ASSERT_TRUE(file.InsertMenu(11, MF_BYPOSITION | MF_STRING, ID_FILE_MRU_FILE2, "&2 b.sc1"));
    EXPECT_EQ(file.GetMenuItemCount(), 14);
    EXPECT_EQ(file.GetMenuString(11, MF_BYPOSITION), CString("&2 b.sc1"));
    EXPECT_EQ(file.GetMenuItemID(13), static_cast<UINT>(ID_APP_EXIT));

    ASSERT_TRUE(file.RemoveMenu(ID_FILE_MRU_FILE2, MF_BYCOMMAND));
    // The first id finds the item and the second is the id it has afterwards. Passing the same one
    // twice changes text and state in place, so the item stays at position 10.
    ASSERT_TRUE(file.ModifyMenu(ID_FILE_MRU_FILE1, MF_BYCOMMAND | MF_STRING | MF_GRAYED,
                                ID_FILE_MRU_FILE1, Cp932("最近使ったﾌｧｲﾙ")));
    EXPECT_EQ(file.GetMenuItemCount(), 13);
    EXPECT_EQ(file.GetMenuState(10, MF_BYPOSITION), MF_GRAYED);
    EXPECT_EQ(file.GetMenuString(10, MF_BYPOSITION), Cp932("最近使ったﾌｧｲﾙ"));
    EXPECT_FALSE(file.RemoveMenu(ID_FILE_MRU_FILE2, MF_BYCOMMAND)) << "already gone";
}

// This test stands outside the fixture because it needs a menu object with nothing loaded. A count
// of -1 means there is no menu at all, as opposed to 0 for an empty one.
TEST(CMenuLifetime, ADestroyedMenuHasNoItemsAndAMissingResourceLoadsNothing) {
    CMenu menu;
    EXPECT_EQ(menu.GetMenuItemCount(), -1);
    // Other tests in the same process may have registered the resources already, so the id must be
    // one that no resource uses.
    EXPECT_FALSE(menu.LoadMenu(54321));
    AddZokelResources();
    ASSERT_TRUE(menu.LoadMenu(IDR_POPUP));
    EXPECT_EQ(menu.GetSubMenu(0)->GetMenuItemCount(), 3);
    EXPECT_TRUE(menu.DestroyMenu());
    EXPECT_EQ(menu.GetMenuItemCount(), -1);
    EXPECT_EQ(menu.GetSafeHmenu(), nullptr);
    // A second destroy reports FALSE because the first one already let go of the handle.
    EXPECT_FALSE(menu.DestroyMenu());
}

}  // namespace
