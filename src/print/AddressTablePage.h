#pragma once
#include "framework/base/CString.h"

class CDC;
class CPersonArray;

// The printed address list: a ruled table of a fixed number of records a page, in printer dots,
// headed by the title and the job's date and time and footed by the page number.
class AddressTablePage {
  public:
    // The records, the stamp texts and the page count stay the caller's and must outlive the
    // page; the stamp is the job's one date and time, the same on every page.
    AddressTablePage(const CPersonArray& records, int nRowsPerPage, int nPageCount,
                     const CString& strDate, const CString& strTime);

    // Page nPage (from 1) with its records: those from (nPage - 1) * rows a page on, as many as
    // there are up to a page's rows. The font selected before is selected again after.
    void Draw(CDC& dc, int nPage) const;

  private:
    // The title and the stamp; returns the height of the title's line.
    int DrawHead(CDC& dc) const;
    // The column headings between their two rules; returns the height of their line.
    int DrawHeadings(CDC& dc, int nTitleHeight) const;
    // The page's rows, each with its rule, the columns' rules from nTopRule down to the last
    // row's, and the page number line; the headings' line ends at nHeadingsFoot.
    void DrawRowsAndFooter(CDC& dc, int nPage, int nTopRule, int nHeadingsFoot) const;

    const CPersonArray& m_records;
    int m_nRowsPerPage;
    int m_nPageCount;
    const CString& m_strDate;
    const CString& m_strTime;
};
