#pragma once
#include <string>
#include <vector>

class ReportingToolkit;

// "zokel-tool postcards": the cards of the postcard command for the book's rows, as a PDF of
// postcard-sized pages. Notices about the cards go to standard error; they do not fail it.
int WritePostcards(const ReportingToolkit& toolkit, const std::vector<std::string>& args);
