/*
 * Turns focus, clicks and keys into xdotool argument lists and runs each list as a child process
 * from a separate thread, so that the calling thread stays free to run the wx loop that takes in
 * the events. Do returns once its commands have ended and the loop has run a little longer.
 * DoLater only starts them and leaves the thread in m_later, which the destructor joins.
 */
#include "gui/support/XInput.h"

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include "gui/support/WxLoop.h"

#include <gdk/gdkx.h>
#include <gtk/gtk.h>
#include <wx/evtloop.h>
#include <wx/timer.h>
#include <wx/toplevel.h>

extern char** environ;

XInput::~XInput() {
    // Destroying a std::thread that is still joinable terminates the process, so each one is
    // joined first.
    for (std::thread& later : m_later) {
        later.join();
    }
}

XInput::Command XInput::FocusOn(wxWindow& window) {
    wxWindow* pTop = wxGetTopLevelParent(&window);
    GdkWindow* pGdkWindow = pTop != nullptr ? gtk_widget_get_window(pTop->GetHandle()) : nullptr;
    EXPECT_NE(pGdkWindow, nullptr) << "the window is not on the screen";
    // With --sync xdotool waits until the window has the focus, so that keys sent by the next
    // command do not run ahead of it.
    return {"windowfocus", "--sync",
            std::to_string(pGdkWindow != nullptr ? gdk_x11_window_get_xid(pGdkWindow) : 0)};
}

XInput::Command XInput::ClickAt(wxWindow& window, wxPoint point, int nClicks) {
    // xdotool takes screen coordinates here, so the client point is converted first.
    const wxPoint screen = window.ClientToScreen(point);
    return {"mousemove", "--sync",   std::to_string(screen.x), std::to_string(screen.y),
            "click",     "--repeat", std::to_string(nClicks),  "--delay",
            "60",        "1"};
}

XInput::Command XInput::ClickInMiddle(wxWindow& window) {
    const wxSize size = window.GetClientSize();
    return ClickAt(window, wxPoint(size.GetWidth() / 2, size.GetHeight() / 2));
}

XInput::Command XInput::Press(const std::vector<std::string>& keys) {
    Command command = {"key", "--delay", "80"};
    command.insert(command.end(), keys.begin(), keys.end());
    return command;
}

XInput::Command XInput::TypeText(const std::string& strText) {
    // The -- ends the options, so a text that begins with a dash is typed and not read as one.
    return {"type", "--delay", "40", "--", strText};
}

void XInput::Do(const std::vector<Command>& commands) {
    auto pDone = std::make_shared<std::atomic_bool>(false);
    std::thread sender = Start(commands, pDone);
    // The events are taken in by a loop of its own; a modal dialog they open runs its loop
    // inside it, and this one ends once xdotool has and that is over.
    wxGUIEventLoop loop;
    wxTimer poll;
    // The sender thread only sets the flag; the timer polls it every 10 ms, so that the loop is
    // left on the thread that runs it.
    poll.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        if (*pDone && wxEventLoopBase::GetActive() == &loop) {
            loop.Exit();
        }
    });
    poll.Start(10);
    loop.Run();
    sender.join();
    RunLoopFor(m_toolkit, 250);
}

void XInput::DoLater(const std::vector<Command>& commands) {
    // The flag is not waited for here; the thread shares ownership of it, so it lives on after
    // this call returns.
    m_later.push_back(Start(commands, std::make_shared<std::atomic_bool>(false)));
}

std::thread XInput::Start(std::vector<Command> commands, std::shared_ptr<std::atomic_bool> pDone) {
    return std::thread([commands = std::move(commands), pDone] {
        for (const Command& command : commands) {
            // A command may depend on the one before, such as keys after a focus, so a failure
            // drops the rest. The flag is set all the same, or Do would never leave its loop.
            if (!Run(command)) {
                break;
            }
        }
        *pDone = true;
    });
}

bool XInput::Run(const Command& command) {
    std::vector<std::string> args = {"xdotool"};
    args.insert(args.end(), command.begin(), command.end());
    // These pointers lead into the strings of args, which must not change from here until the
    // spawn.
    std::vector<char*> argv;
    for (std::string& arg : args) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    pid_t pid = 0;
    int nStatus = 0;
    const bool bRan = ::posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) == 0 &&
                      ::waitpid(pid, &nStatus, 0) == pid;
    // gtest takes failures from any thread.
    const bool bSucceeded = bRan && WIFEXITED(nStatus) && WEXITSTATUS(nStatus) == 0;
    EXPECT_TRUE(bSucceeded) << "xdotool " << command.front() << " failed";
    return bSucceeded;
}
