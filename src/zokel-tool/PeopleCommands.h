#pragma once
// zokel-tool's commands that carry people to and from other address books.
#include "listtools/exchange/VCardWriter.h"
#include "zokel-tool/ReportingToolkit.h"

// Writes every record of the book IN, in book order, as a vCard file OUT, which is replaced
// only once the whole book has been read and written. Returns the exit status.
int ExportVCard(const ReportingToolkit& toolkit, const char* pszIn, const char* pszOut,
                VCardVersion version);

// Makes the book OUT of the people of the vCard or CSV file IN, each change on the way one
// line on standard error. Returns the exit status.
int ImportPeople(ReportingToolkit& toolkit, const char* pszIn, const char* pszOut);
