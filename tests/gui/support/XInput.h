#pragma once
// The X server's keyboard and mouse, used on this test program's own windows as a person
// uses them: xdotool hands the events to the X server, which delivers them to GDK, GTK and wx
// like any key press or click. Without a window manager no window gets the keyboard focus by
// itself: FocusOn gives it, as a click on the window's caption would.
#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <wx/gdicmn.h>

class WxToolkit;
class wxWindow;

class XInput {
  public:
    // One xdotool command; several run one after the other, each once the one before ended.
    using Command = std::vector<std::string>;

    explicit XInput(WxToolkit& toolkit) : m_toolkit(toolkit) {}
    ~XInput();  // waits for the commands sent later
    XInput(const XInput&) = delete;
    XInput& operator=(const XInput&) = delete;

    // The keyboard focus to the window's top-level window.
    static Command FocusOn(wxWindow& window);
    // The pointer to the point of the window's client area, and nClicks quick clicks there.
    static Command ClickAt(wxWindow& window, wxPoint point, int nClicks = 1);
    static Command ClickInMiddle(wxWindow& window);
    // Keys by xdotool's names: "alt+f", "F10", "Down", "Escape".
    static Command Press(const std::vector<std::string>& keys);
    static Command TypeText(const std::string& strText);

    // Sends the events while the wx loop runs, and a little longer, so that the program takes
    // in what they set off; a modal dialog they open runs inside, until it is closed.
    void Do(const std::vector<Command>& commands);
    void Focus(wxWindow& window) { Do({FocusOn(window)}); }
    void Click(wxWindow& window, wxPoint point, int nClicks = 1) {
        Do({ClickAt(window, point, nClicks)});
    }
    void Keys(const std::vector<std::string>& keys) { Do({Press(keys)}); }
    // For a step run while a modal dialog is open, inside its loop: xdotool sends the events
    // while that loop goes on. (A loop of Do's would be inside the dialog's and take the end
    // of the dialog for its own.)
    void DoLater(const std::vector<Command>& commands);

  private:
    // Runs the commands in order on a thread of their own; bDone is set when they are over.
    static std::thread Start(std::vector<Command> commands,
                             std::shared_ptr<std::atomic_bool> pDone);
    static bool Run(const Command& command);

    WxToolkit& m_toolkit;
    std::vector<std::thread> m_later;
};
