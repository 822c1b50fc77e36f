// Commands reach the view first, then its document, the frame and the application; the first
// that has a handler carries the command out. Update-UI follows the same route.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/ui/commands/CCmdUI.h"
#include "framework/ui/docview/CDocument.h"
#include "framework/ui/docview/CSingleDocTemplate.h"
#include "framework/ui/docview/CView.h"
#include "framework/ui/docview/CWinApp.h"
#include "framework/ui/windows/CFrameWnd.h"
#include "toolkit/headless/HeadlessToolkit.h"

namespace {

// Each command is handled by the levels its name lists.
enum : UINT {
    ID_ALL_LEVELS = 40001,
    ID_DOC_FRAME_APP = 40002,
    ID_FRAME_APP = 40003,
    ID_APP_ONLY = 40004,
    ID_VIEW_AND_APP = 40005,
    ID_NOBODY = 40006,
    // Both ends belong to the range, ten numbers in all.
    ID_RANGE_FIRST = 40010,
    ID_RANGE_LAST = 40019,
    // The number of a child control, not of a command; it is used with WM_NOTIFY.
    ID_CHILD = 300,
};

// Each handler below adds the name of its level here, so the log shows who carried a message out
// and whether more than one did. It is global, so it has to be emptied before each message that is
// checked.
std::vector<std::string> g_log;

class RoutingDoc : public CDocument {
  public:
    void Serialize(CArchive&) override {}
    void OnAll() { g_log.push_back("doc"); }
    void OnDocFrameApp() { g_log.push_back("doc"); }

    DECLARE_MESSAGE_MAP()
};

// The second name is the base class, whose map is searched when this one has no entry for a
// command.
BEGIN_MESSAGE_MAP(RoutingDoc, CDocument)
ON_COMMAND(ID_ALL_LEVELS, OnAll)
ON_COMMAND(ID_DOC_FRAME_APP, OnDocFrameApp)
END_MESSAGE_MAP()

class RoutingView : public CView {
  public:
    void OnAll() { g_log.push_back("view"); }
    void OnViewAndApp() { g_log.push_back("view"); }
    // One handler serves the whole range, so it is given the number and logs it.
    void OnRange(UINT nID) { g_log.push_back("view range " + std::to_string(nID)); }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(RoutingView, CView)
ON_COMMAND(ID_ALL_LEVELS, OnAll)
ON_COMMAND(ID_VIEW_AND_APP, OnViewAndApp)
ON_COMMAND_RANGE(ID_RANGE_FIRST, ID_RANGE_LAST, OnRange)
END_MESSAGE_MAP()

class RoutingFrame : public CFrameWnd {
  public:
    void OnAll() { g_log.push_back("frame"); }
    void OnFrameApp() { g_log.push_back("frame"); }
    // The result of 1 lets the test see that the handler's answer travels back to the sender.
    void OnChildClick(NMHDR*, LRESULT* pResult) {
        g_log.push_back("frame notify");
        *pResult = 1;
    }

    DECLARE_MESSAGE_MAP()
};

// OnAll serves two commands, since the log needs only the level. NM_CLICK has an entry here
// although the control handles it itself: if the parent were asked first, "frame notify" would
// show up in the log.
BEGIN_MESSAGE_MAP(RoutingFrame, CFrameWnd)
ON_COMMAND(ID_ALL_LEVELS, OnAll)
ON_COMMAND(ID_DOC_FRAME_APP, OnAll)
ON_COMMAND(ID_FRAME_APP, OnFrameApp)
ON_NOTIFY(NM_CLICK, ID_CHILD, OnChildClick)
ON_NOTIFY(NM_DBLCLK, ID_CHILD, OnChildClick)
END_MESSAGE_MAP()

class RoutingApp : public CWinApp {
  public:
    // The template holds a factory each for document, frame and view, and OnFileNew uses them to
    // build the three. m_pMainWnd must point to the frame afterwards, because Frame() dereferences
    // it without a check.
    BOOL InitInstance() override {
        AddDocTemplate(std::make_unique<CSingleDocTemplate>(
            0, [] { return std::make_unique<RoutingDoc>(); },
            [] { return std::make_unique<RoutingFrame>(); },
            [] { return std::make_unique<RoutingView>(); }));
        OnFileNew();
        return TRUE;
    }
    void OnAppCommand() { g_log.push_back("app"); }

    DECLARE_MESSAGE_MAP()
};

// The application comes last and has an entry for each command that an earlier level should take,
// so one that slipped past its level would be logged as "app".
BEGIN_MESSAGE_MAP(RoutingApp, CWinApp)
ON_COMMAND(ID_ALL_LEVELS, OnAppCommand)
ON_COMMAND(ID_DOC_FRAME_APP, OnAppCommand)
ON_COMMAND(ID_FRAME_APP, OnAppCommand)
ON_COMMAND(ID_APP_ONLY, OnAppCommand)
ON_COMMAND(ID_VIEW_AND_APP, OnAppCommand)
END_MESSAGE_MAP()

// A control that handles one of its own notifications itself.
class ReflectingControl : public CWnd {
  public:
    // Leaves the result alone, so the sender gets 0.
    void OnClickReflect(NMHDR*, LRESULT*) { g_log.push_back("control reflect"); }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ReflectingControl, CWnd)
ON_NOTIFY_REFLECT(NM_CLICK, OnClickReflect)
END_MESSAGE_MAP()

class CommandRoutingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The toolkit has to be in place before InitInstance creates windows.
        AfxSetToolkit(&m_toolkit);
        g_log.clear();
        m_app = std::make_unique<RoutingApp>();
        m_app->InitInstance();
    }
    void TearDown() override {
        // The application goes first, while the toolkit its windows were made with is still set.
        m_app.reset();
        AfxSetToolkit(nullptr);
    }

    CFrameWnd& Frame() { return *dynamic_cast<CFrameWnd*>(m_app->m_pMainWnd); }
    std::vector<std::string> Choose(UINT nID) {
        g_log.clear();
        // The form a menu choice has: the command in the low word, 0 as notification code and no
        // control in the last argument.
        Frame().SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(nID), 0), 0);
        return g_log;
    }

    HeadlessToolkit m_toolkit;
    std::unique_ptr<RoutingApp> m_app;
};

TEST_F(CommandRoutingTest, TheFirstLevelWithAHandlerCarriesTheCommandOut) {
    const struct {
        UINT nID;
        std::vector<std::string> handledBy;
    } cases[] = {
        {ID_ALL_LEVELS, {"view"}},
        {ID_DOC_FRAME_APP, {"doc"}},
        {ID_FRAME_APP, {"frame"}},
        {ID_APP_ONLY, {"app"}},
        {ID_VIEW_AND_APP, {"view"}},
        {ID_NOBODY, {}},
        {ID_RANGE_FIRST + 3, {"view range 40013"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Choose(c.nID), c.handledBy) << "command " << c.nID;
    }
}

TEST_F(CommandRoutingTest, AnItemWithNoHandlerAnywhereIsDisabledAndTheOthersStayEnabled) {
    const struct {
        UINT nID;
        BOOL bEnabled;
    } cases[] = {
        {ID_ALL_LEVELS, TRUE}, {ID_APP_ONLY, TRUE}, {ID_RANGE_LAST, TRUE}, {ID_NOBODY, FALSE}};
    for (const auto& c : cases) {
        CCmdUI state(c.nID);
        state.DoUpdate(&Frame(), TRUE);
        EXPECT_EQ(state.IsEnabled(), c.bEnabled) << "command " << c.nID;
        // A fresh object, because the call above may have disabled the first one. With FALSE even
        // ID_NOBODY stays enabled.
        CCmdUI kept(c.nID);
        kept.DoUpdate(&Frame(), FALSE);
        EXPECT_TRUE(kept.IsEnabled()) << "without bDisableIfNoHandler, command " << c.nID;
    }
    EXPECT_TRUE(g_log.empty()) << "asking for a handler must not carry the command out";
}

TEST_F(CommandRoutingTest, ANotificationGoesToTheControlsOwnMapBeforeItsParent) {
    ReflectingControl control;
    // The frame as parent and ID_CHILD as number are what the frame's ON_NOTIFY entries need to
    // match.
    ASSERT_TRUE(control.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10),
                               &Frame(), ID_CHILD));
    const struct {
        UINT nCode;
        std::vector<std::string> handledBy;
        LRESULT lResult;
    } cases[] = {{NM_CLICK, {"control reflect"}, 0}, {NM_DBLCLK, {"frame notify"}, 1}};
    // NM_CLICK is in both maps and stops at the control, with result 0. NM_DBLCLK is not in the
    // control's map, so the frame's handler runs and its 1 comes back.
    for (const auto& c : cases) {
        g_log.clear();
        NMHDR header{&control, ID_CHILD, c.nCode};
        const LRESULT lResult =
            Frame().SendMessage(WM_NOTIFY, ID_CHILD, reinterpret_cast<LPARAM>(&header));
        EXPECT_EQ(g_log, c.handledBy) << "code " << static_cast<int>(c.nCode);
        EXPECT_EQ(lResult, c.lResult);
    }
}

}  // namespace
