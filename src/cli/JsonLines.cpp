/*
 * Turns an array of records into JSON text, one object per record, straight onto the stream.
 * WriteJsonLines builds the punctuation and keys, and WriteJsonString converts, quotes and escapes
 * each value.
 */
#include "cli/JsonLines.h"

#include <cstdio>
#include <string>

#include "data/CPersonArray.h"
#include "data/CPersonRecord.h"
#include "framework/base/CodePage.h"

namespace {

// A JSON string of the field; bytes that are not code page 932 show as U+FFFD.
void WriteJsonString(const CString& field, std::ostream& out) {
    out << '"';
    // The bytes are taken as unsigned, because a signed char would make the UTF-8 bytes from 0x80
    // up negative and send them into the escape branch.
    for (unsigned char ch : CodePage::ToUtf8(field)) {
        if (ch == '"' || ch == '\\') {
            out << '\\' << static_cast<char>(ch);
        } else if (ch < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", ch);
            out << escaped;
        } else {
            out << static_cast<char>(ch);
        }
    }
    out << '"';
}

}  // namespace

void WriteJsonLines(const CPersonArray& records, std::ostream& out) {
    for (int i = 0; i < records.GetSize(); ++i) {
        const CPersonRecord* record = records.GetRecord(i);
        const std::pair<const char*, CString> fields[] = {
            {"name", record->GetName()},         {"tel", record->GetTel()},
            {"mobile", record->GetMobile()},     {"zip", record->GetZip()},
            {"address1", record->GetAddress1()}, {"address2", record->GetAddress2()},
        };
        out << '{';
        for (const auto& [key, value] : fields) {
            // This compares pointers, not text: only the first entry holds that pointer, so the
            // comma goes before every field but the first.
            if (key != fields[0].first)
                out << ',';
            out << '"' << key << "\":";
            WriteJsonString(value, out);
        }
        out << "}\n";
    }
}
