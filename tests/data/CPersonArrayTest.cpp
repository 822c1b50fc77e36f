/*
 * Checks which records a CPersonArray deletes, and in what order, when entries go by range, by a
 * list of indices or all at once, and that the remaining ones keep their places. Each TracedRecord
 * is given the fixture's m_deleted log, and the tests compare that log with the labels still in
 * the array. One test turns ownership off, so that the records outlive their removal and the test
 * frees them itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/CPersonArray.h"
#include "support/TracedRecord.h"

namespace {

// An array of traced records labelled "A", "B", ... that logs which of them are deleted.
class PersonArrayTest : public ::testing::Test {
  protected:
    void Fill(const std::string& strLabels) {
        for (char chLabel : strLabels) {
            // Appends to what the array already holds, so a loop over cases has to empty it before
            // each Fill.
            m_records.Add(new TracedRecord(std::string(1, chLabel), m_deleted));
        }
    }

    std::string Labels() const {
        std::string strLabels;
        for (int i = 0; i < m_records.GetSize(); ++i) {
            strLabels += static_cast<const TracedRecord*>(m_records.GetRecord(i))->Label();
        }
        return strLabels;
    }

    void TearDown() override {
        // The array leaves its records to its owner; here the test is the owner.
        for (int i = 0; i < m_records.GetSize(); ++i) {
            delete m_records.GetAt(i);
        }
    }

    // Labels of the deleted records in order of deletion. The records write to it, so it has to
    // outlive them.
    std::vector<std::string> m_deleted;
    CPersonArray m_records;
};

TEST_F(PersonArrayTest, DeleteAllOnAnEmptyArrayDeletesNothing) {
    m_records.DeleteAll();

    EXPECT_EQ(m_records.GetSize(), 0);
    EXPECT_TRUE(m_deleted.empty());
}

TEST_F(PersonArrayTest, DeleteAllDeletesEveryRecordInOrderAndEmptiesTheArray) {
    Fill("ABC");

    m_records.DeleteAll();

    EXPECT_EQ(m_records.GetSize(), 0);
    EXPECT_EQ(m_deleted, (std::vector<std::string>{"A", "B", "C"}));
}

TEST_F(PersonArrayTest, RemoveAtDeletesExactlyTheRangeAndKeepsTheOthersInOrder) {
    struct Case {
        std::string strBefore;
        // May equal the size when nCount is 0: index 3 of "ABC" removes nothing.
        int nIndex;
        int nCount;
        std::string strAfter;
        std::vector<std::string> deleted;
    };
    const Case cases[] = {
        {"ABC", 1, 1, "AC", {"B"}},         {"ABC", 0, 1, "BC", {"A"}},
        {"ABC", 2, 1, "AB", {"C"}},         {"ABCDE", 1, 3, "AE", {"B", "C", "D"}},
        {"ABC", 0, 3, "", {"A", "B", "C"}}, {"ABC", 0, 0, "ABC", {}},
        {"ABC", 1, 0, "ABC", {}},           {"ABC", 3, 0, "ABC", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.strBefore + " RemoveAt(" + std::to_string(c.nIndex) + ", " +
                     std::to_string(c.nCount) + ")");
        // DeleteAll logs what the previous case left, such as A and C after the first one, so the
        // log is cleared after it, not before.
        m_records.DeleteAll();
        m_deleted.clear();
        Fill(c.strBefore);

        m_records.RemoveAt(c.nIndex, c.nCount);

        EXPECT_EQ(Labels(), c.strAfter);
        EXPECT_EQ(m_deleted, c.deleted);
    }
}

TEST_F(PersonArrayTest, RemoveEachAtDeletesTheNamedRecordsAndKeepsTheOthersInOrder) {
    struct Case {
        std::string strBefore;
        // Positions as they were before the call, in ascending order: {2, 5, 6} of "ABCDEFGH"
        // names C, F and G, although F has moved down to 4 once C is gone.
        std::vector<DWORD> indices;
        std::string strAfter;
        std::vector<std::string> deleted;
    };
    const Case cases[] = {
        {"ABCD", {0, 2}, "BD", {"A", "C"}},
        {"ABCDEFGH", {2, 5, 6}, "ABDEH", {"C", "F", "G"}},
        {"ABC", {0, 1, 2}, "", {"A", "B", "C"}},
        {"ABC", {2}, "AB", {"C"}},
        {"ABC", {}, "ABC", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.strBefore + " less " + std::to_string(c.indices.size()));
        m_records.DeleteAll();
        m_deleted.clear();
        Fill(c.strBefore);
        CDWordArray indices;
        for (DWORD n : c.indices) {
            indices.Add(n);
        }

        m_records.RemoveEachAt(indices);

        EXPECT_EQ(Labels(), c.strAfter);
        EXPECT_EQ(m_deleted, c.deleted);
    }
}

TEST_F(PersonArrayTest, AnArrayThatDoesNotOwnItsRecordsOnlyDropsThePointers) {
    // Ownership is the value 1 exactly; any other value keeps the records alive.
    for (BOOL bOwns : {0, 2, -1}) {
        SCOPED_TRACE("m_bOwnsElements = " + std::to_string(bOwns));
        m_records.m_bOwnsElements = bOwns;
        Fill("ABC");
        // Taken before the removals, because the array then drops its pointers and nothing else
        // could free the three records.
        std::vector<CObject*> held{m_records.GetAt(0), m_records.GetAt(1), m_records.GetAt(2)};

        m_records.RemoveAt(1, 1);
        EXPECT_EQ(Labels(), "AC");
        m_records.DeleteAll();

        EXPECT_EQ(m_records.GetSize(), 0);
        EXPECT_TRUE(m_deleted.empty());
        for (CObject* pRecord : held) {
            delete pRecord;
        }
        // Freeing the held records has just logged A, B and C, which would fail the empty check
        // for the next ownership value.
        m_deleted.clear();
    }
}

TEST_F(PersonArrayTest, ReplacingARecordKeepsTheSizeAndEveryOtherRecordInPlace) {
    Fill("ABCDE");
    std::vector<CObject*> before;
    for (int i = 0; i < m_records.GetSize(); ++i) {
        before.push_back(m_records.GetAt(i));
    }

    // An edit deletes the old record itself, then stores the replacement.
    delete m_records.GetAt(2);
    m_records.SetAt(2, new TracedRecord("X", m_deleted));

    EXPECT_EQ(m_records.GetSize(), 5);
    EXPECT_EQ(Labels(), "ABXDE");
    // Compares addresses, not labels, so a copied record would show. Index 2 is left out because
    // its old record is freed.
    for (int i : {0, 1, 3, 4}) {
        EXPECT_EQ(m_records.GetAt(i), before[static_cast<size_t>(i)]) << "record " << i;
    }
    // C appears once, from the delete above; SetAt must not delete the old record a second time.
    EXPECT_EQ(m_deleted, (std::vector<std::string>{"C"}));
}

}  // namespace
