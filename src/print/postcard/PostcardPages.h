#pragma once
#include <vector>

#include "print/postcard/PostcardNotice.h"
#include "print/postcard/PostcardOptions.h"

class CDC;
class CPersonRecord;

// The address sides of postcards, one card a person, on 100 x 148 mm portrait paper. A page
// is drawn at the device's own resolution (LOGPIXELSX/Y), measured from the sheet's corner:
// a device whose printable area starts inside the sheet says where by PHYSICALOFFSETX/Y.
class PostcardPages {
  public:
    static constexpr int kPaperWidthTenthsMm = 1000;
    static constexpr int kPaperHeightTenthsMm = 1480;

    // The records must outlive the pages.
    PostcardPages(std::vector<const CPersonRecord*> people, PostcardOptions options);

    int GetPageCount() const noexcept { return static_cast<int>(m_people.size()); }
    // Draws card nPage (1-based); a page outside the cards draws nothing.
    void DrawPage(CDC& dc, int nPage);

    // What the cards drawn so far have to report, each once, in the order found.
    const std::vector<PostcardNotice>& GetNotices() const noexcept { return m_notices; }

  private:
    std::vector<const CPersonRecord*> m_people;
    PostcardOptions m_options;
    std::vector<PostcardNotice> m_notices;
    std::vector<bool> m_reported;  // a card's notices are in m_notices
    bool m_bSenderReported = false;
};
