#pragma once
// The text of a settings file: "[section]" lines, each followed by its "name=value" lines.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/base/CString.h"

namespace SettingsText {

struct Section {
    CString strName;
    std::vector<std::pair<CString, CString>> entries;
};

// Section and value names compare without letter case.
bool SameName(const CString& a, const CString& b);

// One pass over the text. A section that appears again gathers its later entries in its
// first place; lines that are neither a section nor a value are skipped.
std::vector<Section> Parse(std::string_view text);

// The sections that have entries, in order; one pass, whatever their number.
std::string Write(const std::vector<Section>& sections);

}  // namespace SettingsText
