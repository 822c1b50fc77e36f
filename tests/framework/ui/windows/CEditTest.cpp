#include "framework/ui/windows/CEdit.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/Cp932.h"
#include "toolkit/headless/HeadlessToolkit.h"

namespace {

// A peer that notes, for every text change it is told about, whether the user's own typing
// is being stored (which the real toolkit already shows and must not put back).
class TextChangePeer : public WindowPeer {
  public:
    TextChangePeer(CWnd& wnd, std::vector<BOOL>& fromUser) : m_wnd(wnd), m_fromUser(fromUser) {}
    void OnChanged(DWORD dwChanges) override {
        if ((dwChanges & WindowChange::text) != 0) {
            auto* pEdit = dynamic_cast<CEdit*>(&m_wnd);
            m_fromUser.push_back(pEdit != nullptr && pEdit->IsStoringUserEdit());
        }
    }

  private:
    CWnd& m_wnd;
    std::vector<BOOL>& m_fromUser;
};

class TextWatchingToolkit : public HeadlessToolkit {
  public:
    std::unique_ptr<WindowPeer> CreatePeer(CWnd& wnd) override {
        return std::make_unique<TextChangePeer>(wnd, m_fromUser);
    }
    std::vector<BOOL> m_fromUser;
};

class ChangeCountingParent : public CWnd {
  public:
    int m_nChanges = 0;

  protected:
    void OnChange() { ++m_nChanges; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ChangeCountingParent, CWnd)
ON_EN_CHANGE(7, OnChange)
END_MESSAGE_MAP()

// An edit control, id 7, in a parent that counts its changes.
class CEditTest : public ::testing::Test {
  protected:
    void SetUp() override {
        AfxSetToolkit(&m_toolkit);
        ASSERT_TRUE(m_parent.CreateEx(0, "", "", WS_POPUP, CRect(0, 0, 100, 100), nullptr, 0));
        ASSERT_TRUE(m_edit.Create(WS_VISIBLE | WS_TABSTOP, CRect(0, 0, 50, 20), &m_parent, 7));
    }
    void TearDown() override {
        m_edit.DestroyWindow();
        m_parent.DestroyWindow();
        AfxSetToolkit(nullptr);
    }

    TextWatchingToolkit m_toolkit;
    ChangeCountingParent m_parent;
    CEdit m_edit;
};

TEST_F(CEditTest, TheUsersTextIsStoredAsGivenAndTheParentHearsOfEachChange) {
    m_edit.SetWindowText(Cp932("山田"));
    m_edit.OnUserEdit(CString("\xED\x40"));
    m_edit.OnUserEdit(CString("\xED\x40"));
    m_edit.OnUserEdit(CString());

    EXPECT_EQ(m_edit.GetWindowText(), CString()) << "the user cleared it";
    EXPECT_EQ(m_parent.m_nChanges, 2) << "typing the same text again is no change";
    EXPECT_EQ(m_toolkit.m_fromUser, (std::vector<BOOL>{FALSE, TRUE, TRUE}));
    EXPECT_FALSE(m_edit.IsStoringUserEdit());
}

TEST_F(CEditTest, WhatTheCodePageLackedBelongsToTheTextTheUserTyped) {
    std::vector<std::string> lacking;
    m_edit.OnUserEdit(CString("Caf?"), "é");  // the user typed Café
    lacking.push_back(m_edit.GetUnsavableText());
    m_edit.SetWindowText(CString("Caf?"));  // the program puts the same text back
    lacking.push_back(m_edit.GetUnsavableText());
    m_edit.OnUserEdit(CString("Caf?"));  // the user typed the '?' as such
    lacking.push_back(m_edit.GetUnsavableText());
    m_edit.OnUserEdit(CString("??"), "한국");
    m_edit.SetWindowText(Cp932("山田"));  // the program sets another text
    lacking.push_back(m_edit.GetUnsavableText());

    EXPECT_EQ(lacking, (std::vector<std::string>{"é", "é", "", ""}));
    EXPECT_EQ(m_parent.m_nChanges, 2) << "only a new text is a change";
}

}  // namespace
