#pragma once
// The X server as a person at the keyboard meets it, for tests that drive a real program from
// outside: its windows found by title, the keyboard through xdotool, pictures of the screen.
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

struct ProgramResult {
    int nStatus = -1;
    std::string strOut;
};

// Runs a program with its arguments as they are (no shell, so no quoting of typed text) and
// returns its exit status and what it wrote to its standard output.
ProgramResult RunProgram(const std::vector<std::string>& args);

// A new folder under /tmp that the programs under test take for the user's configuration and
// data folders (XDG_CONFIG_HOME, XDG_DATA_HOME): what they register and keep stays there.
std::filesystem::path MakeTestHome(const std::string& strPrefix);

class Desktop {
  public:
    using Clock = std::chrono::steady_clock;

    // Pictures go to the folder as PNG files.
    explicit Desktop(std::filesystem::path pictures);

    // The visible window of the program with this title; empty when none appears in time.
    std::string WaitForWindow(const std::string& strTitle) const;
    bool WaitUntilGone(const std::string& strId) const;
    // Gives the window the keyboard focus, as a click on it would.
    void Focus(const std::string& strId) const;
    void Keys(std::vector<std::string> keys) const;
    // Types the text key by key; xdotool lends a spare key code to each character the keyboard
    // map lacks (all the Japanese ones), so no input method is needed.
    void Type(const std::string& strText) const;
    // Whether the window is still on the screen.
    bool IsVisible(const std::string& strId) const;
    // A click with the left button at a point of the window, in its own pixels.
    void Click(const std::string& strId, int nX, int nY) const;
    // Opens a menu of the main window with its Alt key, which highlights the first item, moves
    // nDown items further and chooses the item with pszChoose (Enter, or the item's letter).
    // The open menu is a window of its own; it must have closed again at the end. A picture
    // of the open menu is taken when strPicture names one.
    void ChooseFromMenu(const std::string& strMainWindow, const char* pszAlt, int nDown,
                        const char* pszChoose, const std::string& strPicture);
    // The whole screen as the X server holds it now.
    void Picture(const std::string& strName);

    static void Pause(int nMilliseconds);
    static void Xdotool(std::vector<std::string> args);

  private:
    static std::vector<std::string> VisibleWindows();
    static std::string TitleOf(const std::string& strId);

    std::filesystem::path m_pictures;
    int m_nPictures = 0;
};
