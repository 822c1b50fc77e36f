/*
 * Converts settings text to a list of sections and back. Parse keeps sections in order of first
 * appearance and entries in order of reading, and Write puts them out in that same order. A round
 * trip can change the text: line ends become "\n", repeated sections are merged, and skipped lines
 * and sections without entries disappear.
 */
#include "framework/ui/desktop/SettingsText.h"

#include <strings.h>

#include <cctype>
#include <unordered_map>

namespace SettingsText {

namespace {

std::string Folded(std::string_view name) {
    std::string folded(name);
    for (char& ch : folded) {
        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    }
    return folded;
}

}  // namespace

bool SameName(const CString& a, const CString& b) {
    return strcasecmp(a.GetString(), b.GetString()) == 0;
}

std::vector<Section> Parse(std::string_view text) {
    std::vector<Section> sections;
    // Where each name's section is, so that a repeated one costs no search.
    std::unordered_map<std::string, size_t> places;
    // Stays null until the first section line, so values before it are dropped.
    Section* pSection = nullptr;
    while (!text.empty()) {
        const size_t nEnd = text.find('\n');
        std::string_view line = text.substr(0, nEnd);
        text = nEnd == std::string_view::npos ? std::string_view() : text.substr(nEnd + 1);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
            const std::string_view name = line.substr(1, line.size() - 2);
            // The size is the index a new section is about to get, so the push_back must follow
            // directly. For a known name try_emplace keeps the old index, and the first spelling
            // of the name stays.
            const auto [place, bNew] = places.try_emplace(Folded(name), sections.size());
            if (bNew) {
                sections.push_back({CString(name), {}});
            }
            // Fetched again after each possible push_back, because a growing vector moves its
            // elements and would leave an older pointer dangling.
            pSection = &sections[place->second];
        } else if (const size_t nEquals = line.find('=');
                   pSection != nullptr && nEquals != std::string_view::npos && nEquals > 0) {
            // The first "=" splits the line, so "a=b=c" gives the name "a" and the value "b=c".
            // Blanks around it are kept, and an empty value is still an entry.
            pSection->entries.emplace_back(CString(line.substr(0, nEquals)),
                                           CString(line.substr(nEquals + 1)));
        }
    }
    return sections;
}

std::string Write(const std::vector<Section>& sections) {
    std::string text;
    for (const Section& section : sections) {
        if (section.entries.empty()) {
            continue;
        }
        text.append("[").append(section.strName.View()).append("]\n");
        for (const auto& [strEntry, strValue] : section.entries) {
            text.append(strEntry.View()).append("=").append(strValue.View()).append("\n");
        }
    }
    return text;
}

}  // namespace SettingsText
