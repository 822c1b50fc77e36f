#pragma once
#include <string>

#include "framework/base/CString.h"
#include "framework/base/types.h"
#include "framework/ui/windows/CWnd.h"

// A one-line edit control. It holds the exact code page 932 bytes it was given: text the
// program set comes back unchanged unless the user edited it, even where the bytes would not
// survive a round trip through Unicode (ED40 would come back as FA5C).
class CEdit : public CWnd {
  public:
    static constexpr const char* kClassName = "Edit";

    using CWnd::Create;  // the generic creation stays available beside this one
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    // The toolkit's entry for the user's typing: the control's whole new text, and the
    // characters typed that the code page lacks and the text holds as '?' (UTF-8, each once,
    // in order). The bytes are kept as given and the parent hears EN_CHANGE. The same text
    // again changes nothing but the lacking characters.
    void OnUserEdit(const CString& strText, std::string strUnsavable = {});
    // What the user typed that the text could not hold; empty when nothing was lost, or when
    // the program has set another text since.
    std::string GetUnsavableText() const;
    // TRUE while OnUserEdit stores the text: the peer is told the text changed, but it
    // already shows it and must not put it back (that would move the user's caret).
    BOOL IsStoringUserEdit() const noexcept { return m_bStoringUserEdit; }

  private:
    BOOL m_bStoringUserEdit = FALSE;
    std::string m_strUnsavable;
    CString m_strTextLackingUnsavable;  // the text m_strUnsavable belongs to
};
