#pragma once
// Pages of a PDF document drawn through the framework's device context, without a display:
// cairo lays the pages out, pango sets the text in the faces fontconfig finds, and the file's
// bytes go to a writer. Dots are 360 to the inch over the whole sheet.
#include <functional>
#include <memory>
#include <string_view>

#include "framework/ui/print/DrawingSurface.h"

class PdfSurface : public DrawingSurface {
  public:
    static constexpr int kDotsPerInch = 360;
    // Takes the next bytes of the file; false stops the document as failed.
    using Writer = std::function<bool(std::string_view bytes)>;

    // Every page is nWidthTenthsMm x nHeightTenthsMm.
    PdfSurface(Writer writer, int nWidthTenthsMm, int nHeightTenthsMm);
    PdfSurface(const PdfSurface&) = delete;
    PdfSurface& operator=(const PdfSurface&) = delete;
    ~PdfSurface() override;

    // Ends the page drawn so far; what is drawn next is on a new page.
    void EndPage();
    // Ends the document (the pages ended); false when cairo or the writer failed.
    bool Finish();

    void GetTextMetrics(const CFont& font, TEXTMETRIC& metrics) override;
    void TextOut(const CFont& font, int x, int y, const CString& strText) override;
    int GetTextWidth(const CFont& font, const CString& strText) override;
    void Line(int x1, int y1, int x2, int y2) override;
    int GetDeviceCaps(int nIndex) const override;

  private:
    class Impl;
    std::unique_ptr<Impl> m_pImpl;
};
