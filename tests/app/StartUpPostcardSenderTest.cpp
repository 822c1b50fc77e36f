// The postcards' sender as the program remembers it from one run to the next.
#include <array>
#include <string>

#include "app/StartUpTest.h"
#include "app/resource.h"
#include "framework/ui/windows/CDialog.h"
#include "support/Cp932.h"

namespace {

// Name, postal code, address 1, address 2, in UTF-8.
using Sender = std::array<std::string, 4>;

constexpr int kSenderBoxes[] = {IDC_POSTCARD_SENDER_NAME, IDC_POSTCARD_SENDER_ZIP,
                                IDC_POSTCARD_SENDER_ADDRESS1, IDC_POSTCARD_SENDER_ADDRESS2};

class StartUpPostcardSenderTest : public StartUpTest {
  protected:
    // The postcard dialog as it opens: the sender's four boxes.
    Sender ShownSender() {
        Sender shown;
        m_toolkit.ChooseMenu(ID_FILE_POSTCARDS);
        m_toolkit.Inspect([&](CDialog& dialog) {
            for (size_t i = 0; i < shown.size(); ++i) {
                shown[i] = Utf8(dialog.GetDlgItem(kSenderBoxes[i])->GetWindowText());
            }
        });
        m_toolkit.ClickButton(IDCANCEL);
        m_toolkit.Play();
        return shown;
    }

    // Types the sender and ends the dialog with the button; the preview, when it opens, is
    // closed again.
    void EnterSender(const Sender& sender, int nButton) {
        m_toolkit.ChooseMenu(ID_FILE_POSTCARDS);
        for (size_t i = 0; i < sender.size(); ++i) {
            m_toolkit.TypeTextInto(kSenderBoxes[i], sender[i].c_str());
        }
        m_toolkit.ClickButton(nButton);
        if (nButton == IDC_POSTCARD_PREVIEW) {
            m_toolkit.PreviewClose();
        }
        m_toolkit.Play();
    }

    // A new run on the same settings, with a book of one person open.
    void StartWithAPerson() {
        ASSERT_TRUE(Start());
        AddRecordToBook();
    }
};

TEST_F(StartUpPostcardSenderTest, TheSenderIsWrittenAtExitAndShownInTheNextRun) {
    const Sender sender = {"差出 花子", "530-0001", "大阪府大阪市北区梅田1-2-3", "梅田ﾀﾜｰ 10階"};
    StartWithAPerson();
    EXPECT_EQ(ShownSender(), Sender{}) << "nobody before the first time";
    EnterSender(sender, IDC_POSTCARD_PREVIEW);
    EXPECT_EQ(ShownSender(), sender) << "in the same run";
    EXPECT_EQ(Finish(), 0);
    EXPECT_NE(SettingsText().find(
                  "[Postcard]\nSenderName=" + Cp932(sender[0]).ToStdString() +
                  "\nSenderZip=530-0001\nSenderAddress1=" + Cp932(sender[2]).ToStdString() +
                  "\nSenderAddress2=" + Cp932(sender[3]).ToStdString() + "\n"),
              std::string::npos)
        << SettingsText();

    StartWithAPerson();
    EXPECT_EQ(ShownSender(), sender);
}

TEST_F(StartUpPostcardSenderTest, ACancelledDialogKeepsTheOldSenderAndAnEmptyNameIsKeptEmpty) {
    StartWithAPerson();
    EnterSender({"差出 花子", "530-0001", "大阪府", "梅田"}, IDC_POSTCARD_PREVIEW);
    EnterSender({"別人", "100-0001", "東京都", "丸の内"}, IDCANCEL);
    EXPECT_EQ(ShownSender(), (Sender{"差出 花子", "530-0001", "大阪府", "梅田"}));
    // Printing without a sender name keeps the rest for when a name is given again.
    EnterSender({"", "530-0001", "大阪府", "梅田"}, IDC_POSTCARD_PREVIEW);
    EXPECT_EQ(Finish(), 0);

    StartWithAPerson();
    EXPECT_EQ(ShownSender(), (Sender{"", "530-0001", "大阪府", "梅田"}));
}

}  // namespace
