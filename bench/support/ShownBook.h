#pragma once
// The main window showing a generated book, on whatever toolkit is set, after its initial
// update: the state the user is in once a big book is open.
#include "data/CPersonRecord.h"
#include "data/CZokelDoc.h"
#include "framework/ui/windows/CFrameWnd.h"
#include "view/CZokelView.h"

namespace bench {

class ShownBook {
  public:
    explicit ShownBook(int nRecords);
    ~ShownBook();
    ShownBook(const ShownBook&) = delete;
    ShownBook& operator=(const ShownBook&) = delete;

    // Sends the views an update hint of the kind for the one record.
    void Hint(int nKind, int nIndex);
    // A new record with the same fields as the one at the index.
    CPersonRecord* CopyOf(int nIndex) const;

    CZokelDoc m_doc;
    CFrameWnd m_frame;
    CZokelView* m_pView = nullptr;
};

}  // namespace bench
