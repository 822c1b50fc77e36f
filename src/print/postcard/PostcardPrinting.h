#pragma once
// The cards through the program's own print dialog, printers, file ports and preview, on
// postcard paper in portrait. The list's printer settings stay as they are: the cards take a
// copy of the program's printer.
#include "framework/base/CString.h"

class PostcardPages;

namespace PostcardPrinting {

// The print dialog, then the job; what the cards printed have to report is shown after it.
void Print(PostcardPages& pages, const CString& strTitle);
// The preview; its print button prints as Print does.
void Preview(PostcardPages& pages, const CString& strTitle);

}  // namespace PostcardPrinting
