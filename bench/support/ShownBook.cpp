/*
 * Builds the document's records first, then the frame with a view on them, and sends later changes
 * to the view as hints.
 */
#include "support/ShownBook.h"

#include <memory>

#include "app/resource.h"
#include "app/resources/AppResources.h"
#include "data/PersonFieldTable.h"
#include "framework/ui/docview/CCreateContext.h"
#include "support/BookGenerator.h"
#include "view/CUpdateHint.h"

namespace bench {

ShownBook::ShownBook(int nRecords) {
    AddZokelResources();
    GenerateBook(m_doc.m_records, nRecords);
    CCreateContext context;
    context.m_createView = [] { return std::make_unique<CZokelView>(); };
    context.m_pCurrentDoc = &m_doc;
    m_frame.LoadFrame(IDR_MAINFRAME, WS_OVERLAPPEDWINDOW, nullptr, &context);
    // The cast relies on the factory above, which creates a CZokelView.
    m_pView = static_cast<CZokelView*>(m_frame.GetActiveView());
    m_pView->OnInitialUpdate();
}

// The window goes first, while the records its view lists still exist.
ShownBook::~ShownBook() {
    m_frame.DestroyWindow();
    m_doc.m_records.DeleteAll();
}

void ShownBook::Hint(int nKind, int nIndex) {
    CDWordArray indices;
    indices.Add(static_cast<DWORD>(nIndex));
    auto pHint = std::make_unique<CUpdateHint>(nKind, &indices);
    m_doc.UpdateAllViews(nullptr, 0, pHint.get());
}

// Rebuilds the record from its texts; release hands ownership to the caller.
CPersonRecord* ShownBook::CopyOf(int nIndex) const {
    return RecordOf(TextsOf(*m_doc.m_records.GetRecord(nIndex))).release();
}

}  // namespace bench
