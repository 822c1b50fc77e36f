/*
 * Turns lists, records, row numbers and paths into one-line text; the first three collect strings
 * in a vector, which Listed joins.
 */
#include "app/SoakStory.h"

#include "support/Cp932.h"

namespace {

std::string Listed(const std::vector<std::string>& parts, const char* pszBetween) {
    std::string text;
    for (const std::string& part : parts) {
        // The separator waits until text is non-empty, so leading empty parts leave no trace: ""
        // then "a" gives "a".
        text += (text.empty() ? "" : pszBetween) + part;
    }
    return text;
}

}  // namespace

std::string Join(const std::vector<std::string>& parts) {
    return Listed(parts, " | ");
}

std::string Describe(const BookModel::Record& record) {
    std::vector<std::string> fields;
    for (const CString& field : record) {
        fields.push_back("\"" + Utf8(field) + "\"");
    }
    return "{" + Listed(fields, ", ") + "}";
}

std::string DescribeRows(const std::vector<int>& rows) {
    std::vector<std::string> numbers;
    for (int nRow : rows) {
        numbers.push_back(std::to_string(nRow));
    }
    return "{" + Listed(numbers, ",") + "}";
}

std::string FileNameOf(const CString& strPath) {
    const std::string path = strPath.GetString();
    // Without a slash, rfind gives npos and npos + 1 wraps to 0: the whole string comes back.
    return path.substr(path.rfind('/') + 1);
}
