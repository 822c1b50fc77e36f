#pragma once
#include <functional>
#include <memory>

class CDocTemplate;
class CDocument;
class CFrameWnd;
class CView;

// What a frame needs to make its view: how to make it and the document it shows. Passed as
// CREATESTRUCT::lpCreateParams to the frame's OnCreate.
class CCreateContext {
  public:
    using ViewFactory = std::function<std::unique_ptr<CView>()>;

    ViewFactory m_createView;
    CDocument* m_pCurrentDoc = nullptr;
    CDocTemplate* m_pNewDocTemplate = nullptr;
    CFrameWnd* m_pCurrentFrame = nullptr;
};
