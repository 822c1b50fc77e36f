#pragma once
// How the soak session puts what happened into words for its failure report.
#include <string>
#include <vector>

#include "framework/base/CString.h"
#include "support/BookModel.h"

// The parts one after another, separated by " | ".
std::string Join(const std::vector<std::string>& parts);
// The record's six texts, quoted, in UTF-8.
std::string Describe(const BookModel::Record& record);
// The rows as {1,4,5}.
std::string DescribeRows(const std::vector<int>& rows);
// The path's last part.
std::string FileNameOf(const CString& strPath);
