/*
 * Exercises RegisterShellFileTypes and UnregisterShellFileTypes by running them against a
 * temporary data folder and reading back what lands on disk. The fixture redirects the XDG
 * variables and fills a ShellRegistrationInfo that refers by ID to two icons drawn in code. A test
 * adjusts that info or plants files beforehand, calls the function, then compares a MIME package,
 * a desktop entry and a set of PNG icons with expected text or pixels. Small readers for Exec
 * lines and entry groups stand in for a desktop, so the tests check what a desktop would
 * understand as well as the raw bytes.
 */
#include "framework/ui/desktop/ShellRegistration.h"

#include <errno.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "framework/base/CodePage.h"
#include "framework/ui/resources/Resources.h"
#include "support/DesktopFileCheck.h"
#include "support/FailingFileSystem.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

constexpr UINT kAppIconID = 9128;
constexpr UINT kDocumentIconID = 9137;

// A square picture: a coloured frame (palette 1) round a transparent middle.
BitmapResource FramePicture(UINT nID, int nSize) {
    // The bitmap stores bare char pointers, so the strings behind them must outlive this call. A
    // static map keeps them for the whole run, and adding another size does not move the vectors
    // already stored.
    static std::map<int, std::vector<std::string>> rowsBySize;
    std::vector<std::string>& rows = rowsBySize[nSize];
    // Rows are built on the first request for a size and then left untouched. Appending to the
    // vector again could move the strings and leave earlier bitmaps with dangling pointers.
    if (rows.empty()) {
        for (int y = 0; y < nSize; ++y) {
            const bool bEdge = y == 0 || y == nSize - 1;
            // For size 16 the top and bottom rows are sixteen '1's and the others are '1',
            // fourteen dots, '1'. The size must be at least 2, because nSize - 2 becomes an
            // unsigned length.
            rows.push_back(bEdge ? std::string(nSize, '1')
                                 : "1" + std::string(nSize - 2, '.') + "1");
        }
    }
    // Colour 1 has to stay in step with SharpFrame, which expects the same 33 66 CC in its pixels.
    BitmapResource bitmap{nID, nSize, nSize, {0x000000, 0x3366CC}, {}};
    for (const std::string& row : rows) {
        bitmap.rows.push_back(row.c_str());
    }
    return bitmap;
}

// Binary mode keeps the bytes as they are. A file that cannot be opened reads as an empty string,
// so a missing file and an empty one look alike to callers.
std::string ReadText(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Missing parent folders are created first, since ofstream would not make them. The temporary
// stream closes at the end of its statement, so the text is in the file when the function returns.
void WriteText(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// Every file below the folder with its contents.
std::map<std::string, std::string> Snapshot(const fs::path& folder) {
    std::map<std::string, std::string> files;
    // The directory iterator throws on a folder that does not exist, which is a normal state here
    // when registration stopped before writing anything.
    if (!fs::exists(folder)) {
        return files;
    }
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            // Keys are paths relative to the folder, and the map sorts them. Tests that compare
            // lists of names rely on that order. Folders themselves are not recorded.
            files[fs::relative(entry.path(), folder).string()] = ReadText(entry.path());
        }
    }
    return files;
}

// A desktop's reading of an Exec line: the string escapes undone, then split into arguments
// by the quoting rules, "%%" read as "%".
std::vector<std::string> ExecArguments(const std::string& value) {
    // The two passes must stay apart and in this order, because the entry carries two layers of
    // escaping. Two backslashes and a dollar sign in the file become one backslash and a dollar
    // sign here, and the quoting pass below reduces that to the dollar sign alone.
    std::string unescaped;
    for (size_t i = 0; i < value.size(); ++i) {
        // A backslash at the very end has nothing to escape and is kept as an ordinary character.
        if (value[i] == '\\' && i + 1 < value.size()) {
            const char next = value[++i];
            unescaped += next == 'n'   ? '\n'
                         : next == 't' ? '\t'
                         : next == 'r' ? '\r'
                         : next == 's' ? ' '
                                       : next;
        } else {
            unescaped += value[i];
        }
    }
    std::vector<std::string> arguments;
    std::string current;
    bool bQuoted = false;
    bool bHasArgument = false;
    for (size_t i = 0; i < unescaped.size(); ++i) {
        const char ch = unescaped[i];
        // Inside quotes a backslash makes the next character literal, so an escaped quote joins
        // the argument instead of closing it. This branch has to come before the test for a quote.
        if (bQuoted && ch == '\\' && i + 1 < unescaped.size()) {
            current += unescaped[++i];
        } else if (ch == '"') {
            bQuoted = !bQuoted;
            // Opening a quote already counts as an argument, so a pair of quotes with nothing
            // between them yields an empty argument instead of vanishing.
            bHasArgument = true;
        } else if (ch == '%' && i + 1 < unescaped.size() && unescaped[i + 1] == '%') {
            // Just the doubled percent sign is folded. A field code such as %f passes through
            // unchanged and shows up as its own argument in the results.
            current += '%';
            ++i;
        } else if (ch == ' ' && !bQuoted) {
            // The flag, not the length of the text, decides whether something is stored, so
            // several spaces in a row add no empty arguments.
            if (bHasArgument) {
                arguments.push_back(current);
            }
            current.clear();
            bHasArgument = false;
        } else {
            current += ch;
            bHasArgument = true;
        }
    }
    // The last argument has no space after it to trigger the store in the loop.
    if (bHasArgument) {
        arguments.push_back(current);
    }
    return arguments;
}

// The values of one group of a desktop entry, by key.
std::map<std::string, std::string> EntryGroup(const std::string& text, const std::string& group) {
    std::map<std::string, std::string> values;
    std::istringstream lines(text);
    std::string line;
    bool bInGroup = false;
    while (std::getline(lines, line)) {
        if (!line.empty() && line.front() == '[') {
            // The whole header line must match, which keeps the Exec of "Desktop Entry" apart from
            // the Exec of "Desktop Action print". A key such as Name[ja] is no header, because its
            // bracket is not the first character.
            bInGroup = line == "[" + group + "]";
        } else if (bInGroup && line.find('=') != std::string::npos) {
            // The split is at the first equals sign, so a value may contain more of them. Escapes
            // stay as written, and a repeated key keeps its last value.
            values[line.substr(0, line.find('='))] = line.substr(line.find('=') + 1);
        }
    }
    return values;
}

// Googletest builds a new fixture for each test, so a test may change m_info or fill the folders
// without affecting the next one.
class ShellRegistrationTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The registration info names its icons by ID, so both must be in the resources before a
        // test registers. Each comes in two art sizes, which lets the icon checks tell which
        // picture a file was drawn from.
        AfxAddIcon({kAppIconID, {FramePicture(kAppIconID, 32), FramePicture(kAppIconID, 16)}});
        AfxAddIcon({kDocumentIconID,
                    {FramePicture(kDocumentIconID, 32), FramePicture(kDocumentIconID, 16)}});
        // Both variables are redirected before registration runs. Output then goes to the
        // temporary folder, and type claims installed on the machine running the tests do not
        // influence the results.
        SaveEnvironment("XDG_DATA_HOME", m_dataHome.string());
        SaveEnvironment("XDG_DATA_DIRS", m_systemData.string());
        m_info.strAppName = "Zokel";
        // The literals here are UTF-8 and are converted to the program's code page. The entry is
        // expected to hold them as UTF-8 again, so the tests cover the way back too.
        m_info.strLocalAppName = CodePage::FromUtf8("Zokel 住所録");
        m_info.strComment = "Address book";
        m_info.strLocalComment = CodePage::FromUtf8("氏名・電話番号・住所の住所録");
        m_info.strCategories = "Office;ContactManagement;";
        m_info.strFileTypeId = "Zokel.Document";
        m_info.strFileTypeName = "Zokel Document";
        m_info.strExtension = ".sc1";
        m_info.strExecutablePath = "/opt/zokel/bin/zokel";
        m_info.nAppIconID = kAppIconID;
        m_info.nDocumentIconID = kDocumentIconID;
        m_info.bRefreshCaches = FALSE;
    }

    void TearDown() override {
        for (const auto& [name, value] : m_savedEnvironment) {
            // A variable that was unset is removed again rather than set to an empty string, as
            // the two are different states for a reader of the environment.
            if (value.has_value()) {
                ::setenv(name.c_str(), value->c_str(), 1);
            } else {
                ::unsetenv(name.c_str());
            }
        }
    }

    // Call this once per name in a test. A second call would record the test's own value as the
    // one to restore.
    void SaveEnvironment(const std::string& name, const std::string& value) {
        const char* pszOld = std::getenv(name.c_str());
        // The old value is copied into a string before setenv runs, because the pointer from
        // getenv may not stay valid once the variable changes.
        m_savedEnvironment[name] =
            pszOld != nullptr ? std::optional<std::string>(pszOld) : std::nullopt;
        ::setenv(name.c_str(), value.c_str(), 1);
    }

    std::string DesktopEntry() const { return ReadText(m_dataHome / "applications/zokel.desktop"); }
    std::string MimePackage() const { return ReadText(m_dataHome / "mime/packages/zokel.xml"); }

    // This must stay the first of the members, as members are initialised in declaration order and
    // the two paths below are built from its path.
    TempFolder m_folder;
    fs::path m_dataHome = fs::path(m_folder.GetPath().GetString()) / "data";
    fs::path m_systemData = fs::path(m_folder.GetPath().GetString()) / "system";
    ShellRegistrationInfo m_info;
    std::map<std::string, std::optional<std::string>> m_savedEnvironment;
};

// Each icon file written and the size it is drawn at, largest first.
struct IconFileCase {
    const char* pszFile;
    int nSize;
    int nArtSize;  // the resource image it is drawn from
};

// The 48 pixel icons come from the 16 pixel art because 48 is three times 16 but one and a half
// times 32, and a fraction could not give equal blocks. The other sizes from 32 up are whole
// multiples of 32. The number of rows also feeds the file count in a later test.
const IconFileCase kIconFiles[] = {
    {"icons/hicolor/256x256/mimetypes/application-x-zokel-document.png", 256, 32},
    {"icons/hicolor/128x128/mimetypes/application-x-zokel-document.png", 128, 32},
    {"icons/hicolor/64x64/mimetypes/application-x-zokel-document.png", 64, 32},
    {"icons/hicolor/48x48/mimetypes/application-x-zokel-document.png", 48, 16},
    {"icons/hicolor/32x32/mimetypes/application-x-zokel-document.png", 32, 32},
    {"icons/hicolor/16x16/mimetypes/application-x-zokel-document.png", 16, 16},
    {"icons/hicolor/256x256/apps/zokel.png", 256, 32},
    {"icons/hicolor/128x128/apps/zokel.png", 128, 32},
    {"icons/hicolor/64x64/apps/zokel.png", 64, 32},
    {"icons/hicolor/48x48/apps/zokel.png", 48, 16},
    {"icons/hicolor/32x32/apps/zokel.png", 32, 32},
    {"icons/hicolor/16x16/apps/zokel.png", 16, 16},
};

// The RGBA pixels of the frame picture enlarged without smoothing: every art pixel a square
// block, its edges as sharp as in the art.
std::string SharpFrame(int nArtSize, int nSize) {
    // The size must be a whole multiple of the art size. For 48 from 16 the scale is 3, so x = 47
    // falls in art column 15, the right edge of the frame.
    const int nScale = nSize / nArtSize;
    std::string pixels;
    for (int y = 0; y < nSize; ++y) {
        for (int x = 0; x < nSize; ++x) {
            const int nArtX = x / nScale, nArtY = y / nScale;
            const bool bFrame =
                nArtX == 0 || nArtY == 0 || nArtX == nArtSize - 1 || nArtY == nArtSize - 1;
            // The transparent pixel needs the count constructor, since a literal of zero bytes
            // would be read as an empty string and shorten the picture.
            pixels += bFrame ? std::string("\x33\x66\xCC\xFF") : std::string(4, '\0');
        }
    }
    return pixels;
}

TEST_F(ShellRegistrationTest, RegisteringWritesTheTypeTheEntryAndTheIcons) {
    ASSERT_TRUE(RegisterShellFileTypes(m_info));

    // The package is compared as a whole, so a change in order, indentation or line ends fails
    // here as well.
    EXPECT_EQ(MimePackage(),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
              "  <mime-type type=\"application/x-zokel-document\">\n"
              "    <comment>Zokel Document</comment>\n"
              "    <icon name=\"application-x-zokel-document\"/>\n"
              "    <glob pattern=\"*.sc1\"/>\n"
              "  </mime-type>\n"
              "</mime-info>\n");
    // The launcher's icon is the largest: shrinking it stays sharp.
    const std::string strIcon = (m_dataHome / "icons/hicolor/256x256/apps/zokel.png").string();
    // The icon is given as a full path inside the data folder, not as a theme name. The print
    // action repeats the command with -p before the file.
    EXPECT_EQ(DesktopEntry(),
              "[Desktop Entry]\n"
              "Type=Application\n"
              "Name=Zokel\n"
              "Name[ja]=Zokel 住所録\n"
              "Comment=Address book\n"
              "Comment[ja]=氏名・電話番号・住所の住所録\n"
              "Exec=\"/opt/zokel/bin/zokel\" %f\n"
              "Icon=" +
                  strIcon +
                  "\n"
                  "Terminal=false\n"
                  "Categories=Office;ContactManagement;\n"
                  "MimeType=application/x-zokel-document;\n"
                  "Actions=print;\n"
                  "\n"
                  "[Desktop Action print]\n"
                  "Name=Print\n"
                  "Name[ja]=印刷\n"
                  "Exec=\"/opt/zokel/bin/zokel\" -p %f\n");

    for (const IconFileCase& c : kIconFiles) {
        SCOPED_TRACE(c.pszFile);
        const DecodedPng png = DecodeStoredPng(ReadText(m_dataHome / c.pszFile));
        EXPECT_EQ(png.width, static_cast<std::uint32_t>(c.nSize));
        EXPECT_EQ(png.height, static_cast<std::uint32_t>(c.nSize));
        // Comparing inside EXPECT_TRUE keeps a failure readable: a 256 pixel icon has 262,144
        // bytes of pixels, which EXPECT_EQ would try to print.
        EXPECT_TRUE(png.pixels == SharpFrame(c.nArtSize, c.nSize)) << "not the art, sharply";
    }
}

// A desktop reads the entry as valid, whatever the texts hold.
TEST_F(ShellRegistrationTest, TheEntryIsValidForTheDesktop) {
    // The text mixes characters that matter in an entry: semicolon, equals sign, backslash and
    // quotes.
    m_info.strComment = "Names; addresses = \\ and \"quotes\"";
    ASSERT_TRUE(RegisterShellFileTypes(m_info));
    const fs::path entry = m_dataHome / "applications/zokel.desktop";
    EXPECT_EQ(DesktopFileValidateReport(entry.string()), "") << "hints and warnings count too";
    const auto main = EntryGroup(DesktopEntry(), "Desktop Entry");
    // EntryGroup leaves escapes alone, so the single backslash shows up as two. The semicolon, the
    // equals sign and the quotes are expected unescaped.
    EXPECT_EQ(main.at("Comment"), "Names; addresses = \\\\ and \"quotes\"");
}

struct GlobClaimCase {
    const char* pszWhere;  // "user" or "system"
    // Lines read weight:type:pattern, with optional flags after a further colon.
    const char* pszGlobs2;
    bool bGlobWritten;
};

TEST_F(ShellRegistrationTest, AnotherTypesClaimOnTheExtensionIsLeftAlone) {
    // A claim counts when another type has the same pattern, whatever its letter case, in the user
    // or the system folder. Comment lines, our own type, the longer *.sc10 and a plain sc1 without
    // the star do not count.
    const GlobClaimCase cases[] = {
        {"user", "# comment *.sc1\n50:application/x-other-book:*.sc1\n", false},
        {"system", "50:text/plain:*.txt\n50:application/x-other:*.SC1:cs\n", false},
        {"user", "50:application/x-zokel-document:*.sc1\n", true},  // our own earlier run
        {"system", "50:application/x-other:*.sc10\n50:application/x-other:sc1\n", true},
        {"system", "", true},
    };
    for (const GlobClaimCase& c : cases) {
        SCOPED_TRACE(std::string(c.pszWhere) + ": " + c.pszGlobs2);
        // Both folders are emptied, as a case writes to one of them. Otherwise the *.SC1 claim
        // from the second case would still stand in the system folder during the third, which
        // expects the glob to be written.
        fs::remove_all(m_dataHome);
        fs::remove_all(m_systemData);
        const fs::path root = std::string(c.pszWhere) == "user" ? m_dataHome : m_systemData;
        WriteText(root / "mime/globs2", c.pszGlobs2);

        ASSERT_TRUE(RegisterShellFileTypes(m_info));
        EXPECT_EQ(MimePackage().find("<glob pattern=\"*.sc1\"/>") != std::string::npos,
                  c.bGlobWritten);
        // A claimed extension drops just the glob; the type itself is still declared.
        EXPECT_NE(MimePackage().find("<comment>Zokel Document</comment>"), std::string::npos);
    }
}

struct ExecCase {
    const char* pszPath;
    const char* pszExec;  // as the entry's line reads
};

TEST_F(ShellRegistrationTest, TheProgramsPathCannotAddArgumentsToTheCommand) {
    // Quoting puts a backslash before a quote, dollar sign, backtick or backslash, and the entry's
    // string escaping then doubles each backslash. One backslash in the path therefore becomes
    // four in the file, and a quote becomes two backslashes and a quote. A percent sign is
    // doubled, while newline and tab become \n and \t.
    const ExecCase cases[] = {
        {"/home/a b/zokel", R"(Exec="/home/a b/zokel" %f)"},
        {R"(/tmp/x" --evil "y/zokel)", R"(Exec="/tmp/x\\" --evil \\"y/zokel" %f)"},
        {"/tmp/$HOME/`id`/zokel", R"(Exec="/tmp/\\$HOME/\\`id\\`/zokel" %f)"},
        {R"(/tmp/back\slash/zokel)", R"(Exec="/tmp/back\\\\slash/zokel" %f)"},
        {"/tmp/100%f/zokel", R"(Exec="/tmp/100%%f/zokel" %f)"},
        {"/tmp/new\nline;tab\t/zokel", R"(Exec="/tmp/new\nline;tab\t/zokel" %f)"},
    };
    for (const ExecCase& c : cases) {
        SCOPED_TRACE(c.pszPath);
        m_info.strExecutablePath = c.pszPath;
        ASSERT_TRUE(RegisterShellFileTypes(m_info));

        // The added newline makes the match run to the end of the line, so extra text after %f
        // would fail.
        EXPECT_NE(DesktopEntry().find(std::string(c.pszExec) + "\n"), std::string::npos)
            << DesktopEntry();
        const auto open = EntryGroup(DesktopEntry(), "Desktop Entry");
        const auto print = EntryGroup(DesktopEntry(), "Desktop Action print");
        // Reading the line back must give the path byte for byte as a single argument. In the
        // second case a quote that ended the argument early would let --evil through as an
        // argument of its own.
        EXPECT_EQ(ExecArguments(open.at("Exec")), (std::vector<std::string>{c.pszPath, "%f"}));
        EXPECT_EQ(ExecArguments(print.at("Exec")),
                  (std::vector<std::string>{c.pszPath, "-p", "%f"}));
    }
}

TEST_F(ShellRegistrationTest, RegisteringAtEveryStartLeavesTheSameFiles) {
    ASSERT_TRUE(RegisterShellFileTypes(m_info));
    const auto first = Snapshot(m_dataHome);
    ASSERT_TRUE(RegisterShellFileTypes(m_info));

    EXPECT_EQ(Snapshot(m_dataHome), first);  // same names and contents, no leftover temporaries
    // That is the MIME package, the desktop entry and twelve icons, fourteen files in all.
    EXPECT_EQ(first.size(), 2 + std::size(kIconFiles));
}

// Each file stays the very file it was (a rewrite would put a new one in its place), and one
// that differs, like an entry another program changed, is written again.
TEST_F(ShellRegistrationTest, AStartThatFindsTheRegistrationInPlaceRewritesOnlyWhatDiffers) {
    ASSERT_TRUE(RegisterShellFileTypes(m_info));
    // Maps each file to its inode number, which tells a file left alone from one replaced by a new
    // file with identical contents.
    const auto inodes = [&] {
        std::map<std::string, ino_t> found;
        for (const auto& entry : fs::recursive_directory_iterator(m_dataHome)) {
            struct stat st;
            if (entry.is_regular_file() && ::stat(entry.path().c_str(), &st) == 0) {
                found[fs::relative(entry.path(), m_dataHome).string()] = st.st_ino;
            }
        }
        return found;
    };
    const auto before = inodes();
    const fs::path entry = m_dataHome / "applications/zokel.desktop";
    const std::string strEntry = DesktopEntry();
    // Truncating changes the contents but keeps the inode, so the number read on the next line is
    // that of the altered file, and a different one later shows that it was replaced.
    std::ofstream(entry, std::ios::trunc) << "[Desktop Entry]\nExec=/usr/bin/false %f\n";
    const ino_t entryInode = inodes().at("applications/zokel.desktop");

    ASSERT_TRUE(RegisterShellFileTypes(m_info));

    auto after = inodes();
    EXPECT_NE(after.at("applications/zokel.desktop"), entryInode) << "the changed entry was kept";
    EXPECT_EQ(DesktopEntry(), strEntry);
    // The entry was meant to be replaced, so it is taken out of both maps before the remaining
    // files are compared.
    after.erase("applications/zokel.desktop");
    auto unchanged = before;
    unchanged.erase("applications/zokel.desktop");
    EXPECT_EQ(after, unchanged) << "a file that held its bytes already was written again";
}

struct ProtectedFolderCase {
    const char* pszFolder;
    // Listed in sorted order, because the names are compared with the keys of a Snapshot.
    std::vector<std::string> written;  // what exists afterwards
};

TEST_F(ShellRegistrationTest, AWriteProtectedFolderStopsTheRestSilently) {
    // The lists show the order of work: the package, the document icons, the program icons from
    // large to small, then the entry. When 48x48/apps refuses files, the 256, 128 and 64 pixel
    // program icons exist, but the 32 and 16 pixel ones and the entry do not.
    const ProtectedFolderCase cases[] = {
        {"mime/packages", {}},
        {"icons/hicolor/48x48/apps",
         {"icons/hicolor/128x128/apps/zokel.png",
          "icons/hicolor/128x128/mimetypes/application-x-zokel-document.png",
          "icons/hicolor/16x16/mimetypes/application-x-zokel-document.png",
          "icons/hicolor/256x256/apps/zokel.png",
          "icons/hicolor/256x256/mimetypes/application-x-zokel-document.png",
          "icons/hicolor/32x32/mimetypes/application-x-zokel-document.png",
          "icons/hicolor/48x48/mimetypes/application-x-zokel-document.png",
          "icons/hicolor/64x64/apps/zokel.png",
          "icons/hicolor/64x64/mimetypes/application-x-zokel-document.png",
          "mime/packages/zokel.xml"}},
        {"applications",
         {"icons/hicolor/128x128/apps/zokel.png",
          "icons/hicolor/128x128/mimetypes/application-x-zokel-document.png",
          "icons/hicolor/16x16/apps/zokel.png",
          "icons/hicolor/16x16/mimetypes/application-x-zokel-document.png",
          "icons/hicolor/256x256/apps/zokel.png",
          "icons/hicolor/256x256/mimetypes/application-x-zokel-document.png",
          "icons/hicolor/32x32/apps/zokel.png",
          "icons/hicolor/32x32/mimetypes/application-x-zokel-document.png",
          "icons/hicolor/48x48/apps/zokel.png",
          "icons/hicolor/48x48/mimetypes/application-x-zokel-document.png",
          "icons/hicolor/64x64/apps/zokel.png",
          "icons/hicolor/64x64/mimetypes/application-x-zokel-document.png",
          "mime/packages/zokel.xml"}},
    };
    for (const ProtectedFolderCase& c : cases) {
        SCOPED_TRACE(c.pszFolder);
        fs::remove_all(m_dataHome);
        {
            // The inner block ends the object's life before the results are read, and the next
            // case starts with a new one.
            FailingFileSystem readOnly;
            readOnly.FailCreatingIn(m_dataHome / c.pszFolder, EACCES);
            EXPECT_FALSE(RegisterShellFileTypes(m_info));
        }
        std::vector<std::string> written;
        for (const auto& [name, contents] : Snapshot(m_dataHome)) {
            written.push_back(name);
        }
        EXPECT_EQ(written, c.written);
    }
}

TEST_F(ShellRegistrationTest, UnregisteringRemovesWhatWasWrittenAndNothingElse) {
    ASSERT_TRUE(RegisterShellFileTypes(m_info));
    // The foreign files share folders with the registered ones, so removing whole folders or
    // matching too broadly would be noticed.
    const std::vector<std::string> foreign = {
        "applications/other.desktop",
        "mime/packages/other.xml",
        "icons/hicolor/32x32/apps/other.png",
        "icons/hicolor/16x16/mimetypes/application-x-other.png",
    };
    for (const std::string& name : foreign) {
        WriteText(m_dataHome / name, "someone else's");
    }

    ASSERT_TRUE(UnregisterShellFileTypes(m_info));
    std::vector<std::string> left;
    for (const auto& [name, contents] : Snapshot(m_dataHome)) {
        left.push_back(name);
    }
    // Snapshot sorts by path, which puts 16x16 before 32x32 and mime last; hence the order 0, 3,
    // 2, 1.
    EXPECT_EQ(left, (std::vector<std::string>{foreign[0], foreign[3], foreign[2], foreign[1]}));
    // This folder held just our icon and is now empty, yet it is expected to remain.
    EXPECT_TRUE(fs::is_directory(m_dataHome / "icons/hicolor/32x32/mimetypes"));

    // Nothing left to remove is no failure.
    EXPECT_TRUE(UnregisterShellFileTypes(m_info));
}

}  // namespace
