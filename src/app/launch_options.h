// The executable's command line: --snapshot FILE.png draws one popup into a
// picture and quits, --screen WxH sets the size of the picture's screen,
// --start-folder DIR names the folder the program counts as started in (the
// launcher passes the user's data folder), --autostart on|off
// writes or removes the login entry, --help and --version. The program
// itself takes no arguments. Relative paths are the caller's: the program
// never changes folder before it uses them.
#pragma once

#include <string>

struct LaunchOptions {
    std::string snapshotPath;  // empty: run on the desktop
    std::string startFolder;   // empty: the current folder
    int screenWidth = 640;
    int screenHeight = 480;
    bool screenGiven = false;
    std::string autostart;  // "on", "off", or empty
    int scale = 0;          // --scale: 1 to 4; 0 leaves it to SUNARO_SCALE, else the desktop's DPI
    bool help = false;
    bool version = false;
};

// Fills `options` from a GNU command line (cmdline::OptionReader: "--opt
// value", "--opt=value", unambiguous abbreviations, "--"); the program takes
// no operands. False with a one-line message in `error` for a bad line.
bool ParseLaunchOptions(int argc, char** argv, LaunchOptions& options, std::string& error);

// The desktop's scale: --scale, else SUNARO_SCALE (`environment`, may be
// null), else 0 (the display takes it from the desktop's DPI); false with a
// one-line message for a SUNARO_SCALE that is not 1 to 4.
bool ChooseScale(const LaunchOptions& options, const char* environment, int& scale, std::string& error);

extern const char kUsageText[];
