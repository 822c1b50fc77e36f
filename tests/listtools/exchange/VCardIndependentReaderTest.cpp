// A realistic book written as a vCard file and read by another program's reader: Python's
// vobject, run as its own process, must find every person's name, numbers and address.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "framework/base/CodePage.h"
#include "listtools/exchange/ExchangeBooks.h"
#include "support/FileBytes.h"
#include "support/TempFolder.h"

namespace {

std::string Cleaned(std::string text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, 2, "\r\n") == 0) {
            out += "\\n";
            ++i;
        } else if (text[i] == '\\') {
            out += "\\\\";
        } else {
            out += text[i];
        }
    }
    return out;
}

// What vobject must report of a person: the line the script prints.
std::string ExpectedLine(const PersonFields& p) {
    std::string family = p[0];
    std::string given;
    for (const std::string space : {" ", "　"}) {
        const size_t n = p[0].find(space);
        if (n != std::string::npos && (given.empty() || n < family.size())) {
            family = p[0].substr(0, n);
            given = p[0].substr(n + space.size());
        }
    }
    std::string label;
    for (const std::string& part : {p[3].empty() ? "" : "〒" + p[3], p[4], p[5]}) {
        if (!part.empty()) {
            label += (label.empty() ? "" : "\\n") + Cleaned(part);
        }
    }
    std::string line;
    for (const std::string& value : {p[0], family, given, p[1], p[2], p[4], p[5], p[3]}) {
        line += Cleaned(value) + "\t";
    }
    return line + label;
}

std::vector<std::string> RunVobject(const CString& strPath) {
    const std::string command = "/usr/bin/python3 " ZOKEL_TEST_DATA_DIR
                                "/exchange/vobject_cards.py '" +
                                strPath.ToStdString() + "' 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    std::vector<std::string> lines;
    std::string line;
    for (int ch = std::fgetc(pipe); ch != EOF; ch = std::fgetc(pipe)) {
        if (ch == '\n') {
            lines.push_back(line);
            line.clear();
        } else {
            line += static_cast<char>(ch);
        }
    }
    EXPECT_EQ(pclose(pipe), 0) << line;
    return lines;
}

class VCardIndependentReaderTest : public ::testing::TestWithParam<VCardVersion> {};

TEST_P(VCardIndependentReaderTest, VobjectReadsEveryPersonAsTheBookHoldsThem) {
    People book = EveryKindOfText();
    const People realistic = RealisticBook(2000);
    book.insert(book.end(), realistic.begin(), realistic.end());
    TempFolder folder;
    const CString strPath = folder.PathOf("book.vcf");
    const std::string text = VCardsOf(book, GetParam());
    WriteFileBytes(strPath, Bytes(text.begin(), text.end()));

    std::vector<std::string> expected;
    for (const PersonFields& person : Readable(book)) {
        expected.push_back(ExpectedLine(person));
    }
    EXPECT_EQ(RunVobject(strPath), expected);
}

INSTANTIATE_TEST_SUITE_P(Versions, VCardIndependentReaderTest,
                         ::testing::Values(VCardVersion::V4_0, VCardVersion::V3_0),
                         [](const auto& info) {
                             return std::string(info.param == VCardVersion::V4_0 ? "v4" : "v3");
                         });

}  // namespace
