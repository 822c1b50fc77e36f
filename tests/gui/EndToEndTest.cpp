// A whole session with the real program, driven from outside through the X server with
// xdotool, the way a person at the keyboard drives it: register two people through the menu
// and the entry dialog, save with Ctrl+S through the save dialog, quit, start again with the
// saved book and export it through the export dialog. The book and the CSV file must hold
// exactly the bytes their formats give for what was typed. A picture of the screen after
// each step goes to build/artifacts/end-to-end.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "gui/support/ProgramSession.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Hex(const char* pszHex) {
    Bytes bytes;
    std::istringstream in(pszHex);
    for (std::string strByte; in >> strByte;) {
        bytes.push_back(static_cast<std::uint8_t>(std::stoul(strByte, nullptr, 16)));
    }
    return bytes;
}

// Bytes as hexadecimal text, so that a failure shows where two files part.
std::string HexText(const Bytes& bytes) {
    std::string strText;
    for (std::uint8_t b : bytes) {
        char szByte[4];
        std::snprintf(szByte, sizeof szByte, "%02x ", b);
        strText += szByte;
    }
    return strText;
}

Bytes ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// One field as the user types it and as code page 932 stores it.
struct Field {
    const char* pszTyped;
    const char* pszStoredHex;
};

// Name, telephone, mobile, postal code, address 1, address 2: the order of the dialog's
// fields, of the file and of the CSV columns.
using Person = std::vector<Field>;

const std::vector<Person>& People() {
    static const std::vector<Person> people = {
        {
            {"山田 太郎", "8e 52 93 63 20 91 be 98 59"},
            {"03-1234-5678", "30 33 2d 31 32 33 34 2d 35 36 37 38"},
            {"090-1111-2222", "30 39 30 2d 31 31 31 31 2d 32 32 32 32"},
            {"100-0001", "31 30 30 2d 30 30 30 31"},
            {"東京都千代田区", "93 8c 8b 9e 93 73 90 e7 91 e3 93 63 8b e6"},
            {"ﾋﾞﾙ 5F", "cb de d9 20 35 46"},  // half-width katakana: one byte each
        },
        {
            {"鈴木　花子", "97 e9 96 d8 81 40 89 d4 8e 71"},  // an ideographic space inside
            {"", ""},
            {"080-3333-4444", "30 38 30 2d 33 33 33 33 2d 34 34 34 34"},
            {"", ""},
            {"大阪府\"北\"", "91 e5 8d e3 95 7b 22 96 6b 22"},
            {"2-3, 本町", "32 2d 33 2c 20 96 7b 92 ac"},
        },
    };
    return people;
}

// A record count, then per field a one-byte length (all fields here are shorter than 255
// bytes) and the field's bytes.
Bytes ExpectedBook() {
    const auto nCount = static_cast<std::uint32_t>(People().size());
    Bytes book = {static_cast<std::uint8_t>(nCount), static_cast<std::uint8_t>(nCount >> 8),
                  static_cast<std::uint8_t>(nCount >> 16), static_cast<std::uint8_t>(nCount >> 24)};
    for (const Person& person : People()) {
        for (const Field& field : person) {
            const Bytes stored = Hex(field.pszStoredHex);
            book.push_back(static_cast<std::uint8_t>(stored.size()));
            book.insert(book.end(), stored.begin(), stored.end());
        }
    }
    return book;
}

// A field holding a comma, a double quote or a line break goes between double quotes, each
// double quote inside doubled, so that it reads back as one value; other fields go as they are.
void AppendCsvField(Bytes& csv, const Bytes& field) {
    bool bQuoted = false;
    for (std::uint8_t b : field) {
        bQuoted = bQuoted || b == ',' || b == '"' || b == '\r' || b == '\n';
    }
    if (!bQuoted) {
        csv.insert(csv.end(), field.begin(), field.end());
        return;
    }
    csv.push_back('"');
    for (std::uint8_t b : field) {
        csv.push_back(b);
        if (b == '"') {
            csv.push_back('"');
        }
    }
    csv.push_back('"');
}

// The column titles, then one line per person; fields joined by commas, lines ended by CR LF.
Bytes ExpectedCsv() {
    Bytes csv = Hex(
        "8e 81 96 bc 2c 93 64 98 62 94 d4 8d 86 2c 8c 67 91 d1 87 82 2c 97 58 95 d6 94 d4 8d 86 "
        "2c 8f 5a 8f 8a 82 50 2c 8f 5a 8f 8a 82 51 0d 0a");
    for (const Person& person : People()) {
        for (size_t i = 0; i < person.size(); ++i) {
            if (i > 0) {
                csv.push_back(',');
            }
            AppendCsvField(csv, Hex(person[i].pszStoredHex));
        }
        csv.push_back('\r');
        csv.push_back('\n');
    }
    return csv;
}

class EndToEnd : public ProgramSession {
  protected:
    EndToEnd() : ProgramSession("end-to-end") {}

    void Register(const std::string& strMainWindow, size_t nPerson) {
        std::vector<std::string> fields;
        for (const Field& field : People()[nPerson]) {
            fields.push_back(field.pszTyped);
        }
        ProgramSession::Register(strMainWindow, fields, "person-" + std::to_string(nPerson + 1));
    }
};

TEST_F(EndToEnd, TwoPeopleRegisteredSavedReopenedAndExported) {
    const std::filesystem::path book = m_folder.PathOf("books/住所録.sc1").GetString();
    const std::filesystem::path csv = m_folder.PathOf("books/名簿.csv").GetString();

    // A new book, two people typed in through the menu and the entry dialog.
    std::string strMain = Start({}, "無題 - Zokel");
    ASSERT_FALSE(strMain.empty()) << "no main window titled 無題 - Zokel";
    m_desktop.Picture("started");
    for (size_t i = 0; i < People().size(); ++i) {
        Register(strMain, i);
        if (HasFatalFailure()) {
            return;
        }
    }
    m_desktop.Picture("two-people-registered");

    // Ctrl+S on a new book opens the save dialog in the books folder, proposing 無題.sc1; the
    // user types the name over it. (A typed path would open the dialog's completion list,
    // which then takes the Return meant for the dialog.)
    m_desktop.Focus(strMain);
    m_desktop.Keys({"ctrl+s"});
    const std::string strSave = m_desktop.WaitForWindow("名前を付けて保存");
    ASSERT_FALSE(strSave.empty()) << "Ctrl+S did not open the save dialog";
    m_desktop.Focus(strSave);
    m_desktop.Keys({"ctrl+a"});
    m_desktop.Type(book.filename().string());
    m_desktop.Picture("save-dialog");
    m_desktop.Keys({"Return"});
    ASSERT_FALSE(m_desktop.WaitForWindow("住所録.sc1 - Zokel").empty())
        << "the main window does not carry the saved book's name";
    m_desktop.Picture("saved");
    ASSERT_NO_FATAL_FAILURE(Quit(strMain));
    EXPECT_EQ(HexText(ReadBytes(book)), HexText(ExpectedBook()));

    // Started again with the book, the program shows both people; "色々(&I)", its third item
    // "エクスポート(CSV形式)", a file name, Enter to the folder box, a folder, Tab past the
    // browse button to OK and Enter.
    strMain = Start({book.string()}, "住所録.sc1 - Zokel");
    ASSERT_FALSE(strMain.empty()) << "the saved book did not open";
    m_desktop.Picture("reopened");
    ASSERT_NO_FATAL_FAILURE(ChooseFromMenu(strMain, "alt+i", 2, "Return", "tools-menu"));
    const std::string strExport = m_desktop.WaitForWindow("エクスポート(CSV形式)");
    ASSERT_FALSE(strExport.empty()) << "the export dialog did not open";
    m_desktop.Focus(strExport);
    m_desktop.Type(csv.filename().string());
    m_desktop.Keys({"Return"});
    m_desktop.Type(csv.parent_path().string());
    m_desktop.Keys({"Tab", "Tab"});
    m_desktop.Picture("export-dialog");
    m_desktop.Keys({"Return"});

    // The message that the two rows went out, answered with Enter.
    const std::string strDone = m_desktop.WaitForWindow("zokel");
    ASSERT_FALSE(strDone.empty()) << "no message after the export";
    m_desktop.Picture("exported");
    m_desktop.Focus(strDone);
    m_desktop.Keys({"Return"});
    EXPECT_TRUE(m_desktop.WaitUntilGone(strDone));
    Quit(strMain);
    EXPECT_EQ(HexText(ReadBytes(csv)), HexText(ExpectedCsv()));
    EXPECT_EQ(HexText(ReadBytes(book)), HexText(ExpectedBook())) << "the export changed the book";
}

// A FIFO met by the real program, given on its command line and chosen in the save dialog: the
// message comes at once instead of a program that hangs, and the FIFO stays a FIFO.
TEST_F(EndToEnd, AFifoOnTheCommandLineOrChosenInTheSaveDialogIsRefusedAtOnce) {
    const std::filesystem::path fifo = m_folder.PathOf("books/fifo.sc1").GetString();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);

    // The book cannot be opened, so the program says so and ends, as for any such book.
    const std::string strRefused = Start({fifo.string()}, "zokel");
    ASSERT_FALSE(strRefused.empty()) << "no message for the FIFO: the program waits on it";
    m_desktop.Picture("fifo-on-the-command-line");
    m_desktop.Focus(strRefused);
    m_desktop.Keys({"Return"});
    EXPECT_NE(WaitForExit(), -1) << "the program did not end after the message";

    // "ﾌｧｲﾙ(&F)", then "名前を付けて保存(&A)..." by its letter, the FIFO's name, and "Replace"
    // in GTK's question whether to replace what is there.
    const std::string strMain = Start({}, "無題 - Zokel");
    ASSERT_FALSE(strMain.empty());
    ASSERT_NO_FATAL_FAILURE(ChooseFromMenu(strMain, "alt+f", 0, "a", ""));
    const std::string strSave = m_desktop.WaitForWindow("名前を付けて保存");
    ASSERT_FALSE(strSave.empty()) << "no save dialog";
    m_desktop.Focus(strSave);
    m_desktop.Keys({"ctrl+a"});
    m_desktop.Type(fifo.filename().string());
    m_desktop.Keys({"Return"});
    m_desktop.Picture("save-as-fifo");
    m_desktop.Keys({"alt+r"});
    std::string strMessage = m_desktop.WaitForWindow("zokel");
    ASSERT_FALSE(strMessage.empty()) << "no message for the FIFO: the save waits on it";
    m_desktop.Picture("save-as-fifo-refused");
    m_desktop.Focus(strMessage);
    m_desktop.Keys({"Return"});
    EXPECT_TRUE(m_desktop.WaitUntilGone(strMessage));
    EXPECT_FALSE(m_desktop.WaitForWindow("無題 - Zokel").empty()) << "the book is still new";
    struct stat st;
    ASSERT_EQ(::lstat(fifo.c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    EXPECT_EQ(std::vector<std::filesystem::path>(
                  std::filesystem::directory_iterator(m_folder.PathOf("books").GetString()), {}),
              std::vector<std::filesystem::path>{fifo})
        << "no temporary file left";
    Quit(strMain);
}

}  // namespace
