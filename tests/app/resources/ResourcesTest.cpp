/*
 * Checks the program's resources, written out here a second time, against what the framework's
 * lookups return. AddZokelResources registers the tables; the tests then ask for a menu, dialog,
 * tool bar, image or string by its number and compare it field by field. Menu and dialog tables
 * hold their texts in UTF-8, while AfxResourceText and AfxLoadString give code page 932, which is
 * compared as hexadecimal bytes or converted back. A deliberate change to a resource has to be
 * made in the expected tables too.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/resource.h"
#include "app/resources/AppResources.h"
#include "framework/base/ByteHelpers.h"
#include "framework/base/CodePage.h"
#include "framework/base/StringTable.h"
#include "framework/ui/commands/VirtualKeys.h"
#include "framework/ui/resources/ResourceText.h"
#include "framework/ui/resources/Resources.h"
#include "framework/ui/windows/CommonDialogs.h"
#include "framework/ui/windows/ControlStyles.h"
#include "framework/ui/windows/WindowStyles.h"

namespace {

class ResourcesTest : public ::testing::Test {
  protected:
    // Runs before each test, so in one process the resources are registered again and again;
    // RegistryFindsOnlyWhatWasAdded checks that this does no harm.
    void SetUp() override { AddZokelResources(); }
};

// One menu item and the place it must have. Both indexes count from zero, and separators take a
// position too, so inserting one moves the rows after it.
struct ExpectedItem {
    int nPopup;
    int nPosition;
    UINT nID;
    const char* pszText;
    UINT nFlags;
};

// What the user sees in the menu bar, pop-up by pop-up.
TEST_F(ResourcesTest, MainMenuHasEveryItemWhereTheUserLooksForIt) {
    const char* const titles[] = {"ﾌｧｲﾙ(&F)", "個人情報(&E)", "色々(&I)", "表示(&V)", "ﾍﾙﾌﾟ(&H)"};
    const ExpectedItem items[] = {
        {0, 0, ID_FILE_NEW, "新規作成(&N)\tCtrl+N", MF_STRING},
        {0, 1, ID_FILE_OPEN, "開く(&O)...\tCtrl+O", MF_STRING},
        {0, 2, ID_FILE_SAVE, "上書き保存(&S)\tCtrl+S", MF_STRING},
        {0, 3, ID_FILE_SAVE_AS, "名前を付けて保存(&A)...", MF_STRING},
        {0, 4, 0, "", MF_SEPARATOR},
        {0, 5, ID_FILE_PRINT, "印刷(&P)...\tCtrl+P", MF_STRING},
        {0, 6, ID_FILE_PRINT_PREVIEW, "印刷ﾌﾟﾚﾋﾞｭｰ(&V)", MF_STRING},
        {0, 7, ID_FILE_POSTCARDS, "はがき宛名印刷(&H)...", MF_STRING},
        {0, 8, ID_FILE_PRINT_SETUP, "ﾌﾟﾘﾝﾀの設定(&R)...", MF_STRING},
        {0, 9, 0, "", MF_SEPARATOR},
        {0, 10, ID_FILE_MRU_FILE1, "最近使ったﾌｧｲﾙ", MF_GRAYED},
        {0, 11, 0, "", MF_SEPARATOR},
        {0, 12, ID_APP_EXIT, "ｱﾌﾟﾘｹｰｼｮﾝの終了(&X)", MF_STRING},
        {1, 0, ID_PERSON_NEW, "登\u3000録", MF_STRING},
        {1, 1, 0, "", MF_SEPARATOR},
        {1, 2, ID_PERSON_MODIFY, "修正・削除", MF_DISABLED},
        {2, 0, ID_TOOL_SEARCH, "検索", MF_STRING},
        {2, 1, ID_TOOL_COLOR, "色の設定", MF_STRING},
        {2, 2, ID_TOOL_EXPORT, "エクスポート(CSV形式)", MF_STRING},
        {2, 3, 0, "", MF_SEPARATOR},
        {2, 4, ID_TOOL_VCARD_EXPORT, "vCard形式で出力(&V)...", MF_STRING},
        {2, 5, ID_TOOL_IMPORT, "取り込み(vCard/CSV)(&M)...", MF_STRING},
        {3, 0, ID_VIEW_TOOLBAR, "ﾂｰﾙ ﾊﾞｰ(&T)", MF_STRING},
        {3, 1, ID_VIEW_STATUS_BAR, "ｽﾃｰﾀｽ ﾊﾞｰ(&S)", MF_STRING},
        {3, 2, 0, "", MF_SEPARATOR},
        {3, 3, ID_VIEW_REPORT, "レポート形式表示", MF_STRING},
        {3, 4, ID_VIEW_LARGEICON, "アイコン表示", MF_STRING},
        {3, 5, ID_VIEW_SMALLICON, "小さいアイコン表示", MF_STRING},
        {3, 6, ID_VIEW_LIST, "リスト表示", MF_STRING},
        {4, 0, ID_APP_ABOUT, "Zokelのﾊﾞｰｼﾞｮﾝ情報(&A)...", MF_STRING},
    };
    const MenuResource* pMenu = AfxFindMenu(IDR_MAINFRAME);
    ASSERT_NE(pMenu, nullptr);
    ASSERT_EQ(pMenu->popups.size(), std::size(titles));
    // Counts the rows checked in each pop-up: 13, 3, 6, 7 and 1 for the table above.
    std::vector<size_t> itemCounts(std::size(titles), 0);
    for (size_t i = 0; i < pMenu->popups.size(); ++i) {
        // The std::string makes this a comparison of characters; two const char pointers would be
        // compared by address.
        EXPECT_EQ(pMenu->popups[i].pszText, std::string(titles[i]));
        EXPECT_EQ(pMenu->popups[i].nFlags, MF_POPUP);
    }
    for (const ExpectedItem& expected : items) {
        SCOPED_TRACE(expected.pszText);
        const auto& popup = pMenu->popups[expected.nPopup].items;
        ASSERT_LT(static_cast<size_t>(expected.nPosition), popup.size());
        const MenuItemResource& item = popup[expected.nPosition];
        EXPECT_EQ(item.nID, expected.nID);
        EXPECT_EQ(item.pszText, std::string(expected.pszText));
        EXPECT_EQ(item.nFlags, expected.nFlags);
        EXPECT_TRUE(item.items.empty());
        ++itemCounts[expected.nPopup];
    }
    for (size_t i = 0; i < pMenu->popups.size(); ++i) {
        // The loop above looks only at listed positions; equal sizes show that the pop-up has no
        // item the table leaves out, such as a fourteenth one in the first.
        EXPECT_EQ(pMenu->popups[i].items.size(), itemCounts[i]) << titles[i];
    }
}

// The disabled item is disabled without being drawn gray, and the ideographic space of
// "登　録" is one double-byte character, not two spaces.
TEST_F(ResourcesTest, PersonMenuTextsAreExactCodePageBytes) {
    // Index 1 is the separator, so the two items with text are 0 and 2.
    const auto& person = AfxFindMenu(IDR_MAINFRAME)->popups[1].items;
    EXPECT_EQ(Hex(AfxResourceText(person[0].pszText)), "93 6F 81 40 98 5E");
    EXPECT_EQ(Hex(AfxResourceText(person[2].pszText)), "8F 43 90 B3 81 45 8D ED 8F 9C");
    EXPECT_EQ(person[2].nFlags & MF_GRAYED, 0u);
}

TEST_F(ResourcesTest, ContextMenuOffersRegisterEditDelete) {
    const MenuResource* pMenu = AfxFindMenu(IDR_POPUP);
    ASSERT_NE(pMenu, nullptr);
    ASSERT_EQ(pMenu->popups.size(), 1u);
    EXPECT_EQ(pMenu->popups[0].pszText, std::string("POPUP"));
    const auto& items = pMenu->popups[0].items;
    ASSERT_EQ(items.size(), 3u);
    const std::pair<UINT, std::string> expected[] = {
        {ID_POPUP_NEW, "登録"}, {ID_POPUP_MODIFY, "修正"}, {ID_POPUP_DELETE, "削除"}};
    for (size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items[i].nID, expected[i].first);
        EXPECT_EQ(items[i].pszText, expected[i].second);
        EXPECT_EQ(items[i].nFlags, MF_STRING);
    }
}

// Compares the table entry by entry, so the order counts as well. The fourteen keys lead to ten
// commands: 57634, 57635, 57637 and 57643 have two keys each.
TEST_F(ResourcesTest, AcceleratorsAreTheFourteenShortcutKeys) {
    struct Key {
        BYTE fVirt;
        WORD wKey;
        WORD wCmd;
    };
    // FVIRTKEY is in each row, so 'N' names the key rather than the character typed, and the other
    // flags are the keys held down with it.
    const Key expected[] = {
        {FVIRTKEY | FCONTROL, 'N', 57600},
        {FVIRTKEY | FCONTROL, 'O', 57601},
        {FVIRTKEY | FCONTROL, 'S', 57603},
        {FVIRTKEY | FCONTROL, 'P', 57607},
        {FVIRTKEY | FCONTROL, 'Z', 57643},
        {FVIRTKEY | FCONTROL, 'X', 57635},
        {FVIRTKEY | FCONTROL, 'C', 57634},
        {FVIRTKEY | FCONTROL, 'V', 57637},
        {FVIRTKEY | FALT, 0x08, 57643},
        {FVIRTKEY | FSHIFT, 0x2E, 57635},
        {FVIRTKEY | FCONTROL, 0x2D, 57634},
        {FVIRTKEY | FSHIFT, 0x2D, 57637},
        {FVIRTKEY, 0x75, 57680},
        {FVIRTKEY | FSHIFT, 0x75, 57681},
    };
    const AcceleratorResource* pTable = AfxFindAccelerators(IDR_MAINFRAME);
    ASSERT_NE(pTable, nullptr);
    ASSERT_EQ(pTable->entries.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(pTable->entries[i].fVirt, expected[i].fVirt);
        EXPECT_EQ(pTable->entries[i].wKey, expected[i].wKey);
        EXPECT_EQ(pTable->entries[i].wCmd, expected[i].wCmd);
    }
}

TEST_F(ResourcesTest, ToolBarButtonsRunLeftToRightWithThreeSeparators) {
    const ToolBarResource* pBar = AfxFindToolBar(IDR_MAINFRAME);
    ASSERT_NE(pBar, nullptr);
    EXPECT_EQ(pBar->nButtonWidth, 16);
    EXPECT_EQ(pBar->nButtonHeight, 16);
    const std::vector<UINT> expected = {57600, 57601, 57603, 0, 32775, 32780, 0,
                                        32785, 32786, 32787, 0, 57607, 57664};
    EXPECT_EQ(pBar->items, expected);
    // One image per button, none for the separators.
    const BitmapResource* pBitmap = AfxFindBitmap(pBar->nBitmapID);
    ASSERT_NE(pBitmap, nullptr);
    // Thirteen entries less three separators leave ten buttons, and 10 * 16 gives a strip 160
    // pixels wide.
    EXPECT_EQ(pBitmap->nWidth, 10 * pBar->nButtonWidth);
    EXPECT_EQ(pBitmap->nHeight, pBar->nButtonHeight);
}

// A string-table entry in both forms: the bytes the program works with and the same text as UTF-8.
struct ExpectedString {
    UINT nID;
    std::string hex;  // code page 932
    const char* pszShown;
};

TEST_F(ResourcesTest, StringTableHoldsExactCodePageTexts) {
    // The byte 0A parts the status-bar prompt from the tooltip, as between the two halves of the
    // ID_VIEW_TOOLBAR row.
    const ExpectedString cases[] = {
        {AFX_IDS_APP_TITLE, "7A 6F 6B 65 6C", "zokel"},
        {AFX_IDS_IDLEMESSAGE, "DA C3 DE A8", "ﾚﾃﾞｨ"},
        // The export button's prompt and tooltip both say import, unlike its menu item.
        {ID_TOOL_EXPORT,
         "83 43 83 93 83 7C 81 5B 83 67 28 43 53 56 8C 60 8E AE 29 0A "
         "83 43 83 93 83 7C 81 5B 83 67 28 43 53 56 8C 60 8E AE 29",
         "インポート(CSV形式)\nインポート(CSV形式)"},
        // Half-width katakana stay single bytes; the space before 表示 is part of the prompt.
        {ID_VIEW_TOOLBAR,
         "C2 B0 D9 20 CA DE B0 82 CC 20 95 5C 8E A6 2F 94 F1 95 5C 8E A6 0A "
         "C2 B0 D9 20 CA DE B0 82 CC 95 5C 8E A6 90 D8 82 E8 91 D6 82 A6",
         "ﾂｰﾙ ﾊﾞｰの 表示/非表示\nﾂｰﾙ ﾊﾞｰの表示切り替え"},
        {ID_PERSON_EDIT,
         "8C C2 90 6C 8F EE 95 F1 82 CC 8F 43 90 B3 81 45 8D ED 8F 9C 0A "
         "8F 43 90 B3 81 45 8D ED 8F 9C",
         "個人情報の修正・削除\n修正・削除"},
        // The context menu's commands have a prompt and no tooltip.
        {ID_POPUP_DELETE, "8C C2 90 6C 8F EE 95 F1 82 CC 8D ED 8F 9C", "個人情報の削除"},
        {ID_FILE_MRU_FILE1, "8E 77 92 E8 82 CC CC A7 B2 D9 82 F0 8A 4A 82 AD", "指定のﾌｧｲﾙを開く"},
    };
    for (const ExpectedString& expected : cases) {
        SCOPED_TRACE(expected.pszShown);
        CString text = AfxLoadString(expected.nID);
        // Code page 932 has more than one code for some characters, so equal UTF-8 text alone
        // would not prove equal bytes.
        EXPECT_EQ(Hex(text), expected.hex);
        EXPECT_EQ(CodePage::ToUtf8(text), expected.pszShown);
    }
    const CString menuItem =
        AfxResourceText(AfxFindMenu(IDR_MAINFRAME)->popups[2].items[2].pszText);
    EXPECT_EQ(CodePage::ToUtf8(menuItem), "エクスポート(CSV形式)");
}

// Every command the user can reach has a prompt for the status bar; the ones on the toolbar
// also have a tooltip after the "\n".
TEST_F(ResourcesTest, EveryReachableCommandHasItsPromptAndButtonsTheirTooltip) {
    // A set, because a command can be reached in several ways, such as 57643 through two
    // accelerators, and one check is enough.
    std::set<UINT> commands;
    for (const MenuResource* pMenu : {AfxFindMenu(IDR_MAINFRAME), AfxFindMenu(IDR_POPUP)}) {
        for (const MenuItemResource& popup : pMenu->popups) {
            for (const MenuItemResource& item : popup.items) {
                if (item.nID != 0) {
                    commands.insert(item.nID);
                }
            }
        }
    }
    for (const AcceleratorEntry& entry : AfxFindAccelerators(IDR_MAINFRAME)->entries) {
        commands.insert(entry.wCmd);
    }
    for (UINT nID : commands) {
        EXPECT_FALSE(AfxLoadString(nID).IsEmpty()) << nID;
    }
    // Tool-bar commands are not added to the set; the newline check below already demands a prompt
    // for them.
    for (UINT nID : AfxFindToolBar(IDR_MAINFRAME)->items) {
        if (nID != ID_SEPARATOR) {
            CString text = AfxLoadString(nID);
            int nNewline = text.Find('\n');
            // Find gives -1 without a newline and 0 when the prompt before it is empty; both fail
            // here.
            EXPECT_GT(nNewline, 0) << nID;
            // A newline in last place means an empty tooltip: in a text of 3 characters, index 1
            // passes and index 2 fails.
            EXPECT_LT(nNewline, text.GetLength() - 1) << nID;
        }
    }
    // A number without a string loads as an empty text, so the IsEmpty checks above do notice a
    // missing prompt.
    EXPECT_TRUE(AfxLoadString(ID_FILE_PRINT_DIRECT).IsEmpty());
}

TEST_F(ResourcesTest, FrameworkTextsTheProgramShowsAreInPlace) {
    const ExpectedString cases[] = {
        {ID_INDICATOR_CAPS, "43 41 50", "CAP"},     {ID_INDICATOR_NUM, "4E 55 4D", "NUM"},
        {ID_INDICATOR_SCRL, "53 43 52 4C", "SCRL"}, {ID_INDICATOR_KANA, "B6 C5", "ｶﾅ"},
        {AFX_IDS_UNTITLED, "96 B3 91 E8", "無題"},
    };
    for (const ExpectedString& expected : cases) {
        EXPECT_EQ(Hex(AfxLoadString(expected.nID)), expected.hex) << expected.pszShown;
    }
    // MFC's document string: seven fields parted by newlines, for the window title, new documents,
    // file dialogs and file registration. An empty field keeps its newline, since a field is known
    // by its position alone; the second one is empty here.
    EXPECT_EQ(CodePage::ToUtf8(AfxLoadString(IDR_MAINFRAME)),
              "Zokel\n\nZokel\nZokel ﾌｧｲﾙ (*.sc1)\n.sc1\nZokel.Document\nZokel Document");
}

struct ExpectedDialog {
    UINT nID;
    const char* pszCaption;
    int nPointSize;
    int cx, cy;
    std::vector<UINT> ids;       // template order
    std::vector<UINT> tabStops;  // the controls Tab visits, in order
};

// Labels and group boxes share this number, so it cannot tell one from another; the test of texts
// and places below uses indexes instead.
const UINT kNoId = IDC_STATIC;

TEST_F(ResourcesTest, DialogTemplatesHoldTheirControlsInTabOrder) {
    // IDD_PERSON has no IDOK: its "O K" button, at index 6, is number 1007. In IDD_SEARCH the
    // radio buttons 1010 and 1012 are absent from the second list, since they carry no tab stop of
    // their own.
    const ExpectedDialog dialogs[] = {
        {IDD_ABOUTBOX, "個人情報のﾊﾞｰｼﾞｮﾝ情報", 9, 235, 61, {kNoId, kNoId, IDOK}, {IDOK}},
        {IDD_PERSON,
         "個人情報",
         11,
         231,
         150,
         {1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 3, 1009, kNoId, kNoId, kNoId, kNoId,
          kNoId, kNoId},
         {1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 3}},
        {IDD_SEARCH,
         "検索処理",
         11,
         227,
         135,
         {IDOK, IDCANCEL, kNoId, 1010, 1011, 1012, kNoId, 1001},
         {IDOK, IDCANCEL, 1001}},
        {IDD_LISTCOLOR,
         "色の設定",
         11,
         213,
         153,
         {IDOK, IDCANCEL, kNoId, kNoId, 1021, 1022, kNoId, kNoId, 1024, 1025, 1026},
         {IDOK, IDCANCEL, 1021, 1022, 1026}},
        {IDD_EXPORT,
         "エクスポート(CSV形式)",
         11,
         220,
         118,
         {1001, 1002, 1021, IDOK, IDCANCEL, kNoId, kNoId, kNoId},
         {1001, 1002, 1021, IDOK, IDCANCEL}},
    };
    for (const ExpectedDialog& expected : dialogs) {
        SCOPED_TRACE(expected.pszCaption);
        const DialogTemplate* pDialog = AfxFindDialog(expected.nID);
        ASSERT_NE(pDialog, nullptr);
        EXPECT_EQ(pDialog->pszCaption, std::string(expected.pszCaption));
        // Fifteen bytes for eight characters: seven take two bytes each and the space, 20, takes
        // one.
        EXPECT_EQ(Hex(AfxResourceText(pDialog->pszFontFace)),
                  "82 6C 82 72 20 82 6F 83 53 83 56 83 62 83 4E");  // "ＭＳ Ｐゴシック"
        EXPECT_EQ(pDialog->nPointSize, expected.nPointSize);
        EXPECT_EQ(pDialog->cx, expected.cx);
        EXPECT_EQ(pDialog->cy, expected.cy);
        EXPECT_EQ(pDialog->dwStyle, DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU);
        std::vector<UINT> ids;
        std::vector<UINT> tabStops;
        int nDefaultButtons = 0;
        for (const DialogItemTemplate& item : pDialog->items) {
            ids.push_back(item.nID);
            if (item.dwStyle & WS_TABSTOP) {
                tabStops.push_back(item.nID);
            }
            // A button's type is the low four bits of its style.
            if (item.kind == ControlClass::button && (item.dwStyle & 0x000F) == BS_DEFPUSHBUTTON) {
                ++nDefaultButtons;
                // Together with the count below, this makes OK the button that Enter presses in
                // the dialogs that have a default one.
                EXPECT_EQ(item.nID, static_cast<UINT>(IDOK));
            }
        }
        EXPECT_EQ(ids, expected.ids);
        EXPECT_EQ(tabStops, expected.tabStops);
        // The entry dialog closes only through its own buttons, so it has no default one.
        EXPECT_EQ(nDefaultButtons, expected.nID == IDD_PERSON ? 0 : 1);
    }
}

// The templates the later dialogs are built on: the details a user would notice.
TEST_F(ResourcesTest, DialogControlsCarryTheirTextsAndPlaces) {
    // One control of one dialog. nIndex is its zero-based place in the template, as in the id
    // lists above: index 6 of IDD_PERSON is number 1007.
    struct Case {
        UINT nDialog;
        size_t nIndex;
        ControlClass kind;
        const char* pszText;
        int x, y, cx, cy;
        DWORD dwStyle;
    };
    // The group styles matter to the keyboard: among radio buttons WS_GROUP stands on the first
    // only, and the next control that has it ends the group. In IDD_SEARCH it is on index 3,
    // missing on 5 and back on 6, so the arrow keys stay among the choices.
    const Case cases[] = {
        {IDD_ABOUTBOX, 0, ControlClass::staticIcon, "", 11, 17, 20, 20, SS_ICON},
        {IDD_ABOUTBOX, 1, ControlClass::staticText, "Zokel Version 1.0", 69, 14, 91, 8,
         SS_LEFT | SS_NOPREFIX},
        {IDD_PERSON, 0, ControlClass::edit, "", 62, 25, 77, 14,
         WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL | ES_OEMCONVERT},
        {IDD_PERSON, 6, ControlClass::button, "O K", 63, 131, 37, 14,
         BS_PUSHBUTTON | WS_TABSTOP | BS_NOTIFY},
        {IDD_PERSON, 9, ControlClass::staticText, "Static", 28, 4, 157, 14,
         SS_CENTER | WS_BORDER | WS_GROUP},
        {IDD_PERSON, 12, ControlClass::staticText, "携帯№", 27, 60, 24, 8, SS_LEFT | WS_GROUP},
        {IDD_PERSON, 15, ControlClass::staticText, "住所２", 27, 109, 21, 8, SS_LEFT | WS_GROUP},
        {IDD_SEARCH, 2, ControlClass::button, "検索項目の選択", 20, 18, 185, 84, BS_GROUPBOX},
        {IDD_SEARCH, 3, ControlClass::button, "氏名", 36, 38, 31, 11,
         BS_AUTORADIOBUTTON | WS_GROUP},
        {IDD_SEARCH, 5, ControlClass::button, "携帯№", 150, 39, 39, 10, BS_AUTORADIOBUTTON},
        {IDD_SEARCH, 6, ControlClass::staticText, "検索内容", 46, 74, 31, 8, SS_LEFT | WS_GROUP},
        {IDD_LISTCOLOR, 4, ControlClass::button, "色の変更...", 122, 18, 44, 14,
         BS_PUSHBUTTON | WS_TABSTOP},
        {IDD_LISTCOLOR, 5, ControlClass::button, "色の変更..", 123, 71, 45, 14,
         BS_PUSHBUTTON | WS_TABSTOP},
        {IDD_LISTCOLOR, 8, ControlClass::staticText, "", 79, 18, 27, 24, SS_SUNKEN | WS_BORDER},
        {IDD_EXPORT, 7, ControlClass::staticText, "現在の住所録をCSV形式でエクスポートします。", 35,
         14, 151, 13, SS_LEFT},
    };
    for (const Case& expected : cases) {
        SCOPED_TRACE(std::to_string(expected.nDialog) + " " + expected.pszText);
        // An index past the end makes at() throw, which fails the test, where [] would be
        // undefined.
        const DialogItemTemplate& item = AfxFindDialog(expected.nDialog)->items.at(expected.nIndex);
        EXPECT_EQ(item.kind, expected.kind);
        EXPECT_EQ(item.pszText, std::string(expected.pszText));
        EXPECT_EQ(item.x, expected.x);
        EXPECT_EQ(item.y, expected.y);
        EXPECT_EQ(item.cx, expected.cx);
        EXPECT_EQ(item.cy, expected.cy);
        EXPECT_EQ(item.dwStyle, expected.dwStyle);
    }
    // The icon control has an empty text; its picture is named by nIconID, which the table does
    // not cover.
    EXPECT_EQ(AfxFindDialog(IDD_ABOUTBOX)->items[0].nIconID, static_cast<UINT>(IDR_MAINFRAME));
}

// A text the code page cannot hold would show as '?': every text must survive the trip.
TEST_F(ResourcesTest, EveryResourceTextFitsTheCodePage) {
    std::vector<const char*> texts;
    for (UINT nMenu : std::initializer_list<UINT>{IDR_MAINFRAME, IDR_POPUP}) {
        for (const MenuItemResource& popup : AfxFindMenu(nMenu)->popups) {
            texts.push_back(popup.pszText);
            for (const MenuItemResource& item : popup.items) {
                texts.push_back(item.pszText);
            }
        }
    }
    // Dialogs are named one by one, so a new one is checked only once it is added here.
    for (UINT nDialog : std::initializer_list<UINT>{IDD_ABOUTBOX, IDD_PERSON, IDD_SEARCH,
                                                    IDD_LISTCOLOR, IDD_EXPORT}) {
        const DialogTemplate* pDialog = AfxFindDialog(nDialog);
        texts.push_back(pDialog->pszCaption);
        for (const DialogItemTemplate& item : pDialog->items) {
            texts.push_back(item.pszText);
        }
    }
    for (const auto& [pszName, pszValue] : AfxGetVersion()->strings) {
        texts.push_back(pszValue);
    }
    for (const char* pszText : texts) {
        // There and back: AfxResourceText converts to code page 932 and ToUtf8 returns from it. A
        // character without a code there comes back as something else, so the two texts differ.
        EXPECT_EQ(CodePage::ToUtf8(AfxResourceText(pszText)), pszText);
    }
}

// Checks the shape of one image: 16 colours, one string for each row and one character for each
// pixel. Icons may also use '.', which is none of the 16 digits. A failed ASSERT leaves only this
// function, so the caller goes on with its next image.
void ExpectPaletteImage(const BitmapResource& image, int nWidth, int nHeight, bool bIcon) {
    EXPECT_EQ(image.nWidth, nWidth);
    EXPECT_EQ(image.nHeight, nHeight);
    EXPECT_EQ(image.palette.size(), 16u);
    ASSERT_EQ(image.rows.size(), static_cast<size_t>(nHeight));
    const std::string allowed = bIcon ? "0123456789abcdef." : "0123456789abcdef";
    for (const char* pszRow : image.rows) {
        const std::string row = pszRow;
        EXPECT_EQ(row.size(), static_cast<size_t>(nWidth)) << row;
        EXPECT_EQ(row.find_first_not_of(allowed), std::string::npos) << row;
    }
}

TEST_F(ResourcesTest, ImagesHaveTheirSizesInSixteenColours) {
    // Compared in order, since pixels refer to a colour by its position: 'f' is entry 15,
    // 0xFFFFFF.
    const std::vector<std::uint32_t> classic = {
        0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
        0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
    const BitmapResource* pToolBar = AfxFindBitmap(IDR_MAINFRAME);
    ASSERT_NE(pToolBar, nullptr);
    ExpectPaletteImage(*pToolBar, 160, 16, false);
    EXPECT_EQ(pToolBar->palette, classic);
    // IDR_MAINFRAME also numbers a menu, a bitmap and more; each kind of resource is looked up on
    // its own, so the numbers do not clash.
    for (UINT nIcon : std::initializer_list<UINT>{IDR_MAINFRAME, IDI_PERSON}) {
        SCOPED_TRACE(nIcon);
        const IconResource* pIcon = AfxFindIcon(nIcon);
        ASSERT_NE(pIcon, nullptr);
        ASSERT_EQ(pIcon->images.size(), 2u);
        ExpectPaletteImage(pIcon->images[0], 32, 32, true);
        ExpectPaletteImage(pIcon->images[1], 16, 16, true);
        EXPECT_EQ(pIcon->images[0].palette, classic);
    }
}

TEST_F(ResourcesTest, VersionRecordNamesTheProgram) {
    const VersionResource* pVersion = AfxGetVersion();
    ASSERT_NE(pVersion, nullptr);
    EXPECT_EQ(pVersion->wLanguage, 0x0411);
    EXPECT_EQ(pVersion->wCodePage, 1200);
    // The four numbers are copied into a vector to be compared by content. They are stored apart
    // from the "1, 0, 0, 1" texts below, so a new version has to be entered in both.
    EXPECT_EQ(std::vector<WORD>(pVersion->fileVersion, pVersion->fileVersion + 4),
              (std::vector<WORD>{1, 0, 0, 1}));
    EXPECT_EQ(std::vector<WORD>(pVersion->productVersion, pVersion->productVersion + 4),
              (std::vector<WORD>{1, 0, 0, 1}));
    // The map drops the order of the entries but not their presence: a name with an empty value
    // still has to be there, and an extra name fails.
    std::map<std::string, std::string> strings;
    for (const auto& [pszName, pszValue] : pVersion->strings) {
        strings[pszName] = pszValue;
    }
    const std::map<std::string, std::string> expected = {
        {"Comments", ""},
        {"CompanyName", ""},
        {"FileDescription", "zokel MFC ｱﾌﾟﾘｹｰｼｮﾝ"},
        {"FileVersion", "1, 0, 0, 1"},
        {"InternalName", "zokel"},
        {"LegalTrademarks", ""},
        {"OriginalFilename", "zokel.EXE"},
        {"PrivateBuild", ""},
        {"ProductName", "zokel ｱﾌﾟﾘｹｰｼｮﾝ"},
        {"ProductVersion", "1, 0, 0, 1"},
        {"SpecialBuild", ""},
    };
    EXPECT_EQ(strings, expected);
}

// Registering again is harmless, and a number no table has finds nothing.
TEST_F(ResourcesTest, RegistryFindsOnlyWhatWasAdded) {
    // SetUp has registered everything once; the pointer is kept to show that a second round leaves
    // the same table in place.
    const MenuResource* pBefore = AfxFindMenu(IDR_MAINFRAME);
    AddZokelResources();
    EXPECT_EQ(AfxFindMenu(IDR_MAINFRAME), pBefore);
    // Each number here belongs to another kind of resource: IDD_ABOUTBOX is a dialog, not a menu.
    // The lookup has to give null, not a resource of the wrong kind.
    EXPECT_EQ(AfxFindMenu(IDD_ABOUTBOX), nullptr);
    EXPECT_EQ(AfxFindDialog(IDR_MAINFRAME), nullptr);
    EXPECT_EQ(AfxFindAccelerators(IDR_POPUP), nullptr);
    EXPECT_EQ(AfxFindIcon(IDD_PERSON), nullptr);
}

}  // namespace
