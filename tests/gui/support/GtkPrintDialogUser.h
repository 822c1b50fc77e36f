#pragma once
// A user in GTK's own print dialog on the screen, acting on its widgets once it is ready:
// picks a printer from its list, may choose the orientation on its Page Setup tab, and
// presses one of its buttons.
#include <optional>
#include <string>

#include <gtk/gtk.h>
#include <wx/timer.h>

// GTK's print dialog once it is on the screen with a printer selected; nullptr before.
GtkDialog* ShownGtkPrintDialog();

class GtkPrintDialogUser {
  public:
    // Presses the button for the response, with the printer and orientation the dialog
    // offers.
    explicit GtkPrintDialogUser(GtkResponseType response);
    // Selects the printer of that name in the list first and, when given, the orientation.
    GtkPrintDialogUser(const std::string& strPrinter,
                       std::optional<GtkPageOrientation> orientation);

    // Whether the button was pressed.
    bool Pressed() const { return m_bPressed; }

  private:
    void Step();

    wxTimer m_timer;
    GtkResponseType m_response = GTK_RESPONSE_OK;
    std::optional<std::string> m_printer;
    std::optional<GtkPageOrientation> m_orientation;
    bool m_bPressed = false;
};
