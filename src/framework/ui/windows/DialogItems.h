#pragma once
#include <memory>
#include <vector>

#include "framework/base/types.h"
#include "framework/ui/commands/Messages.h"

class CWnd;
struct DialogTemplate;

// The controls of an open dialog in template order, which is its Tab order. The dialog
// makes them from its template; a member control bound by DDX_Control then takes over its
// control's place.
class DialogItems {
  public:
    DialogItems();
    DialogItems(const DialogItems&) = delete;
    DialogItems& operator=(const DialogItems&) = delete;
    ~DialogItems();

    // Creates the template's controls in the dialog, positioned with the font's base units.
    // FALSE when one cannot be created.
    BOOL Create(CWnd& dialog, const DialogTemplate& dialogTemplate, CSize baseUnits);
    // Makes the member object the control the user sees in place of the current one: same
    // id, class, text, style, place, font and icon, and the focus if the current one had it.
    void Rebind(CWnd& dialog, CWnd& current, CWnd& member);
    // After the dialog's window is gone.
    void Clear();

    const std::vector<CWnd*>& InOrder() const noexcept { return m_order; }

  private:
    std::vector<CWnd*> m_order;
    // The controls that no member took over.
    std::vector<std::unique_ptr<CWnd>> m_owned;
};
