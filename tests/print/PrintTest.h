#pragma once
// Printing as the user meets it: the program on the headless toolkit with its one printer, a
// clock that moves on a minute at each reading, and the pages every job put on paper.
#include <string>
#include <vector>

#include "support/ZokelAppTest.h"
#include "view/CZokelView.h"

// The texts drawn on the line y, left to right, in UTF-8.
std::vector<std::string> TextsAt(const RecordedPage& page, int y);
// The page number line as one text: "ページ 1 / 2".
std::string Footer(const RecordedPage& page);
// The name column of the page's rows, top to bottom.
std::vector<std::string> Names(const RecordedPage& page);
// The lines whose two ends are at the same x (the table's vertical rules).
std::vector<RecordedLine> VerticalRules(const RecordedPage& page);

class PrintTest : public ZokelAppTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // A book of nCount generated people (Person(0) first), as after File Open.
    void OpenPeople(int nCount);
    void OpenRecords(const std::vector<PersonFields>& people);
    static PersonFields Person(int n);

    // The user chooses the command from the menu; the queued answers follow.
    void Choose(UINT nID);
    // File Print, OK in the print dialog: the job that printed.
    const HeadlessToolkit::PrintedJob& PrintAll();
    const HeadlessToolkit::PrintedJob& LastJob() const;
    CZokelView& View();
    CWnd& MainWindow() { return *m_app->m_pMainWnd; }

    // The first reading of the clock.
    static constexpr int kYear = 2024, kMonth = 5, kDay = 7, kHour = 9, kMinute = 5, kSecond = 3;
    int m_nClockReadings = 0;
};
