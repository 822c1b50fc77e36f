/*
 * Drives print jobs through the headless toolkit and reads the recorded pages back as UTF-8 text.
 * SetUp installs a stepping clock before the application starts, OpenRecords replaces the book,
 * and PrintAll queues the menu choice and the dialog's answer, plays them and returns the recorded
 * job. The free functions pick texts and rules from a page by their printer dots, so they depend
 * on the layout's positions.
 */
#include "print/PrintTest.h"

#include <algorithm>
#include <ctime>
#include <stdexcept>

#include "framework/base/CTime.h"
#include "framework/ui/commands/CommandIds.h"
#include "framework/ui/windows/CFrameWnd.h"
#include "support/Cp932.h"
#include "support/LocalTime.h"

std::vector<std::string> TextsAt(const RecordedPage& page, int y) {
    std::vector<const RecordedText*> line;
    for (const RecordedText& text : page.texts) {
        if (text.y == y) {
            line.push_back(&text);
        }
    }
    std::stable_sort(line.begin(), line.end(),
                     [](const RecordedText* a, const RecordedText* b) { return a->x < b->x; });
    std::vector<std::string> texts;
    for (const RecordedText* pText : line) {
        texts.push_back(Utf8(pText->strText));
    }
    return texts;
}

std::string Footer(const RecordedPage& page) {
    std::string strFooter;
    for (const std::string& strText : TextsAt(page, 2780)) {
        strFooter += (strFooter.empty() ? "" : " ") + strText;
    }
    return strFooter;
}

std::vector<std::string> Names(const RecordedPage& page) {
    std::vector<std::string> names;
    for (const RecordedText& text : page.texts) {
        // The name column at x 20, from row 0 at 320 down to above the page number line; the upper
        // bound leaves out 2780 and the lower one the heading at 210. Empty names are kept.
        if (text.x == 20 && text.y >= 320 && text.y < 2780) {
            names.push_back(Utf8(text.strText));
        }
    }
    return names;
}

std::vector<RecordedLine> VerticalRules(const RecordedPage& page) {
    std::vector<RecordedLine> rules;
    std::copy_if(page.lines.begin(), page.lines.end(), std::back_inserter(rules),
                 [](const RecordedLine& line) { return line.x1 == line.x2; });
    return rules;
}

void PrintTest::SetUp() {
    const std::time_t start = LocalTime(kYear, kMonth, kDay, kHour, kMinute, kSecond);
    // Reading n gives start + 60n seconds, so two readings never give the same minute.
    CTime::SetClock([this, start] { return start + 60 * m_nClockReadings++; });
    ZokelAppTest::SetUp();
    m_nClockReadings = 0;  // the print jobs' stamps count from here
}

void PrintTest::TearDown() {
    ZokelAppTest::TearDown();
    // The clock's function holds a pointer to this fixture, so it must be replaced before the
    // fixture goes, but after the inherited tear-down.
    CTime::SetClock({});
}

PersonFields PrintTest::Person(int n) {
    const std::string id = std::to_string(n);
    return {"人" + id, "03-" + id, "090-" + id, "100-" + id, "東京都" + id, "ハイツ" + id};
}

void PrintTest::OpenPeople(int nCount) {
    std::vector<PersonFields> people;
    for (int i = 0; i < nCount; ++i) {
        people.push_back(Person(i));
    }
    OpenRecords(people);
}

void PrintTest::OpenRecords(const std::vector<PersonFields>& people) {
    Doc().m_records.DeleteAll();
    for (const PersonFields& fields : people) {
        AddRecord(Doc().m_records, fields);
    }
    Doc().UpdateAllViews(nullptr, 0, nullptr);
}

void PrintTest::Choose(UINT nID) {
    m_toolkit.ChooseMenu(nID);
}

const HeadlessToolkit::PrintedJob& PrintTest::PrintAll() {
    const size_t nJobs = m_toolkit.GetPrintJobs().size();
    Choose(ID_FILE_PRINT);
    m_toolkit.ConfirmPrintDialog();
    m_toolkit.Play();
    // A count one higher proves the job is new; without it LastJob could hand back an earlier one.
    if (m_toolkit.GetPrintJobs().size() != nJobs + 1) {
        throw std::logic_error("File Print printed no job");
    }
    return LastJob();
}

const HeadlessToolkit::PrintedJob& PrintTest::LastJob() const {
    if (m_toolkit.GetPrintJobs().empty()) {
        throw std::logic_error("nothing was printed");
    }
    return m_toolkit.GetPrintJobs().back();
}

CZokelView& PrintTest::View() {
    // Casting to a reference throws when the main window is no frame; the pointer cast gives null,
    // which the check below turns into an error.
    auto* pView = dynamic_cast<CZokelView*>(dynamic_cast<CFrameWnd&>(MainWindow()).GetActiveView());
    if (pView == nullptr) {
        throw std::logic_error("no record list");
    }
    return *pView;
}
