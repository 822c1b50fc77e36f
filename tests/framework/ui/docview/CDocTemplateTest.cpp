/*
 * Checks how a document template splits its string resource into the fields that GetDocString
 * returns by index. A string table has to be registered first, then a template is built on the
 * string's ID and asked for its fields.
 */
#include "framework/ui/docview/CDocTemplate.h"

#include <gtest/gtest.h>

#include <string>

#include "app/ZokelStringTable.h"
#include "app/resource.h"
#include "framework/base/StringTable.h"
#include "framework/ui/docview/CSingleDocTemplate.h"
#include "support/Cp932.h"

namespace {

TEST(CDocTemplateTest, TheDocumentStringIsReadFieldByField) {
    AddZokelStringTable();
    const CSingleDocTemplate docTemplate(IDR_MAINFRAME, nullptr);
    struct Case {
        CDocTemplate::DocStringIndex index;
        const char* pszField;
    };
    // The second field is empty in the resource and must still hold its place; if it were skipped,
    // the later fields would move up by one.
    const Case cases[] = {
        {CDocTemplate::windowTitle, "Zokel"},
        {CDocTemplate::docName, ""},
        {CDocTemplate::fileNewName, "Zokel"},
        {CDocTemplate::filterName, "Zokel ﾌｧｲﾙ (*.sc1)"},
        {CDocTemplate::filterExt, ".sc1"},
        {CDocTemplate::regFileTypeId, "Zokel.Document"},
        {CDocTemplate::regFileTypeName, "Zokel Document"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(Utf8(docTemplate.GetDocString(c.index)), c.pszField);
    }
}

TEST(CDocTemplateTest, FieldsMissingFromAShortDocumentStringAreEmpty) {
    constexpr UINT kShortString = 0x7F01;
    // One newline gives two fields, so index 1 is "Name" and later indexes find nothing.
    AfxAddStringTable({{kShortString, "Title\nName"}});
    const CSingleDocTemplate docTemplate(kShortString, nullptr);

    EXPECT_EQ(Utf8(docTemplate.GetDocString(CDocTemplate::docName)), "Name");
    EXPECT_EQ(Utf8(docTemplate.GetDocString(CDocTemplate::fileNewName)), "");
    EXPECT_EQ(Utf8(docTemplate.GetDocString(CDocTemplate::regFileTypeName)), "");
}

}  // namespace
