#pragma once
// The real program in its own process, driven from outside through the X server with xdotool,
// the way a person at the keyboard drives it, and pictures of the screen after its steps.
//
// There is no window manager under Xvfb: a window that opens does not always get the
// keyboard focus, so every step gives it to the window it types into (xdotool windowfocus).
#include <gtest/gtest.h>
#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/TempFolder.h"

struct RunResult {
    int nStatus = -1;
    std::string strOut;
};

// Runs a program with its arguments as they are (no shell, so no quoting of typed text).
RunResult RunProgram(const std::vector<std::string>& args);

// The keyboard, the X server's windows, and the screen.
class Desktop {
  public:
    explicit Desktop(std::filesystem::path pictures);

    // The visible window of the program with this title; empty when none appears in time.
    std::string WaitForWindow(const std::string& strTitle) const;
    bool WaitUntilGone(const std::string& strId) const;
    // The titles of the program's visible windows.
    static std::vector<std::string> VisibleTitles();

    // Whether the window is on the screen now.
    static bool IsVisible(const std::string& strId);

    // Gives the window the keyboard focus, as a click on it would.
    void Focus(const std::string& strId) const;
    // A click with the left button at a point of the window, in its own pixels.
    void Click(const std::string& strId, int nX, int nY) const;
    void Keys(std::vector<std::string> keys) const;
    // Types the text key by key; xdotool lends a spare key code to each character the keyboard
    // map lacks (all the Japanese ones), so no input method is needed.
    void Type(const std::string& strText) const;

    // The whole screen as the X server holds it now.
    void Picture(const std::string& strName);

    static void Pause(int nMilliseconds);
    // Runs xdotool with these arguments; a failure fails the test.
    static void Xdotool(std::vector<std::string> args);

  private:
    static std::vector<std::string> VisibleWindows();
    static std::string TitleOf(const std::string& strId);

    std::filesystem::path m_pictures;
    int m_nPictures = 0;
};

// A test folder with the program's settings and desktop files in it, a "books" folder where
// the program runs, and the program itself once started.
class ProgramSession : public ::testing::Test {
  protected:
    // The pictures go to the artifacts' folder of this name.
    explicit ProgramSession(const std::string& strPictures);

    void SetUp() override;
    void TearDown() override;

    // Starts the program with the arguments as the desktop would, and waits for its main
    // window. It runs in the books folder, where the save dialog then opens.
    std::string Start(const std::vector<std::string>& arguments, const std::string& strTitle);
    // The exit status once the program has ended by itself; -1 when it does not end in time.
    int WaitForExit();

    // Opens a menu of the main window with its Alt key, which highlights the first item, moves
    // nDown items further and chooses the item with pszChoose (Enter, or the item's letter).
    // The open menu is a window of its own; it must have closed again at the end.
    void ChooseFromMenu(const std::string& strMainWindow, const char* pszAlt, int nDown,
                        const char* pszChoose, const std::string& strPicture);
    // "個人情報(&E)", its first item "登　録", then the six fields as typed, Enter moving from
    // one to the next and, from the last, to the OK button, which the final Enter presses.
    void Register(const std::string& strMainWindow, const std::vector<std::string>& fields,
                  const std::string& strPicture);
    // "ﾌｧｲﾙ(&F)", then "ｱﾌﾟﾘｹｰｼｮﾝの終了(&X)"; the program must end normally.
    void Quit(const std::string& strMainWindow);

    TempFolder m_folder;
    Desktop m_desktop;
    pid_t m_program = 0;
};
