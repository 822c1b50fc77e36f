#pragma once
// GTK's own dialogs as the user sees them: the windows on the screen, the texts of their
// labels and buttons, and their icons, read from the widgets themselves.
#include <functional>
#include <string>
#include <vector>

#include <gtk/gtk.h>
#include <wx/timer.h>

namespace GtkWidgets {

// The visible top-level window of the GType (by name, "GtkMessageDialog"); the newest one
// when there are several; null when none is on the screen.
GtkWidget* VisibleWindow(const char* pszTypeName);

// The widget and everything inside it, internal children included, depth first.
std::vector<GtkWidget*> Descendants(GtkWidget* pWidget);

// The texts of the labels inside, with their mnemonics as written ("名前(_N):").
std::vector<std::string> LabelTexts(GtkWidget* pWidget);

// The text a button shows: a stock button keeps its stock id as its label, so this is read
// from the label inside it.
std::string ButtonText(GtkWidget* pButton);

// The text of the dialog's button for the response; empty when it has none.
std::string ResponseButtonText(GtkDialog* pDialog, int nResponse);

// The icon names of the visible images inside.
std::vector<std::string> IconNames(GtkWidget* pWidget);

}  // namespace GtkWidgets

// Runs the step every 100 ms, in whatever loop is running, until it returns true.
class UntilDone {
  public:
    explicit UntilDone(std::function<bool()> step);

  private:
    wxTimer m_timer;
};
