#pragma once
// The printed table read back from its PDF: no text runs into another or across one of the
// table's vertical rules.
#include <vector>

#include "gui/support/PdfTools.h"

// The words of one upright page of the table. The rules are found from the heading "氏名",
// which stands 5 dots right of the left rule; a dot is a fifth of a point. They run from the
// headings down to the last row.
void ExpectTextsClearOfEachOtherAndOfTheRules(const std::vector<PdfWord>& words);
