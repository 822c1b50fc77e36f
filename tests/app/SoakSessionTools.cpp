// The session's actions with the list tools: search, the four layouts and the colours.
#include "app/SoakSession.h"
#include "app/SoakStory.h"
#include "app/SoakToolkit.h"
#include "app/resource.h"
#include "framework/ui/windows/CDialog.h"
#include "framework/ui/windows/CStatic.h"
#include "support/Cp932.h"

namespace {

// Queues the use of the search dialog, the layout commands and the colour dialog, and records in
// the model what each should leave behind. A dismissed dialog leaves the model as it was, so the
// model is updated only after the point where the action may be dismissed. The radio buttons below
// are in the order of the searched columns, 0 to 2.
constexpr int kSearchRadios[] = {IDC_RADIO_NAME, IDC_RADIO_TEL, IDC_RADIO_MOBILE};
const char* const kNotFound = "該当の項目は、検索できませんでした。";

}  // namespace

std::string SoakSession::Search() {
    Story story{"search via"};
    StartCommand(story, ID_TOOL_SEARCH);
    const int nColumn = Pick(3);
    // Column 0 mostly goes without a click, which relies on the dialog opening with its radio
    // button already chosen.
    if (nColumn != 0 || Chance(20)) {
        m_toolkit.ClickButton(kSearchRadios[nColumn]);
    }
    // Mostly a text that some row has, empty ones included.
    const CString strText =
        m_model.Count() > 0 && Chance(60)
            ? m_model.m_records[static_cast<size_t>(RandomRow())][static_cast<size_t>(nColumn)]
            : RandomText();
    m_toolkit.TypeTextInto(IDC_SEARCH_TEXT, strText);
    story.push_back("column " + std::to_string(nColumn) + " \"" + Utf8(strText) + "\"");
    // Of 8 endings, 3 dismiss the dialog, 1 presses Enter and 4 click OK.
    const int nEnd = Pick(8);
    if (nEnd <= 2) {
        Dismiss(story, IDCANCEL);
        return Join(story);
    }
    if (nEnd == 3) {
        story.push_back("Enter");
        m_toolkit.PressKey(VK_RETURN);
    } else {
        m_toolkit.ClickButton(IDOK);
    }
    // The model searches only once the dialog has been accepted, and not at all in an empty book.
    // A result of 0 means no match, and then the box must appear.
    if (m_model.Count() == 0 || m_model.Search(nColumn, strText) == 0) {
        ExpectBox(kNotFound);
        m_toolkit.AnswerMessageBox(IDOK);
    }
    return Join(story);
}

std::string SoakSession::SwitchLayout() {
    const int nMode = 1 + Pick(4);
    // The four layout commands must have consecutive IDs in layout order: layout 3 is
    // ID_VIEW_REPORT + 2. The current layout may be chosen again and must then stay.
    m_toolkit.ChooseMenu(static_cast<UINT>(ID_VIEW_REPORT + nMode - 1));
    m_model.m_nLayout = nMode;
    return "layout " + std::to_string(nMode);
}

std::string SoakSession::Recolor() {
    Story story{"colours via"};
    StartCommand(story, ID_TOOL_COLOR);
    // These are the working colours of the open dialog; the model receives them only on OK.
    COLORREF crBack = m_model.m_crBack;
    COLORREF crText = m_model.m_crText;
    const int nChanges = Pick(4);
    for (int i = 0; i < nChanges; ++i) {
        const int nWhich = Pick(3);
        if (nWhich == 2) {
            story.push_back("default");
            m_toolkit.ClickButton(IDC_COLOR_DEFAULT);
            // Default resets both colours at once, including one chosen earlier in the same
            // dialog.
            crBack = RGB(255, 255, 255);
            crText = RGB(0, 0, 0);
            continue;
        }
        const BOOL bBack = nWhich == 0;
        m_toolkit.ClickButton(bBack ? IDC_BKCOLOR_CHANGE : IDC_TEXTCOLOR_CHANGE);
        if (Chance(25)) {
            story.push_back(bBack ? "background chooser cancelled" : "text chooser cancelled");
            m_toolkit.CancelColorDialog();
        } else {
            // Pick gives 0 to 0xFFFFFF, which covers every RGB value and leaves the top byte zero.
            const auto crChosen = static_cast<COLORREF>(Pick(0x1000000));
            (bBack ? crBack : crText) = crChosen;
            story.push_back((bBack ? "background " : "text ") + std::to_string(crChosen));
            m_toolkit.PickColor(crChosen);
        }
    }
    // Inspected once, after all the changes, so the samples must show the result of the whole
    // sequence, with a cancelled chooser having changed nothing.
    InspectDialog([crBack, crText](CDialog& dialog) -> std::string {
        auto fill = [&dialog](int nID) {
            auto* pSample = dynamic_cast<CStatic*>(dialog.GetDlgItem(nID));
            // CLR_NONE has its top byte set and so equals no RGB colour; a missing sample is
            // therefore reported as a mismatch.
            return pSample == nullptr ? CLR_NONE : pSample->GetFillColor();
        };
        if (fill(IDC_BKCOLOR_SAMPLE) != crBack || fill(IDC_TEXTCOLOR_SAMPLE) != crText) {
            return "the colour samples do not show the working colours";
        }
        return std::string();
    });
    if (Chance(40)) {
        Dismiss(story, IDCANCEL);
        return Join(story);
    }
    story.push_back("OK");
    m_toolkit.ClickButton(IDOK);
    // This is reached on OK even when no colour was changed, and the rebuild is expected then too.
    m_model.m_crBack = crBack;
    m_model.m_crText = crText;
    // The list is rebuilt in the new colours; unsaved changes stay unsaved.
    m_model.Rebuild(m_model.m_records);
    return Join(story);
}
