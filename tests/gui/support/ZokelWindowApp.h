#pragma once
#include <memory>

#include "framework/ui/docview/CWinApp.h"
#include "toolkit/wx/WxToolkit.h"

class CFrameWnd;
class CZokelDoc;

// The program's main window with its record list and a new book: the tests' own frame
// (TestMainFrame) around the real view.
class ZokelWindowApp : public CWinApp {
  public:
    BOOL InitInstance() override;
};

// That application on the real toolkit with the program's resources, from construction to
// destruction; IsOpen tells whether its main window came up.
class ZokelWindowSession {
  public:
    ZokelWindowSession();
    ZokelWindowSession(const ZokelWindowSession&) = delete;
    ZokelWindowSession& operator=(const ZokelWindowSession&) = delete;
    ~ZokelWindowSession();

    bool IsOpen() const { return m_pFrame != nullptr && m_pDoc != nullptr; }
    WxToolkit& Toolkit() { return m_toolkit; }
    ZokelWindowApp& App() { return *m_pApp; }
    CFrameWnd& Frame() { return *m_pFrame; }
    CZokelDoc& Doc() { return *m_pDoc; }

  private:
    WxToolkit m_toolkit;
    std::unique_ptr<ZokelWindowApp> m_pApp;
    CFrameWnd* m_pFrame = nullptr;
    CZokelDoc* m_pDoc = nullptr;
};
