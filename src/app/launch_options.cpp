/*
 * Turns the command line into a LaunchOptions, or into one line of error text. ParseLaunchOptions
 * walks the arguments once, handing values to the small parsers, and checks which options may go
 * together only after the last one, so their order does not matter. ChooseScale is a separate step
 * on the filled options, which brings in the environment's value when the command line gave no
 * scale.
 */
#include "app/launch_options.h"

#include <cstdlib>
#include <cstring>

const char kUsageText[] =
    "usage: sunaro [--scale N] [--snapshot FILE.png] [--screen WxH] [--start-folder DIR]\n"
    "       sunaro --autostart on|off\n"
    "\n"
    "Sits on the desktop as an icon: hold the right mouse button on it to see a\n"
    "random dictionary entry; its system menu (a left click) has Config..., About\n"
    "and Help. It reads sunaro.snr and lujis16.fnt from the folder the settings\n"
    "name, else the folder it started in, else its installed data folder, and\n"
    "keeps its settings in sunaro.ini in $SUNARO_WINDIR, else\n"
    "$XDG_CONFIG_HOME/sunaro, else ~/.config/sunaro.\n"
    "\n"
    "  --scale N            draw every pixel as N x N screen pixels (1 to 4), for\n"
    "                       HiDPI screens; else $SUNARO_SCALE, else 2 from a\n"
    "                       desktop of 144 DPI (Xft.dpi), 3 from 240\n"
    "  --snapshot FILE.png  start without a desktop, open one popup as a held\n"
    "                       right button would, save the screen to FILE.png, quit\n"
    "  --screen WxH         the size of that screen (default 640x480)\n"
    "  --start-folder DIR   count DIR as the folder it started in\n"
    "  --autostart on|off   start Sunaro at login, or no longer: writes or removes\n"
    "                       $XDG_CONFIG_HOME/autostart/sunaro.desktop (default\n"
    "                       ~/.config/autostart), which starts the installed\n"
    "                       launcher\n"
    "  --help               this text\n"
    "  --version            the version\n";

namespace {

// Reads "800x600" in two steps: the first strtol stops at the 'x' with 800, the second starts just
// after it and must end at the terminator with 600. A missing number leaves `end` where that step
// began, which is refused.
bool ParseScreen(const char* text, LaunchOptions& options) {
    char* end = nullptr;
    long width = std::strtol(text, &end, 10);
    if (end == text || (*end != 'x' && *end != 'X')) return false;
    const char* rest = end + 1;
    long height = std::strtol(rest, &end, 10);
    if (end == rest || *end != '\0') return false;
    // Positions are 16-bit on the platform; keep the screen well inside that.
    if (width < 160 || height < 120 || width > 8192 || height > 8192) return false;
    // Stored only once both numbers have passed, so a refused value leaves the default size and
    // screenGiven alone.
    options.screenWidth = static_cast<int>(width);
    options.screenHeight = static_cast<int>(height);
    options.screenGiven = true;
    return true;
}

// A null `value` stands for an option that came last on the line, and is refused like any other
// wrong word.
bool ParseAutostart(const char* value, LaunchOptions& options, std::string& error) {
    if (!value || (std::strcmp(value, "on") != 0 && std::strcmp(value, "off") != 0)) {
        error = "--autostart wants on or off";
        return false;
    }
    options.autostart = value;
    return true;
}

// 1 to 4, the whole text; 0 for anything else.
int ParseScale(const char* text) {
    char* end = nullptr;
    const long v = std::strtol(text, &end, 10);
    // Since 0 is outside the range it can serve as the refusal: "3" gives 3, while "", "2x", "0"
    // and "5" all give 0. A number too large for long is clamped by strtol and fails the upper
    // bound.
    return end != text && *end == '\0' && v >= 1 && v <= 4 ? static_cast<int>(v) : 0;
}

}  // namespace

bool ChooseScale(const LaunchOptions& options, const char* environment, int& scale, std::string& error) {
    scale = options.scale;
    // A scale from the command line wins without the variable being looked at, so a bad
    // SUNARO_SCALE does no harm then. An unset or empty variable is no error either: scale stays 0
    // and the result is true.
    if (scale || !environment || !*environment) return true;
    scale = ParseScale(environment);
    if (!scale) error = std::string("SUNARO_SCALE wants 1 to 4, not '") + environment + "'";
    return scale != 0;
}

bool ParseLaunchOptions(int argc, char** argv, LaunchOptions& options, std::string& error) {
    // Starts at 1 to skip the program's name. An option given twice keeps its last value, and
    // --help or --version does not end the loop, so a bad argument after it still fails.
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        if (std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0) {
            options.help = true;
        } else if (std::strcmp(arg, "--version") == 0) {
            options.version = true;
        } else if (std::strcmp(arg, "--start-folder") == 0) {
            if (i + 1 >= argc || *argv[i + 1] == '\0') {
                error = "--start-folder needs a folder";
                return false;
            }
            options.startFolder = argv[++i];
        } else if (std::strcmp(arg, "--autostart") == 0) {
            if (!ParseAutostart(i + 1 < argc ? argv[++i] : nullptr, options, error)) return false;
        } else if (std::strcmp(arg, "--scale") == 0) {
            // The assignment inside the test is meant: ParseScale's 0 both marks the refusal and
            // is what stays in options.scale. The value is only peeked at here, so the index moves
            // past it below, after it has passed.
            if (i + 1 >= argc || !(options.scale = ParseScale(argv[i + 1]))) {
                error = std::string("--scale wants 1 to 4") +
                        (i + 1 < argc ? std::string(", not '") + argv[i + 1] + "'" : "");
                return false;
            }
            ++i;
        } else if (std::strcmp(arg, "--snapshot") == 0 || std::strcmp(arg, "--screen") == 0) {
            if (i + 1 >= argc) {
                error = std::string(arg) + " needs a value";
                return false;
            }
            const char* value = argv[++i];
            // Only --snapshot and --screen reach this point, and their fourth characters, 'n' and
            // 'c', tell them apart.
            if (arg[2] == 's' && arg[3] == 'n') {
                if (*value == '\0') {
                    error = "--snapshot needs a file name";
                    return false;
                }
                options.snapshotPath = value;
            } else if (!ParseScreen(value, options)) {
                error = std::string("--screen wants WIDTHxHEIGHT between 160x120 and 8192x8192, not '") +
                        value + "'";
                return false;
            }
        } else {
            error = std::string("unknown option '") + arg + "' (try --help)";
            return false;
        }
    }
    if (!options.autostart.empty() && (!options.snapshotPath.empty() || options.screenGiven)) {
        error = "--autostart goes alone, without --snapshot or --screen";
        return false;
    }
    // A nonzero scale means --scale was given, as ParseScale never lets a 0 through as valid.
    if (options.scale && !options.snapshotPath.empty()) {
        error = "--scale applies only on the desktop (a snapshot is drawn at the program's own size)";
        return false;
    }
    if (options.screenGiven && options.snapshotPath.empty()) {
        error = "--screen applies only with --snapshot (the desktop has its own size)";
        return false;
    }
    return true;
}
