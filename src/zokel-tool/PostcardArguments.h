#pragma once
// The arguments of "zokel-tool postcards": outside input, checked before anything is read.
#include <optional>
#include <string>
#include <vector>

#include "print/postcard/PostcardOptions.h"

// Rows nFirst to nLast of the list, 1-based.
struct RowRange {
    int nFirst = 0;
    int nLast = 0;

    bool operator==(const RowRange&) const = default;
};

struct PostcardArguments {
    std::string strIn;
    std::string strOut;
    // The rows in the order given; empty for every row.
    std::vector<RowRange> rows;
    PostcardOptions options;
};

// The arguments after "postcards", or nothing with strError saying why (UTF-8). Texts must be
// UTF-8 that code page 932 can hold, without control characters.
std::optional<PostcardArguments> ParsePostcardArguments(const std::vector<std::string>& args,
                                                        std::string& strError);

// "1,5-9" as rows 1 to 1 and 5 to 9; nothing for anything else (no spaces, ranges ascend, rows
// from 1).
std::optional<std::vector<RowRange>> ParseRowList(const std::string& strRows);
