#pragma once
#include <cstddef>  // before CArray.h, which uses size_t without including it
#include <memory>

#include "framework/base/CArray.h"
#include "framework/base/CString.h"
#include "framework/base/types.h"
#include "framework/ui/docview/CListView.h"
#include "framework/ui/list/CImageList.h"

class CCmdUI;
class CDC;
class CPersonRecord;
class CPrintInfo;
class CUpdateHint;
class CZokelDoc;

// The record list: row i shows record i of the document, in six columns, in one of four
// layouts. A full refresh rebuilds every row and clears the document's modified flag; a hint
// applies exactly the change it names and sets the flag.
class CZokelView : public CListView {
  public:
    CZokelView();
    ~CZokelView() override;

    CZokelDoc* GetDocument() const;

    // The title of column nColumn (0 to 5), as the list's header shows it; column c shows
    // field c of kPersonFields.
    static CString GetColumnTitle(int nColumn);

    // Once per New or Open: the first time also makes the image lists and columns and switches
    // to the report layout; then the full refresh and the print defaults.
    void OnInitialUpdate() override;
    // No hint: the full refresh. A CUpdateHint: its rows only.
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;

    // The layout commands ID_VIEW_REPORT to ID_VIEW_LIST.
    void OnViewMode(UINT nID);
    // Checks the layout's item (and only it) in the View menu and records the mode.
    void CheckViewMode(int nMode);
    // The selected rows, ascending; returns how many.
    int GetSelectedRows(CDWordArray& rows) const;

    // --- the record commands: each changes the document's records and sends the hint ---------
    // Registers a person through the entry dialog; the row is appended.
    void OnPersonNew();
    void OnPopupNew();
    // Edits or deletes the one selected record; nothing unless exactly one row is selected.
    void OnPersonModify();
    void OnPopupModify();
    // Deletes every selected record at once, without asking.
    void OnPopupDelete();
    // Edit is offered only while exactly one row is selected.
    void OnUpdatePersonModify(CCmdUI* pCmdUI);
    // Edits or deletes the record of the row that exists at nIndex, through the entry dialog.
    void EditRecord(int nIndex);

    // --- the list tools (tools/ZokelViewSearch.cpp, tools/ZokelViewColor.cpp) -----------------
    // Selects the rows whose text in the chosen column equals the search text exactly; the
    // first of them also gets the focus. The document is not touched.
    void OnToolSearch();
    // Lets the user recolour the list; on OK the list is rebuilt in the new colours and the
    // document's modified flag stays as it was.
    void OnToolColor();

    // --- CSV export (tools/ZokelViewExport.cpp) ----------------------------------------------
    // Asks for the file through the export dialog and writes the list to it.
    void OnToolExport();
    // Export (CSV and vCard) is offered only while the list has rows.
    void OnUpdateToolExport(CCmdUI* pCmdUI);

    // --- vCard export and import (listtools/ZokelViewVCardExport.cpp, ZokelViewImport.cpp) ---
    // Asks for the file in the save dialog and writes every record to it as a vCard, in list
    // order.
    void OnToolVCardExport();
    // Asks for a vCard or CSV file in the open dialog and appends its people to the book: the
    // new rows come in through the insert hint and are then the selection. Tells how many
    // came in and, in a dialog of its own, what was changed on the way.
    void OnToolImport();

    // --- printing (print/ZokelViewPrint.cpp; the page itself is print/AddressTablePage) -------
    // The page count and the job's one date and time stamp, then the framework's preparation.
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override;
    void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    // Page pInfo->m_nCurPage of the ruled address table, m_nRowsPerPage records to a page.
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;
    void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) override;

    // --- postcards (print/ZokelViewPostcards.cpp) --------------------------------------------
    // The postcard dialog, then the cards of the selected rows' or everyone's records printed
    // or previewed; the sender chosen is kept for the next time. The book is not touched.
    void OnFilePostcards();
    // Offered only while the list has rows.
    void OnUpdateFilePostcards(CCmdUI* pCmdUI);

    int m_nViewMode = 0;  // 1 report, 2 icon, 3 small icon, 4 list
    std::unique_ptr<CImageList> m_pSmallImageList;
    std::unique_ptr<CImageList> m_pLargeImageList;
    int m_nPageCount = 0;
    CString m_strPrintTime;
    CString m_strPrintDate;
    int m_nRowsPerPage;

  protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void OnDraw(CDC* pDC) override;
    // A double-clicked row is edited, whatever else is selected.
    void OnDblclk(NMHDR* pNMHDR, LRESULT* pResult);
    // The context menu, anchored at the top of the clicked row just right of its icon.
    void OnRclick(NMHDR* pNMHDR, LRESULT* pResult);

    DECLARE_MESSAGE_MAP()

  private:
    void SetUpList();
    void FullRefresh();
    void ApplyHint(const CUpdateHint& hint);
    // Inserts row nRow showing the record.
    void InsertRow(int nRow, const CPersonRecord& record);
    // Tells every view what changed in the records.
    void SendHint(int nKind, CDWordArray& indices);
    // Selects the rows from nFirst to the end and only them; nFirst takes the focus and is
    // scrolled into view.
    void SelectRowsFrom(int nFirst);
    // A4 landscape in the application's printer settings, at every initial update; nothing
    // while the system has no printer.
    void ApplyPrintDefaults();
};
