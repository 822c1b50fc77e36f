#pragma once
#include "framework/ui/docview/CWinApp.h"

// The address book program.
class CZokelApp : public CWinApp {
  public:
    CZokelApp();

    // The start-up both programs share: the one document type with its frame and view. It
    // reads no settings and writes nothing.
    void InitDocuments();
    // The program's start-up: the document set-up, then the desktop part: reads the settings,
    // makes the document type known to the desktop and carries out the command line; FALSE
    // ends the program (a file that cannot be opened, a print, the registration's removal).
    BOOL InitInstance() override;

  protected:
    void OnAppAbout();

    DECLARE_MESSAGE_MAP()
};
