// vCard files checked against other programs, each run as its own process: Python's vobject
// must read every person of a realistic book as the book holds them, and GNOME's Evolution data
// server import them so; the import must find every person of a book vobject writes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "framework/base/CodePage.h"
#include "listtools/exchange/ExchangeBooks.h"
#include "listtools/exchange/PeopleImport.h"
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

// The lines a script of ours prints, run by the system's Python with the arguments.
std::vector<std::string> RunPython(const char* pszScript, const std::string& arguments,
                                   const std::string& prefix = "") {
    const std::string command = prefix +
                                std::string("/usr/bin/python3 " ZOKEL_TEST_DATA_DIR "/exchange/") +
                                pszScript + " " + arguments + " 2>/dev/null";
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

People operator+(People a, const People& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The book as a vCard file in the folder; its path.
CString WriteVCardFile(const TempFolder& folder, const People& book, VCardVersion version) {
    const CString strPath = folder.PathOf("book.vcf");
    const std::string text = VCardsOf(book, version);
    WriteFileBytes(strPath, Bytes(text.begin(), text.end()));
    return strPath;
}

class VCardIndependentReaderTest : public ::testing::TestWithParam<VCardVersion> {};

TEST_P(VCardIndependentReaderTest, VobjectReadsEveryPersonAsTheBookHoldsThem) {
    TempFolder folder;
    const People book = EveryKindOfText() + RealisticBook(2000);
    const CString strPath = WriteVCardFile(folder, book, GetParam());

    std::vector<std::string> expected;
    for (const PersonFields& person : Readable(book)) {
        expected.push_back(ExpectedLine(person));
    }
    EXPECT_EQ(RunPython("vobject_cards.py", "'" + strPath.ToStdString() + "'"), expected);
}

INSTANTIATE_TEST_SUITE_P(Versions, VCardIndependentReaderTest,
                         ::testing::Values(VCardVersion::V4_0, VCardVersion::V3_0),
                         [](const auto& info) {
                             return std::string(info.param == VCardVersion::V4_0 ? "v4" : "v3");
                         });

TEST(VCardIntoEvolutionTest, TheEvolutionDataServerImportsEveryPersonAsTheBookHoldsThem) {
    TempFolder folder;
    const People book = EveryKindOfText() + RealisticBook(300);
    const CString strPath = WriteVCardFile(folder, book, VCardVersion::V4_0);

    // The server of a session of the test's own, keeping its books in the test's folder.
    const std::string home = folder.GetPath().ToStdString();
    const std::string environment =
        "env HOME='" + home + "' XDG_DATA_HOME='" + home + "/data' XDG_CONFIG_HOME='" + home +
        "/config' XDG_CACHE_HOME='" + home + "/cache' dbus-run-session -- ";
    std::vector<std::string> lines =
        RunPython("eds_import.py", "'" + strPath.ToStdString() + "'", environment);
    std::vector<std::string> expected;
    for (const PersonFields& p : Readable(book)) {
        // The script's line without the label, which the server keeps apart.
        std::string line = ExpectedLine(p);
        expected.push_back(line.substr(0, line.rfind('\t')));
    }
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(lines, expected);
}

// The script's escapes undone: \\n is a line break, \\t a tab, \\\\ a backslash.
std::vector<std::string> Uncleaned(const std::string& line) {
    std::vector<std::string> values(1);
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '\t') {
            values.emplace_back();
        } else if (line[i] == '\\' && i + 1 < line.size()) {
            const char next = line[++i];
            values.back() += next == 'n' ? "\r\n" : next == 't' ? "\t" : std::string(1, next);
        } else {
            values.back() += line[i];
        }
    }
    return values;
}

TEST(VCardFromAnotherWriterTest, EveryPersonVobjectWritesIsImported) {
    TempFolder folder;
    const CString strPath = folder.PathOf("written by vobject.vcf");
    const std::vector<std::string> lines =
        RunPython("vobject_write_book.py", "'" + strPath.ToStdString() + "' 2000");
    ASSERT_EQ(lines.size(), 2000u);
    const Bytes bytes = ReadFileBytes(strPath);
    const PeopleImport::Result result = PeopleImport::Read(std::string(bytes.begin(), bytes.end()));
    EXPECT_EQ(result.damage, PeopleImport::Damage::None);

    std::vector<PersonFields> expected;
    std::vector<std::string> expectedMails;
    for (const std::string& line : lines) {
        const std::vector<std::string> values = Uncleaned(line);
        ASSERT_EQ(values.size(), 7u) << line;
        expected.push_back({values[0], values[1], values[2], values[3], values[4], values[5]});
        if (!values[6].empty()) {
            expectedMails.push_back(std::to_string(expected.size()) + " " + values[6]);
        }
    }
    EXPECT_EQ(Readable(result.people), expected);
    std::vector<std::string> mails;
    for (const PeopleImport::Change& change : result.changes) {
        EXPECT_EQ(change.kind, PeopleImport::ChangeKind::EmailAddress);
        mails.push_back(std::to_string(change.nRecord) + " " + change.detail);
    }
    EXPECT_EQ(mails, expectedMails);
}

}  // namespace
