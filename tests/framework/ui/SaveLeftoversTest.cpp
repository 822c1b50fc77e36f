// What a killed save leaves next to the book, and what the next save clears away.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/base/CFile.h"
#include "support/ZokelAppTest.h"

namespace {

const PersonFields kYamada{"山田", "012-345", "", "100-0001", "東京都", ""};
// The fields stand in the same order as in kYamada, so the two have to be changed together.
const Bytes kYamadaBook = Concat({Hex("01 00 00 00"), Field("山田"), Field("012-345"), Field(""),
                                  Field("100-0001"), Field("東京都"), Field("")});

class SaveLeftoversTest : public ZokelAppTest {};

TEST_F(SaveLeftoversTest, TheNextSaveRemovesOnlyTheAbandonedTemporaryFilesOfItsBook) {
    struct Case {
        const char* pszName;
        const char* pszWhat;
        bool bRemoved;
    };
    // A leftover's name is a dot, the book's name, a dot, six letters or digits and ".tmp".
    // "AbC12" is one short, "AbC-23" has a hyphen, ".keep" adds a tail, and the last name lacks
    // the leading dot.
    const Case cases[] = {
        {".book.sc1.AbC123.tmp", "a killed save of this book", true},
        {".book.sc1.zz9ZZ9.tmp", "another killed save of this book", true},
        {".other.sc1.AbC123.tmp", "another book's", false},
        {".book.sc1.AbC12.tmp", "a name no save gives", false},
        {".book.sc1.AbC-23.tmp", "a name no save gives", false},
        {".book.sc1.AbC123.tmp.keep", "a name no save gives", false},
        {"book.sc1.AbC123.tmp", "a name no save gives", false},
    };
    const CString strBook = WriteFile("book.sc1", Bytes{0, 0, 0, 0});
    for (const Case& c : cases) {
        WriteFile(c.pszName, Hex("4c 45 46 54"));
    }
    // A save in progress elsewhere holds its temporary file locked; a link is not a leftover.
    const CString strWriting = WriteFile(".book.sc1.Wr1t1n.tmp", Hex("4c 45 46 54"));
    CFile writer;
    // The name fits the pattern, so the lock alone can spare this file. writer must therefore stay
    // open until after the save.
    ASSERT_TRUE(writer.Open(strWriting, CFile::modeWrite | CFile::shareExclusive));
    // This name fits as well. The link leads to the other book's file, whose bytes are checked at
    // the end to show that it was not touched through the link.
    ASSERT_EQ(::symlink(PathOf(".other.sc1.AbC123.tmp").GetString(),
                        PathOf(".book.sc1.L1nk00.tmp").GetString()),
              0);
    m_app->OpenDocumentFile(strBook);
    // Gives the save a change to write: the empty book becomes kYamadaBook.
    Register(kYamada);

    Doc().OnFileSave();

    EXPECT_FALSE(Doc().IsModified());
    EXPECT_EQ(ReadFileBytes(strBook), kYamadaBook);
    const std::vector<std::string> names = m_folder.FileNames();
    const auto remains = [&](const std::string& strName) {
        return std::find(names.begin(), names.end(), strName) != names.end();
    };
    for (const Case& c : cases) {
        EXPECT_EQ(remains(c.pszName), !c.bRemoved) << c.pszName << ": " << c.pszWhat;
    }
    EXPECT_TRUE(remains(".book.sc1.Wr1t1n.tmp")) << "a save in progress";
    EXPECT_TRUE(remains(".book.sc1.L1nk00.tmp")) << "a link";
    EXPECT_EQ(ReadFileBytes(PathOf(".other.sc1.AbC123.tmp")), Hex("4c 45 46 54"));
}

}  // namespace
