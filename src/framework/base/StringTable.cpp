/*
 * Finds texts by identifier and keeps each one converted after its first use. Loading asks the
 * cache, then the program's entries, then the framework's; adding a table changes the program's
 * entries and drops the cached texts they replace. Both maps are shared without a lock, so calls
 * from several threads must not overlap.
 */
#include "framework/base/StringTable.h"

#include <unordered_map>

#include "framework/base/CodePage.h"
#include "framework/base/FrameworkStrings.h"

namespace {

// The program's entries by identifier; the texts are the program's static literals.
std::unordered_map<UINT, const char*>& ProgramStrings() {
    // Built on first use, so a table may be added even while other files' globals are being
    // initialized.
    static std::unordered_map<UINT, const char*> strings;
    return strings;
}

// Every string asked for so far, already in code page 932.
std::unordered_map<UINT, CString>& ConvertedStrings() {
    static std::unordered_map<UINT, CString> strings;
    return strings;
}

const char* FindUtf8(UINT nID) {
    const auto& program = ProgramStrings();
    if (auto it = program.find(nID); it != program.end()) {
        return it->second;
    }
    for (const StringResource& resource : FrameworkStringTable()) {
        if (resource.nID == nID) {
            return resource.pszUtf8;
        }
    }
    return nullptr;
}

}  // namespace

void AfxAddStringTable(std::initializer_list<StringResource> table) {
    // A later table overrides an earlier one entry by entry.
    for (const StringResource& resource : table) {
        ProgramStrings()[resource.nID] = resource.pszUtf8;
        // Without this, a text loaded earlier would keep hiding its replacement.
        ConvertedStrings().erase(resource.nID);
    }
}

CString AfxLoadString(UINT nID) {
    auto& converted = ConvertedStrings();
    if (auto it = converted.find(nID); it != converted.end()) {
        return it->second;
    }
    const char* pszUtf8 = FindUtf8(nID);
    CString text = pszUtf8 != nullptr ? CodePage::FromUtf8(pszUtf8) : CString();
    // An identifier found nowhere is remembered too, as an empty text, until a table that has it
    // is added.
    converted.emplace(nID, text);
    return text;
}

CString AfxExtractSubString(const CString& strFull, int nSubString, char chSeparator) {
    // Field 1 of "a\nbc\nd": the loop finds the separator at 1 and moves the start to 2; the next
    // one is at 4, so Mid(2, 2) gives "bc". The last field has no separator after it and runs to
    // the end.
    int nStart = 0;
    for (int nField = 0; nField < nSubString; ++nField) {
        nStart = strFull.Find(chSeparator, nStart);
        if (nStart < 0) {
            return CString();
        }
        ++nStart;
    }
    const int nEnd = strFull.Find(chSeparator, nStart);
    return nEnd < 0 ? strFull.Mid(nStart) : strFull.Mid(nStart, nEnd - nStart);
}
