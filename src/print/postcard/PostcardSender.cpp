/*
 * Copies the sender's four texts between PostcardOptions and the application's profile settings.
 * Load and Save walk the same table, so a text is read back under the name it was written with.
 */
#include "print/postcard/PostcardSender.h"

#include "framework/ui/docview/CWinApp.h"

namespace PostcardSender {

namespace {

constexpr char kSection[] = "Postcard";

// Pairs a settings name with the option member holding its text.
struct SenderEntry {
    const char* pszName;
    CString PostcardOptions::*pText;
};

// Changing a name here leaves values saved under the old one unread.
constexpr SenderEntry kEntries[] = {
    {"SenderName", &PostcardOptions::strSenderName},
    {"SenderZip", &PostcardOptions::strSenderZip},
    {"SenderAddress1", &PostcardOptions::strSenderAddress1},
    {"SenderAddress2", &PostcardOptions::strSenderAddress2},
};

}  // namespace

void Load(PostcardOptions& options) {
    const CWinApp* pApp = AfxGetApp();
    // The options keep the texts they came with.
    if (pApp == nullptr) {
        return;
    }
    for (const SenderEntry& entry : kEntries) {
        options.*entry.pText = pApp->GetProfileString(kSection, entry.pszName);
    }
}

void Save(const PostcardOptions& options) {
    CWinApp* pApp = AfxGetApp();
    if (pApp == nullptr) {
        return;
    }
    for (const SenderEntry& entry : kEntries) {
        pApp->WriteProfileString(kSection, entry.pszName, options.*entry.pText);
    }
}

}  // namespace PostcardSender
