#include "framework/base/CMemoryException.h"

#include "framework/base/StringTable.h"

// Memory runs out while a document is read far more often than anywhere else; the document
// flows choose the open or the save text themselves.
CString CMemoryException::GetErrorMessage() const {
    return AfxLoadString(AFX_IDP_FAILED_TO_OPEN_DOC);
}
