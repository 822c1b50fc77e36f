/*
 * Turns a dialog template into live child windows and later swaps single controls for objects the
 * caller supplies. Two lists carry the state: one holds plain pointers in template order, the
 * other owns the controls created here. A swapped-in object enters only the first list, so its
 * lifetime stays with the caller. Creation fills both lists, rebinding edits them, and clearing
 * empties them.
 */
#include "framework/ui/windows/DialogItems.h"

#include <algorithm>
#include <stdexcept>

#include "framework/ui/resources/ResourceText.h"
#include "framework/ui/resources/Resources.h"
#include "framework/ui/windows/CButton.h"
#include "framework/ui/windows/CEdit.h"
#include "framework/ui/windows/CStatic.h"
#include "framework/ui/windows/CWnd.h"
#include "framework/ui/windows/DialogUnits.h"

namespace {

std::unique_ptr<CWnd> MakeControl(ControlClass kind) {
    switch (kind) {
        case ControlClass::button:
            return std::make_unique<CButton>();
        case ControlClass::edit:
            return std::make_unique<CEdit>();
        case ControlClass::staticText:
        case ControlClass::staticIcon:
            return std::make_unique<CStatic>();
    }
    throw std::logic_error("unknown control class in a dialog template");
}

// The default branch serves both static kinds; Create calls MakeControl first, which throws on an
// unknown kind.
const char* ClassNameOf(ControlClass kind) {
    switch (kind) {
        case ControlClass::button:
            return CButton::kClassName;
        case ControlClass::edit:
            return CEdit::kClassName;
        default:
            return CStatic::kClassName;
    }
}

// An icon control takes the size of its icon's first (largest) image, whatever size the
// template gave it, as the platform sizes icon statics.
CRect IconRect(const CRect& rect, const IconResource* pIcon) {
    // Without an image to measure, the template's size stands. With a 48x48 image, a control at
    // (10, 10) becomes (10, 10, 58, 58).
    if (pIcon == nullptr || pIcon->images.empty()) {
        return rect;
    }
    const BitmapResource& image = pIcon->images.front();
    return CRect(rect.TopLeft(), CSize(image.nWidth, image.nHeight));
}

}  // namespace

DialogItems::DialogItems() = default;

// Defined here because deleting the owned controls needs the full CWnd type, which the header only
// forward-declares.
DialogItems::~DialogItems() = default;

BOOL DialogItems::Create(CWnd& dialog, const DialogTemplate& dialogTemplate, CSize baseUnits) {
    for (const DialogItemTemplate& item : dialogTemplate.items) {
        std::unique_ptr<CWnd> pControl = MakeControl(item.kind);
        const bool bIcon = item.kind == ControlClass::staticIcon;
        const IconResource* pIcon = bIcon ? AfxFindIcon(item.nIconID) : nullptr;
        CRect rect = DialogUnitsToPixels(CRect(item.x, item.y, item.x + item.cx, item.y + item.cy),
                                         baseUnits);
        if (bIcon) {
            rect = IconRect(rect, pIcon);
        }
        const DWORD dwStyle =
            item.dwStyle | WS_CHILD | WS_VISIBLE | (bIcon ? DWORD{SS_ICON} : DWORD{0});
        if (!pControl->CreateEx(0, ClassNameOf(item.kind),
                                AfxResourceText(item.pszText).GetString(), dwStyle, rect, &dialog,
                                item.nID)) {
            // The failed control is freed on return; those made before it stay listed until Clear.
            return FALSE;
        }
        if (pIcon != nullptr) {
            pControl->SetIcon(pIcon, TRUE);
        }
        // The raw pointer must be taken before the move, which leaves pControl null.
        m_order.push_back(pControl.get());
        m_owned.push_back(std::move(pControl));
    }
    return TRUE;
}

void DialogItems::Rebind(CWnd& dialog, CWnd& current, CWnd& member) {
    CRect rect;
    current.GetWindowRect(&rect);
    dialog.ScreenToClient(&rect);
    // Read before current is destroyed, since its focus cannot be queried afterwards.
    const BOOL bFocused = CWnd::GetFocus() == &current;
    if (!member.CreateEx(current.GetExStyle(), current.GetWindowClassName().GetString(),
                         current.GetWindowText().GetString(), current.GetStyle(), rect, &dialog,
                         static_cast<UINT>(current.GetDlgCtrlID()))) {
        throw std::logic_error("a dialog control could not be bound to its member");
    }
    member.SetFont(current.GetFont());
    if (const IconResource* pIcon = current.GetIcon(TRUE)) {
        member.SetIcon(pIcon, TRUE);
    }
    // The member is the dialog's newest child, so creation order would put it last; taking over
    // the old slot keeps its Tab position.
    std::replace(m_order.begin(), m_order.end(), &current, &member);
    current.DestroyWindow();
    // Deletes current if it was made here, so the reference is dead from then on. An earlier bound
    // member is not in this list and is left to its owner.
    std::erase_if(m_owned,
                  [&current](const std::unique_ptr<CWnd>& p) { return p.get() == &current; });
    if (bFocused) {
        member.SetFocus();
    }
}

void DialogItems::Clear() {
    m_order.clear();
    m_owned.clear();
}
