/*
 * Draws through one cairo context scaled so that callers' dots land on PDF points, with one pango
 * layout reused for every text. Each text call first resolves its font to a cached description
 * with its metrics, so measured and drawn text share the same setup. Cairo passes the file's bytes
 * to the writer through a static callback, and a refusal there is remembered until the document is
 * finished. Drawing and ending pages must come before finishing.
 */
#include "toolkit/pdf/PdfSurface.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <tuple>

#include "framework/base/CodePage.h"
#include "framework/ui/print/CFont.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <pango/pangocairo.h>

namespace {

constexpr double kPointsPerInch = 72.0;
constexpr double kTenthsMmPerInch = 254.0;
// The size a face is measured at, to learn its cell for a size.
constexpr double kMeasuringSize = 1000.0;
// A font that names no size gets the cell of 12-point text.
constexpr double kDefaultCellDots = 12.0 * PdfSurface::kDotsPerInch / 72.0;

// A text whose width is the face's average character's times kMeasuredWidth: half-width
// letters and full-width kana, as a Japanese text mixes them.
constexpr char kMeasuredText[] = "xあ";
constexpr double kMeasuredWidth = 3.0;

struct FontMetrics {
    double dAscent = 0;
    double dDescent = 0;
    double dAverageWidth = 0;
};

}  // namespace

class PdfSurface::Impl {
  public:
    Impl(Writer writer, int nWidthTenthsMm, int nHeightTenthsMm)
        : m_writer(std::move(writer)),
          m_nWidthDots(Dots(nWidthTenthsMm)),
          m_nHeightDots(Dots(nHeightTenthsMm)) {
        // Cairo keeps this pointer and hands it back to Write, so the object must stay at its
        // address while the surface lives. The page size is in points: 2100 tenths of a millimetre
        // are 2100 * 72 / 254 = 595.28.
        m_pSurface = cairo_pdf_surface_create_for_stream(
            &Impl::Write, this, nWidthTenthsMm * kPointsPerInch / kTenthsMmPerInch,
            nHeightTenthsMm * kPointsPerInch / kTenthsMmPerInch);
        m_pCairo = cairo_create(m_pSurface);
        // One unit becomes one dot, 72 / 360 = 0.2 points. Coordinates, the line width and the
        // font sizes below all count in these units.
        cairo_scale(m_pCairo, kPointsPerInch / kDotsPerInch, kPointsPerInch / kDotsPerInch);
        cairo_set_source_rgb(m_pCairo, 0, 0, 0);
        cairo_set_line_width(m_pCairo, 1);
        m_pContext = pango_cairo_create_context(m_pCairo);
        // Positions and widths as the outlines have them: a PDF has no pixels to snap to.
        cairo_font_options_t* pOptions = cairo_font_options_create();
        cairo_font_options_set_hint_metrics(pOptions, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_hint_style(pOptions, CAIRO_HINT_STYLE_NONE);
        pango_cairo_context_set_font_options(m_pContext, pOptions);
        cairo_font_options_destroy(pOptions);
        // Pango rounds glyph positions to whole units by default, separately from cairo's hinting,
        // so this has to be turned off as well.
        pango_context_set_round_glyph_positions(m_pContext, FALSE);
        // Kanji that Chinese and Japanese faces share take their Japanese shapes.
        pango_context_set_language(m_pContext, pango_language_from_string("ja"));
        m_pLayout = pango_layout_new(m_pContext);
    }
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;
    ~Impl() {
        for (auto& entry : m_fonts) {
            pango_font_description_free(entry.second.pDescription);
        }
        g_object_unref(m_pLayout);
        g_object_unref(m_pContext);
        cairo_destroy(m_pCairo);
        // When Finish was not called, dropping the last reference finishes the document, which can
        // still call Write. The writer is a member and outlives this body.
        cairo_surface_destroy(m_pSurface);
    }

    static int Dots(int nTenthsMm) {
        // Rounds to the nearest dot: 4200 tenths are 5952.76 dots and become 5953.
        return static_cast<int>(std::lround(nTenthsMm * kDotsPerInch / kTenthsMmPerInch));
    }

    void EndPage() { cairo_show_page(m_pCairo); }

    bool Finish() {
        // Finishing flushes the remaining bytes through Write, so the failure flag and the
        // statuses are read only afterwards.
        cairo_surface_finish(m_pSurface);
        return !m_bWriteFailed && cairo_surface_status(m_pSurface) == CAIRO_STATUS_SUCCESS &&
               cairo_status(m_pCairo) == CAIRO_STATUS_SUCCESS;
    }

    void GetTextMetrics(const CFont& font, TEXTMETRIC& metrics) {
        const Realised& realised = Realise(font);
        metrics = TEXTMETRIC{};
        // The description holds an absolute size in pango units, so dividing by PANGO_SCALE gives
        // the em in dots.
        const double dEm = pango_font_description_get_size(realised.pDescription) /
                           static_cast<double>(PANGO_SCALE);
        metrics.tmAscent = std::lround(realised.metrics.dAscent);
        metrics.tmDescent = std::lround(realised.metrics.dDescent);
        // Adding the rounded parts keeps ascent plus descent equal to the height: 10.4 and 2.4
        // give 10 + 2 = 12, where rounding their sum would give 13.
        metrics.tmHeight = metrics.tmAscent + metrics.tmDescent;
        // The leading is what the cell has beyond the em, and 0 for a face whose cell is smaller
        // than its em.
        metrics.tmInternalLeading = std::max(0L, metrics.tmHeight - std::lround(dEm));
        metrics.tmAveCharWidth = std::lround(realised.metrics.dAverageWidth);
        metrics.tmMaxCharWidth = std::lround(dEm);
        // Reports the weight that Realise really asks for when the font leaves it open.
        metrics.tmWeight = font.GetWeight() == FW_DONTCARE ? FW_NORMAL : font.GetWeight();
    }

    void TextOut(const CFont& font, int x, int y, const CString& strText) {
        SetText(font, strText);
        cairo_save(m_pCairo);
        // Moving the origin to the text's top left corner first makes the rotation turn about that
        // point. The save and restore keep both changes from reaching later drawing.
        cairo_translate(m_pCairo, x, y);
        // Escapement turns the text counterclockwise, in tenths of a degree.
        const LONG nEscapement = font.GetLogFont().lfEscapement;
        if (nEscapement != 0) {
            // With y pointing down, cairo's positive angles turn clockwise, hence the minus: 900
            // gives -pi / 2, a quarter turn counterclockwise.
            cairo_rotate(m_pCairo, -nEscapement * M_PI / 1800.0);
        }
        cairo_move_to(m_pCairo, 0, 0);
        // The layout has to learn of the changed transformation before it is shown.
        pango_cairo_update_layout(m_pCairo, m_pLayout);
        pango_cairo_show_layout(m_pCairo, m_pLayout);
        cairo_restore(m_pCairo);
    }

    int GetTextWidth(const CFont& font, const CString& strText) {
        SetText(font, strText);
        PangoRectangle logical;
        pango_layout_get_extents(m_pLayout, nullptr, &logical);
        // Rounded up so that the reported width is not less than the text's advance: 100.2 dots
        // give 101.
        return static_cast<int>(std::ceil(logical.width / static_cast<double>(PANGO_SCALE)));
    }

    void Line(int x1, int y1, int x2, int y2) {
        // Along the middle of the dots, so that a line covers the dots it names.
        cairo_move_to(m_pCairo, x1 + 0.5, y1 + 0.5);
        cairo_line_to(m_pCairo, x2 + 0.5, y2 + 0.5);
        cairo_stroke(m_pCairo);
    }

    int Width() const { return m_nWidthDots; }
    int Height() const { return m_nHeightDots; }

  private:
    // The description belongs to the entry in m_fonts and is freed in the destructor. Copies of
    // this struct share the pointer and must not free it.
    struct Realised {
        PangoFontDescription* pDescription = nullptr;
        FontMetrics metrics;
    };
    // Face, height, weight, italic.
    using FontKey = std::tuple<std::string, LONG, LONG, BYTE>;

    static cairo_status_t Write(void* pClosure, const unsigned char* pData, unsigned int nLength) {
        auto* pImpl = static_cast<Impl*>(pClosure);
        // After one refusal the writer is not called again, even if cairo offers more bytes.
        if (pImpl->m_bWriteFailed ||
            !pImpl->m_writer(std::string_view(reinterpret_cast<const char*>(pData), nLength))) {
            pImpl->m_bWriteFailed = true;
            return CAIRO_STATUS_WRITE_ERROR;
        }
        return CAIRO_STATUS_SUCCESS;
    }

    // Measured on a line of text: the context's own metrics are in device units, which the
    // page's scale makes five times too large.
    FontMetrics Measure(const PangoFontDescription* pDescription) {
        // A layout of its own leaves the shared one's font and text alone, so m_pLaidOut stays
        // true.
        PangoLayout* pLayout = pango_layout_new(m_pContext);
        pango_layout_set_font_description(pLayout, pDescription);
        pango_layout_set_text(pLayout, kMeasuredText, -1);
        PangoRectangle logical;
        pango_layout_get_extents(pLayout, nullptr, &logical);
        FontMetrics metrics;
        metrics.dAscent = pango_layout_get_baseline(pLayout) / static_cast<double>(PANGO_SCALE);
        // The descent is the rest of the line below the baseline: a height of 1200 with the
        // baseline at 880 leaves 320.
        metrics.dDescent = logical.height / static_cast<double>(PANGO_SCALE) - metrics.dAscent;
        metrics.dAverageWidth = logical.width / static_cast<double>(PANGO_SCALE) / kMeasuredWidth;
        g_object_unref(pLayout);
        return metrics;
    }

    // The face at the size whose cell (a positive height) or characters without the internal
    // leading (a negative one, taken as the em) the font asks for.
    const Realised& Realise(const CFont& font) {
        const LOGFONT& logFont = font.GetLogFont();
        // Escapement is not part of the key because TextOut applies it as a rotation, so turned
        // and upright text share an entry.
        const FontKey key{CodePage::ToUtf8(logFont.lfFaceName), logFont.lfHeight, logFont.lfWeight,
                          logFont.lfItalic};
        auto it = m_fonts.find(key);
        if (it != m_fonts.end()) {
            return it->second;
        }
        PangoFontDescription* pDescription = pango_font_description_new();
        pango_font_description_set_family(pDescription, std::get<0>(key).c_str());
        pango_font_description_set_weight(
            pDescription, static_cast<PangoWeight>(
                              logFont.lfWeight == FW_DONTCARE ? FW_NORMAL : logFont.lfWeight));
        pango_font_description_set_style(
            pDescription, logFont.lfItalic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
        // A negative height is the em itself and needs no trial measurement: -50 gives a size of
        // 50 dots.
        double dSize = std::labs(logFont.lfHeight);
        if (logFont.lfHeight >= 0) {
            // The cell grows with the size: one measurement tells the size for the cell.
            pango_font_description_set_absolute_size(pDescription, kMeasuringSize * PANGO_SCALE);
            const FontMetrics measured = Measure(pDescription);
            const double dCell = logFont.lfHeight == 0 ? kDefaultCellDots : dSize;
            // Scales in proportion: if the face's cell is 1200 at size 1000, a wanted cell of 60
            // gives 1000 * 60 / 1200 = 50. A height of 0 asks for the default cell, 12 * 360 / 72
            // = 60 dots.
            dSize = kMeasuringSize * dCell / (measured.dAscent + measured.dDescent);
        }
        pango_font_description_set_absolute_size(pDescription, dSize * PANGO_SCALE);
        // Measured again at the final size, because these metrics are the ones kept and reported.
        Realised realised{pDescription, Measure(pDescription)};
        return m_fonts.emplace(key, realised).first->second;
    }

    void SetText(const CFont& font, const CString& strText) {
        const Realised& realised = Realise(font);
        // Each key has one entry, so comparing addresses tells whether the layout already has this
        // font.
        if (m_pLaidOut != &realised) {
            pango_layout_set_font_description(m_pLayout, realised.pDescription);
            m_pLaidOut = &realised;
        }
        m_utf8.clear();
        CodePage::AppendUtf8Of(strText.View(), m_utf8);
        // Pango copies the text, so the buffer can be cleared and refilled by the next call.
        pango_layout_set_text(m_pLayout, m_utf8.c_str(), static_cast<int>(m_utf8.size()));
    }

    Writer m_writer;
    bool m_bWriteFailed = false;
    int m_nWidthDots;
    int m_nHeightDots;
    cairo_surface_t* m_pSurface = nullptr;
    cairo_t* m_pCairo = nullptr;
    PangoContext* m_pContext = nullptr;
    PangoLayout* m_pLayout = nullptr;
    // A std::map does not move its entries when others are added, which keeps m_pLaidOut and the
    // references from Realise valid.
    std::map<FontKey, Realised> m_fonts;
    const Realised* m_pLaidOut = nullptr;  // the font of the layout now
    std::string m_utf8;
};

PdfSurface::PdfSurface(Writer writer, int nWidthTenthsMm, int nHeightTenthsMm)
    : m_pImpl(std::make_unique<Impl>(std::move(writer), nWidthTenthsMm, nHeightTenthsMm)) {}

PdfSurface::~PdfSurface() = default;

void PdfSurface::EndPage() {
    m_pImpl->EndPage();
}

bool PdfSurface::Finish() {
    return m_pImpl->Finish();
}

void PdfSurface::GetTextMetrics(const CFont& font, TEXTMETRIC& metrics) {
    m_pImpl->GetTextMetrics(font, metrics);
}

void PdfSurface::TextOut(const CFont& font, int x, int y, const CString& strText) {
    m_pImpl->TextOut(font, x, y, strText);
}

int PdfSurface::GetTextWidth(const CFont& font, const CString& strText) {
    return m_pImpl->GetTextWidth(font, strText);
}

void PdfSurface::Line(int x1, int y1, int x2, int y2) {
    m_pImpl->Line(x1, y1, x2, y2);
}

// The sizes are the whole sheet in dots, fixed at construction, and an index not listed answers 0.
int PdfSurface::GetDeviceCaps(int nIndex) const {
    switch (nIndex) {
        case LOGPIXELSX:
        case LOGPIXELSY:
            return kDotsPerInch;
        case HORZRES:
            return m_pImpl->Width();
        case VERTRES:
            return m_pImpl->Height();
        default:
            return 0;
    }
}
