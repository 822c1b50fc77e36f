/*
 * Draws one person's card at a time and gathers what the drawing found. Each call trims the texts
 * afresh, hands them to the vertical or horizontal layout with an empty CardFindings, and then
 * moves the findings into m_notices unless that card, or the sender, was reported before. Pages
 * may be drawn in any order and repeatedly; the notices follow the order of first drawing.
 */
#include "print/postcard/PostcardPages.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "data/CPersonRecord.h"
#include "framework/ui/print/CDC.h"
#include "print/postcard/CardAddress.h"
#include "print/postcard/CardDots.h"
#include "print/postcard/CardText.h"

// m_reported is sized from m_people, not from the moved-from parameter; this relies on m_people
// being declared first.
PostcardPages::PostcardPages(std::vector<const CPersonRecord*> people, PostcardOptions options)
    : m_people(std::move(people)), m_options(std::move(options)), m_reported(m_people.size()) {}

void PostcardPages::DrawPage(CDC& dc, int nPage) {
    if (nPage < 1 || nPage > GetPageCount()) {
        return;
    }
    const CPersonRecord& person = *m_people[static_cast<size_t>(nPage - 1)];
    const CardAddress recipient{TrimmedText(person.GetName()), TrimmedText(person.GetZip()),
                                TrimmedText(person.GetAddress1()),
                                TrimmedText(person.GetAddress2())};
    const CardAddress sender{
        TrimmedText(m_options.strSenderName), TrimmedText(m_options.strSenderZip),
        TrimmedText(m_options.strSenderAddress1), TrimmedText(m_options.strSenderAddress2)};
    // Tested after trimming, so a sender name of spaces alone also leaves the sender out.
    const CardAddress* pSender = sender.strName.IsEmpty() ? nullptr : &sender;
    const CString strHonorific = TrimmedText(m_options.strHonorific);

    CardFindings findings;
    if (recipient.strName.IsEmpty()) {
        findings.recipient.push_back({0, PostcardNotice::Kind::nameEmpty, CString()});
    }
    const CardDots dots(dc);
    if (m_options.bVertical) {
        DrawVerticalCard(dc, dots, recipient, strHonorific, pSender, findings);
    } else {
        DrawHorizontalCard(dc, dots, recipient, strHonorific, pSender, findings);
    }
    // A preview draws a card each time it is shown; its notices are kept from the first time.
    std::vector<bool>::reference bReported = m_reported[static_cast<size_t>(nPage - 1)];
    if (!bReported) {
        // bReported is a proxy into m_reported, so this marks the card itself.
        bReported = true;
        for (PostcardNotice& notice : findings.recipient) {
            notice.nCard = nPage;
            m_notices.push_back(std::move(notice));
        }
    }
    // Sender notices keep card number 0, and the flag is set even when nothing was found.
    if (!m_bSenderReported) {
        m_bSenderReported = true;
        std::move(findings.sender.begin(), findings.sender.end(), std::back_inserter(m_notices));
    }
}
