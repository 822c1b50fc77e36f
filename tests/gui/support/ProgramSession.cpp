/*
 * Starts the program as a child process and drives it by running xdotool once for each action or
 * question. Windows are known by the ids xdotool prints, and waiting means asking again every 100
 * ms for up to 15 seconds. A test calls Start, works through menus and dialogs with the main
 * window's id, and ends with Quit; TearDown kills a program that is still running. Keys go to
 * whichever window has the focus, so Focus comes before typing into a window.
 */
#include "gui/support/ProgramSession.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iterator>
#include <sstream>
#include <thread>

#include <wx/image.h>

// Last: Xlib defines macros (None, Status, ...) that other headers use as names.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

using Clock = std::chrono::steady_clock;

// The 8-bit value of one colour of a pixel, whatever the screen's depth.
unsigned char Channel(unsigned long nPixel, unsigned long nMask) {
    // Shifts the mask down to its lowest set bit and scales the value to 0..255. With the mask
    // 0xF800 the largest value is 31, so 31 becomes 255 and 16 becomes 131. An empty mask gives 0.
    unsigned long nValue = nPixel & nMask;
    unsigned long nMax = nMask;
    while (nMax != 0 && (nMax & 1) == 0) {
        nValue >>= 1;
        nMax >>= 1;
    }
    return nMax == 0 ? 0 : static_cast<unsigned char>(nValue * 255 / nMax);
}

}  // namespace

// Collects standard output only. The status is -1 when the pipe could not be made or a signal
// ended the program, and 127 when it could not be executed.
RunResult RunProgram(const std::vector<std::string>& args) {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) {
        return {};
    }
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(pipeFds[1], STDOUT_FILENO);
        ::close(pipeFds[0]);
        ::close(pipeFds[1]);
        // The pointers borrow the strings in args, which live until exec replaces the process. If
        // exec fails, _exit ends the child without running the test program's own exit handlers.
        std::vector<char*> argv;
        for (const std::string& arg : args) {
            argv.push_back(const_cast<char*>(arg.c_str()));
        }
        argv.push_back(nullptr);
        ::execvp(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(pipeFds[1]);
    RunResult result;
    char buffer[4096];
    // Reading ends when no process holds the write end any more, which is why the parent has
    // closed its own. All output is read before waitpid, since a child facing a full pipe would
    // never end.
    for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;) {
        result.strOut.append(buffer, static_cast<size_t>(n));
    }
    ::close(pipeFds[0]);
    int nWait = 0;
    ::waitpid(pid, &nWait, 0);
    result.nStatus = WIFEXITED(nWait) ? WEXITSTATUS(nWait) : -1;
    return result;
}

Desktop::Desktop(std::filesystem::path pictures) : m_pictures(std::move(pictures)) {
    std::filesystem::create_directories(m_pictures);
}

std::string Desktop::WaitForWindow(const std::string& strTitle) const {
    const auto deadline = Clock::now() + std::chrono::seconds(15);
    // Looks at least once, and the title must match exactly.
    do {
        for (const std::string& strId : VisibleWindows()) {
            if (TitleOf(strId) == strTitle) {
                return strId;
            }
        }
        Pause(100);
    } while (Clock::now() < deadline);
    return "";
}

bool Desktop::WaitUntilGone(const std::string& strId) const {
    const auto deadline = Clock::now() + std::chrono::seconds(15);
    do {
        if (!IsVisible(strId)) {
            return true;
        }
        Pause(100);
    } while (Clock::now() < deadline);
    return false;
}

std::vector<std::string> Desktop::VisibleTitles() {
    std::vector<std::string> titles;
    for (const std::string& strId : VisibleWindows()) {
        titles.push_back(TitleOf(strId));
    }
    return titles;
}

void Desktop::Focus(const std::string& strId) const {
    Xdotool({"windowfocus", "--sync", strId});
    Pause(200);
}

// A hidden window and a destroyed one look the same here: neither id is listed.
bool Desktop::IsVisible(const std::string& strId) {
    const auto windows = VisibleWindows();
    return std::find(windows.begin(), windows.end(), strId) != windows.end();
}

void Desktop::Click(const std::string& strId, int nX, int nY) const {
    // Not --sync: it waits for the pointer to move, forever when it is already there. The
    // server takes the move before the button all the same. The button is held as long as a
    // hand holds it.
    Xdotool(
        {"mousemove", "--window", strId, std::to_string(nX), std::to_string(nY), "mousedown", "1"});
    Pause(100);
    Xdotool({"mouseup", "1"});
    Pause(300);
}

// Takes xdotool's key names, pressed one after another: {"Down"} runs "xdotool key --delay 120
// Down".
void Desktop::Keys(std::vector<std::string> keys) const {
    keys.insert(keys.begin(), {"key", "--delay", "120"});
    Xdotool(keys);
    Pause(300);
}

void Desktop::Type(const std::string& strText) const {
    if (!strText.empty()) {
        // After "--" a text that begins with a hyphen is typed and not read as an option.
        Xdotool({"type", "--delay", "60", "--", strText});
    }
}

void Desktop::Picture(const std::string& strName) {
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) {
        wxImage::AddHandler(new wxPNGHandler);
    }
    Display* pDisplay = XOpenDisplay(nullptr);
    ASSERT_NE(pDisplay, nullptr);
    const Window root = DefaultRootWindow(pDisplay);
    XWindowAttributes attributes;
    XGetWindowAttributes(pDisplay, root, &attributes);
    // The root window's image holds every window on the screen, menus and dialogs included.
    XImage* pScreen =
        XGetImage(pDisplay, root, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
    ASSERT_NE(pScreen, nullptr);
    wxImage picture(attributes.width, attributes.height);
    for (int y = 0; y < attributes.height; ++y) {
        for (int x = 0; x < attributes.width; ++x) {
            const unsigned long nPixel = XGetPixel(pScreen, x, y);
            picture.SetRGB(x, y, Channel(nPixel, pScreen->red_mask),
                           Channel(nPixel, pScreen->green_mask),
                           Channel(nPixel, pScreen->blue_mask));
        }
    }
    XDestroyImage(pScreen);
    XCloseDisplay(pDisplay);

    char szNumber[16];
    // The number goes up with each picture, "01-", "02-", so the files sort in the order they were
    // taken.
    std::snprintf(szNumber, sizeof szNumber, "%02d-", ++m_nPictures);
    const std::filesystem::path path = m_pictures / (szNumber + strName + ".png");
    EXPECT_TRUE(picture.SaveFile(wxString::FromUTF8(path.string()), wxBITMAP_TYPE_PNG)) << path;
}

void Desktop::Pause(int nMilliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(nMilliseconds));
}

void Desktop::Xdotool(std::vector<std::string> args) {
    args.insert(args.begin(), "xdotool");
    const RunResult result = RunProgram(args);
    // args[1] is xdotool's command, now that the program name stands before it. A failure is
    // recorded and the test goes on.
    EXPECT_EQ(result.nStatus, 0) << args[1] << " " << args.back();
}

std::vector<std::string> Desktop::VisibleWindows() {
    // Runs xdotool directly and not through Xdotool(): a search that finds nothing exits with an
    // error, and while waiting that is an ordinary answer.
    std::istringstream ids(
        RunProgram({"xdotool", "search", "--onlyvisible", "--class", "zokel"}).strOut);
    return std::vector<std::string>(std::istream_iterator<std::string>(ids),
                                    std::istream_iterator<std::string>());
}

std::string Desktop::TitleOf(const std::string& strId) {
    // A window that closed after it was listed gives an empty title.
    std::string strTitle = RunProgram({"xdotool", "getwindowname", strId}).strOut;
    if (!strTitle.empty() && strTitle.back() == '\n') {
        strTitle.pop_back();
    }
    return strTitle;
}

ProgramSession::ProgramSession(const std::string& strPictures)
    : m_desktop(std::filesystem::path(ZOKEL_GUI_ARTIFACTS) / strPictures) {}

void ProgramSession::SetUp() {
    // The program registers itself and keeps its settings: here, not in the real home.
    ::setenv("XDG_CONFIG_HOME", m_folder.PathOf("config").GetString(), 1);
    ::setenv("XDG_DATA_HOME", m_folder.PathOf("data").GetString(), 1);
    // Start changes into this folder, so it must exist by then.
    std::filesystem::create_directories(m_folder.PathOf("books").GetString());
}

void ProgramSession::TearDown() {
    // WaitForExit sets m_program to 0 once it has collected the process. The test matters, because
    // kill with 0 would signal the test's own process group.
    if (m_program > 0) {
        ::kill(m_program, SIGKILL);
        ::waitpid(m_program, nullptr, 0);
    }
}

// Returns the main window's id, or an empty string when it does not appear in time. Relative paths
// in the arguments are looked up in the books folder. Only one process is remembered, so a second
// Start belongs after WaitForExit.
std::string ProgramSession::Start(const std::vector<std::string>& arguments,
                                  const std::string& strTitle) {
    const std::string strBooks = m_folder.PathOf("books").ToStdString();
    m_program = ::fork();
    if (m_program == 0) {
        if (::chdir(strBooks.c_str()) != 0) {
            ::_exit(126);
        }
        std::vector<char*> argv = {const_cast<char*>(ZOKEL_PROGRAM)};
        for (const std::string& arg : arguments) {
            argv.push_back(const_cast<char*>(arg.c_str()));
        }
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    return m_desktop.WaitForWindow(strTitle);
}

int ProgramSession::WaitForExit() {
    const auto deadline = Clock::now() + std::chrono::seconds(15);
    do {
        int nWait = 0;
        // WNOHANG returns at once while the program still runs. On a timeout m_program keeps its
        // value, so TearDown can still end the process.
        if (::waitpid(m_program, &nWait, WNOHANG) == m_program) {
            m_program = 0;
            return WIFEXITED(nWait) ? WEXITSTATUS(nWait) : -1;
        }
        Desktop::Pause(100);
    } while (Clock::now() < deadline);
    return -1;
}

void ProgramSession::ChooseFromMenu(const std::string& strMainWindow, const char* pszAlt, int nDown,
                                    const char* pszChoose, const std::string& strPicture) {
    m_desktop.Focus(strMainWindow);
    m_desktop.Keys({pszAlt});
    // The open menu is found by the title "zokel", so the main window's title must be a different
    // one.
    const std::string strMenu = m_desktop.WaitForWindow("zokel");
    ASSERT_FALSE(strMenu.empty()) << pszAlt << " opened no menu";
    for (int i = 0; i < nDown; ++i) {
        m_desktop.Keys({"Down"});
    }
    if (!strPicture.empty()) {
        m_desktop.Picture(strPicture);
    }
    m_desktop.Keys({pszChoose});
    ASSERT_TRUE(m_desktop.WaitUntilGone(strMenu)) << "the menu stayed open";
}

void ProgramSession::Register(const std::string& strMainWindow,
                              const std::vector<std::string>& fields,
                              const std::string& strPicture) {
    // An assertion inside ChooseFromMenu leaves only that function. The wrapper stops this one
    // too, before it types into the wrong window.
    ASSERT_NO_FATAL_FAILURE(
        ChooseFromMenu(strMainWindow, "alt+e", 0, "Return", strPicture + "-menu"));
    const std::string strDialog = m_desktop.WaitForWindow("個人情報");
    ASSERT_FALSE(strDialog.empty()) << "the entry dialog did not open";
    m_desktop.Focus(strDialog);
    // An empty field types nothing and only moves on. With six fields the sixth Enter reaches the
    // OK button, the picture shows the filled dialog, and the seventh Enter presses it.
    for (const std::string& strField : fields) {
        m_desktop.Type(strField);
        m_desktop.Keys({"Return"});
    }
    m_desktop.Picture(strPicture + "-entered");
    m_desktop.Keys({"Return"});
    ASSERT_TRUE(m_desktop.WaitUntilGone(strDialog)) << "OK did not close the entry dialog";
}

void ProgramSession::Quit(const std::string& strMainWindow) {
    ASSERT_NO_FATAL_FAILURE(ChooseFromMenu(strMainWindow, "alt+f", 0, "x", ""));
    // Expects 0, so a timeout or an end by a signal, both -1, fails the test as well.
    EXPECT_EQ(WaitForExit(), 0) << "the program did not end normally";
}
