/*
 * Drives CString through its public calls and compares each result with plain std::string bytes,
 * literals or expected numbers worked out beforehand. The cases centre on storage: short texts
 * kept inline, longer ones in a block that copies share until one of them changes, and blocks
 * reused after they are freed, on one thread or across several. Many inputs hold zero bytes or
 * bytes above 0x7F, so code that takes a length from the terminator or compares signed chars fails
 * here. The other tests fix the edge rules of comparing, extracting, searching, replacing and
 * formatting.
 */
#include "framework/base/CString.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "ByteHelpers.h"

namespace {

// Lengths on both sides of the inline limit and well into the shared block.
class CStringLengthTest : public ::testing::TestWithParam<int> {};

TEST_P(CStringLengthTest, HoldsEveryByteAndATerminator) {
    const int nLength = GetParam();
    std::string bytes;
    for (int i = 0; i < nLength; ++i) {
        // Byte 0 is zero, so for any length above 0 a strlen would report 0. The other bytes run
        // from 0x81 to at most 0xE3 (0x80 + 99), all negative where char is signed.
        bytes += static_cast<char>(i % 3 == 0 ? 0 : 0x80 + i % 100);  // zero bytes inside too
    }
    const CString text(bytes.data(), nLength);
    EXPECT_EQ(text.GetLength(), nLength);
    EXPECT_EQ(text.View(), bytes);
    EXPECT_EQ(text.GetString()[nLength], '\0');

    CString copy = text;
    EXPECT_EQ(copy, text);
    // The moved-from text must be empty, which is more than the standard library promises for its
    // own strings, where the value is left unspecified.
    CString moved = std::move(copy);
    EXPECT_EQ(moved, text);
    EXPECT_TRUE(copy.IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(InlineAndShared, CStringLengthTest,
                         ::testing::Values(0, 1, 14, 15, 16, 17, 23, 24, 247, 248, 255, 4096,
                                           70000));

// A book keeps a great many texts alive at once, and an edit replaces some with texts of other
// lengths: none may spill into another, and freed storage must come back clean.
TEST(CStringTest, ManyTextsOfEveryLengthKeepTheirOwnBytes) {
    // The seed shifts the whole pattern, so texts of equal length from different rounds differ:
    // seed 0 starts 0, 31, 62 and seed 1 starts 1, 32, 63. As 31 is odd, the pattern repeats only
    // after 256 bytes, and bytes copied from a wrong offset show up.
    const auto bytesOf = [](size_t nLength, size_t nSeed) {
        std::string bytes(nLength, '\0');
        for (size_t i = 0; i < nLength; ++i) {
            bytes[i] = static_cast<char>((i * 31 + nSeed) % 256);  // zero bytes among them
        }
        return bytes;
    };
    constexpr size_t kLongest = 300;
    std::vector<std::string> expected;
    std::vector<CString> texts;
    // Three rounds of lengths 0 to 300 leave 903 texts alive together. The vector grows without a
    // reserve, so the texts are also relocated many times on the way.
    for (size_t nRound = 0; nRound < 3; ++nRound) {
        for (size_t nLength = 0; nLength <= kLongest; ++nLength) {
            expected.push_back(bytesOf(nLength, nRound));
            texts.emplace_back(expected.back());
        }
    }
    // Every other text gets the length 300 minus its old one, so text 2 goes from 2 bytes to 298
    // and text 300 from 300 to none. The odd ones stay put as neighbours that a bad reuse would
    // damage.
    for (size_t i = 0; i < texts.size(); i += 2) {
        expected[i] = bytesOf(kLongest - expected[i].size(), i);
        texts[i] = CString(expected[i]);
    }
    // Checking starts only after the last edit, so a late write that spills into an earlier text
    // is still caught.
    for (size_t i = 0; i < texts.size(); ++i) {
        ASSERT_EQ(texts[i].View(), expected[i]) << "text " << i;
        ASSERT_EQ(texts[i].GetString()[texts[i].GetLength()], '\0') << "text " << i;
    }
}

// An import makes texts on several threads at once and hands them to the user-interface
// thread, which changes and frees them: no thread's blocks may be given to another meanwhile.
TEST(CStringTest, TextsMadeOnSeveralThreadsAtOnceKeepTheirBytesOnTheThreadTheyGoTo) {
    constexpr size_t kThreads = 4;
    constexpr size_t kTexts = 20000;
    // Lengths run from 16 to 215, which keeps every text above the fifteen bytes that fit inline.
    // Each thread writes one letter of its own, so a foreign byte tells which thread it came from.
    const auto bytesOf = [](size_t nThread, size_t i) {
        return std::string(16 + (i * 7 + nThread) % 200, static_cast<char>('a' + nThread));
    };
    // The outer vector has its full size before any thread starts and never reallocates meanwhile.
    // Each thread appends only to its own inner vector, so no lock is needed.
    std::vector<std::vector<CString>> made(kThreads);
    std::vector<std::thread> threads;
    for (size_t nThread = 0; nThread < kThreads; ++nThread) {
        // The index is captured by value because the loop goes on changing it while the threads
        // run.
        threads.emplace_back([&, nThread] {
            std::vector<CString> scratch;
            for (size_t i = 0; i < kTexts; ++i) {
                made[nThread].emplace_back(bytesOf(nThread, i));
                scratch.emplace_back(bytesOf(nThread, i + 1));  // freed here, for reuse
                // The texts go in batches of 101, so blocks freed here come back into use between
                // the ones kept in made.
                if (scratch.size() > 100) {
                    scratch.clear();
                }
            }
        });
    }
    // Joining orders all writes before the reads below. It also means the texts outlive the
    // threads that made them.
    for (std::thread& thread : threads) {
        thread.join();
    }
    for (size_t nThread = 0; nThread < kThreads; ++nThread) {
        for (size_t i = 0; i < kTexts; ++i) {
            ASSERT_EQ(made[nThread][i].View(), bytesOf(nThread, i)) << nThread << ": " << i;
        }
    }
    // Freed on this thread, the blocks serve this thread's next texts.
    made.resize(1);
    std::vector<CString> again;
    for (size_t i = 0; i < kTexts; ++i) {
        again.emplace_back(bytesOf(0, i + 2));
    }
    for (size_t i = 0; i < kTexts; ++i) {
        ASSERT_EQ(made[0][i].View(), bytesOf(0, i));
        ASSERT_EQ(again[i].View(), bytesOf(0, i + 2));
    }
}

TEST(CStringTest, ACopySharesTheBlockUntilOneSideChanges) {
    const CString original("a text longer than fifteen bytes");
    CString copy = original;
    // Both sides are pointers, so this compares addresses and not the characters behind them.
    EXPECT_EQ(copy.GetString(), original.GetString());  // no new block for a copy

    copy.SetAt(0, 'A');
    EXPECT_EQ(copy, "A text longer than fifteen bytes");
    EXPECT_EQ(original, "a text longer than fifteen bytes");

    // The original shares its block once more, this time to show that appending separates the two
    // just as SetAt does.
    CString appended = original;
    appended += "!";
    EXPECT_EQ(original, "a text longer than fifteen bytes");
    EXPECT_EQ(appended, "a text longer than fifteen bytes!");
}

TEST(CStringTest, ATextBuiltFromItsOwnBytesComesOutRight) {
    CString text("0123456789abcdefghij");
    // The source is the text's own storage, which may be replaced as it grows from 20 to 40 bytes,
    // so the old bytes must stay readable until they are copied.
    text += text;
    EXPECT_EQ(text, "0123456789abcdefghij0123456789abcdefghij");
    // Offset 30 is where the second "abcdefghij" starts in the 40 bytes. The assignment has to
    // read from the very block it is about to give up or overwrite.
    text = text.GetString() + 30;
    EXPECT_EQ(text, "abcdefghij");
    text = text.GetString() + 5;
    EXPECT_EQ(text, "fghij");
    // Both arguments point into the text being written, so the result must be complete before the
    // old bytes go.
    text.Format("%s-%s", text.GetString(), text.GetString());
    EXPECT_EQ(text, "fghij-fghij");
}

TEST(CStringTest, GetBufferSetLengthGivesWritableUnsharedStorage) {
    const CString original("shared block of more than fifteen");
    CString text = original;
    char* pBuffer = text.GetBufferSetLength(20);
    pBuffer[0] = 'S';
    EXPECT_EQ(text, "Shared block of more");
    EXPECT_EQ(original, "shared block of more than fifteen");

    // The pointer is fetched anew after each call, as a change of length may move the storage.
    pBuffer = text.GetBufferSetLength(3);
    EXPECT_EQ(text.GetLength(), 3);
    EXPECT_EQ(text, "Sha");
    EXPECT_EQ(pBuffer[3], '\0');

    // Growing keeps the three old bytes and sets a terminator at 40. Nothing is checked about
    // bytes 3 to 39, which are the caller's to fill.
    pBuffer = text.GetBufferSetLength(40);
    EXPECT_EQ(text.GetLength(), 40);
    EXPECT_EQ(text.Left(3), "Sha");
    EXPECT_EQ(pBuffer[40], '\0');
}

TEST(CStringTest, CompareTakesBytesAsUnsigned) {
    struct Case {
        std::vector<BYTE> a, b;
        int expected;
    };
    const Case cases[] = {
        {Bytes({0x81}), Bytes({0x41}), 1},  // a double-byte lead sorts after ASCII
        {Bytes({0x41}), Bytes({0xFF}), -1},
        {Bytes({0x41, 0x00}), Bytes({0x41}), 1},  // an embedded zero is a byte like any other
        {Bytes({0x41, 0x00, 0x42}), Bytes({0x41, 0x00, 0x43}), -1},
        {Bytes({}), Bytes({}), 0},
        {Bytes({0x8E, 0x52}), Bytes({0x8E, 0x52}), 0},
    };
    for (const Case& c : cases) {
        const CString a = TextOf(c.a), b = TextOf(c.b);
        SCOPED_TRACE(Hex(a) + " vs " + Hex(b));
        // The result must be exactly -1, 0 or 1, not just have the right sign. When one text is
        // the start of the other, the longer sorts after it: 41 00 against 41 gives 1.
        EXPECT_EQ(a.Compare(b), c.expected);
        EXPECT_EQ(b.Compare(a), -c.expected);
        EXPECT_EQ(a == b, c.expected == 0);
        EXPECT_EQ(a < b, c.expected < 0);
    }
}

TEST(CStringTest, EqualityWithALiteralStopsAtItsTerminator) {
    EXPECT_TRUE(CString("abc") == "abc");
    // Length 4 takes in the literal's own terminator as a byte of the text. The right side counts
    // as 3 bytes, so the lengths differ.
    EXPECT_FALSE(CString("abc", 4) == "abc");  // the CString holds a fourth, zero byte
    EXPECT_TRUE(CString() == "");
}

TEST(CStringTest, ExtractsClampToTheText) {
    const CString text("0123456789");
    struct Case {
        CString actual;
        const char* expected;
    };
    // A start or count out of range is cut to what exists and is no error: Mid(8, 5) has two bytes
    // left and gives "89", and Mid(-3) starts at 0. A negative count gives an empty text.
    const Case cases[] = {
        {text.Left(3), "012"},
        {text.Left(0), ""},
        {text.Left(-1), ""},
        {text.Left(99), "0123456789"},
        {text.Right(3), "789"},
        {text.Right(99), "0123456789"},
        {text.Right(-2), ""},
        {text.Mid(7), "789"},
        {text.Mid(-3), "0123456789"},
        {text.Mid(10), ""},
        {text.Mid(12), ""},
        {text.Mid(2, 3), "234"},
        {text.Mid(8, 5), "89"},
        {text.Mid(3, -1), ""},
        {text.Mid(0, 10), "0123456789"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.actual, c.expected);
    }
}

TEST(CStringTest, FindsBytesAndTexts) {
    const CString text("a-b-c");
    // The hyphens are at 1 and 3. A negative start finds nothing, unlike in Mid, where it counts
    // as 0. A start equal to the length, 5, is allowed: no byte is found there, but an empty text
    // is.
    EXPECT_EQ(text.Find('-'), 1);
    EXPECT_EQ(text.Find('-', 2), 3);
    EXPECT_EQ(text.Find('-', 4), -1);
    EXPECT_EQ(text.Find('-', 5), -1);
    EXPECT_EQ(text.Find('-', -1), -1);
    EXPECT_EQ(text.Find("b-c"), 2);
    EXPECT_EQ(text.Find("b-c", 3), -1);
    EXPECT_EQ(text.Find(""), 0);
    EXPECT_EQ(text.Find("", 5), 5);
    EXPECT_EQ(text.Find("x", 6), -1);
    EXPECT_EQ(text.ReverseFind('-'), 3);
    EXPECT_EQ(text.ReverseFind('x'), -1);

    const CString withZero("ab\0cd", 5);
    EXPECT_EQ(withZero.Find('\0'), 2);
    EXPECT_EQ(withZero.Find('d'), 4);
}

TEST(CStringTest, ReplaceChangesEveryOccurrenceOnce) {
    struct Case {
        const char* text;
        const char* old;
        const char* replacement;
        const char* expected;
        int count;
    };
    // The search goes on behind each match: in "aaa" the match at 0 uses up two bytes, and the
    // single "a" left over gives "ba". An empty search text matches nowhere, so the count is 0.
    const Case cases[] = {
        {"a,b,c", ",", ";", "a;b;c", 2},    {"aaa", "aa", "b", "ba", 1},  // no overlapping matches
        {"abc", "x", "y", "abc", 0},        {"abc", "", "y", "abc", 0},  {"abc", "b", "", "ac", 1},
        {"%1%1", "%1", "%1x", "%1x%1x", 2},  // the replacement is not searched again
    };
    for (const Case& c : cases) {
        CString text(c.text);
        EXPECT_EQ(text.Replace(c.old, c.replacement), c.count) << c.text;
        EXPECT_EQ(text, c.expected) << c.text;
    }
}

TEST(CStringTest, FormatWritesShortAndLongResults) {
    CString text;
    text.Format("%d-%04u", 7, 42u);
    EXPECT_EQ(text, "7-0042");
    text.Format("%s", std::string(5000, 'x').c_str());
    EXPECT_EQ(text.GetLength(), 5000);
    // An empty result must also clear the 5000 bytes from the call before.
    text.Format("%s", "");
    EXPECT_TRUE(text.IsEmpty());
}

TEST(CStringTest, ConcatenationKeepsEmbeddedZeros) {
    const CString a("x\0y", 3);
    const CString b("\0z", 2);
    // The views get explicit lengths because one made from the bare literal would end at its first
    // zero.
    EXPECT_EQ((a + b).View(), std::string_view("x\0y\0z", 5));
    EXPECT_EQ(("<" + a).View(), std::string_view("<x\0y", 4));
    EXPECT_EQ((a + ">").View(), std::string_view("x\0y>", 4));
    CString c = a;
    c += '\0';
    EXPECT_EQ(c.GetLength(), 4);
}

TEST(CStringTest, FormatString1ReplacesEveryPlaceholder) {
    EXPECT_EQ(AfxFormatString1("%1 and %1", "x"), "x and x");
    EXPECT_EQ(AfxFormatString1("no placeholder", "x"), "no placeholder");
    // Inserted text is not searched for placeholders, so an argument that is itself "%1" comes out
    // unchanged.
    EXPECT_EQ(AfxFormatString1("%1", "%1"), "%1");
    EXPECT_EQ(AfxFormatString1("[%1]", ""), "[]");
}

}  // namespace
