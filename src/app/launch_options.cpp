/*
 * Turns the command line into a LaunchOptions, or into one message in `error` at the first thing
 * it refuses. ParseLaunchOptions reads the options one by one, the small parsers check their
 * values, and rules between options wait until the whole line is read. Fields may already be
 * filled when it returns false, so a caller must not use them then. ChooseScale runs afterwards on
 * the filled options and brings in the environment's scale, which the parser never looks at.
 */
#include "app/launch_options.h"

#include <cstdlib>
#include <cstring>

#include "command_line/option_reader.h"

// Must be kept in step by hand with the option table and limits below. It ends with its own
// newline because main prints it with fputs, which adds none.
const char kUsageText[] =
    "usage: sunaro [--scale N] [--snapshot FILE.png] [--screen WxH] [--start-folder DIR]\n"
    "       sunaro --autostart on|off\n"
    "\n"
    "Sits on the desktop as an icon: hold the right mouse button on it to see a\n"
    "random dictionary entry, and click the middle one (or press Ctrl+C) to copy\n"
    "it; its system menu (a left click) has Recent Words..., Config..., About\n"
    "and Help. It reads sunaro.snr and lujis16.fnt from the folder the settings\n"
    "name, else the folder it started in, else its installed data folder, and\n"
    "keeps its settings in sunaro.ini in $SUNARO_WINDIR, else\n"
    "$XDG_CONFIG_HOME/sunaro, else ~/.config/sunaro, and the words shown last in\n"
    "$XDG_STATE_HOME/sunaro/recent, else ~/.local/state/sunaro/recent.\n"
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
    "  -h, --help           this text\n"
    "  --version            the version\n"
    "\n"
    "A value follows its option as --scale 2 or --scale=2; a long option may be\n"
    "shortened while it stays unambiguous (--snap for --snapshot).\n";

namespace {

// Reads both numbers before storing either, so a refused text leaves the default size in place.
// "800x600" stops the first strtol at 'x' and the second at the end; "800x" fails because no
// digits follow, "800x600a" because text is left over. A number too big for long is clamped by
// strtol and then fails the 8192 limit.
bool ParseScreen(const char* text, LaunchOptions& options) {
    char* end = nullptr;
    long width = std::strtol(text, &end, 10);
    if (end == text || (*end != 'x' && *end != 'X')) return false;
    const char* rest = end + 1;
    long height = std::strtol(rest, &end, 10);
    if (end == rest || *end != '\0') return false;
    // Positions are 16-bit on the platform; keep the screen well inside that.
    if (width < 160 || height < 120 || width > 8192 || height > 8192) return false;
    options.screenWidth = static_cast<int>(width);
    options.screenHeight = static_cast<int>(height);
    options.screenGiven = true;
    return true;
}

// Only the exact lower-case words pass, since main compares the stored text with "on" and would
// take anything else as off.
bool ParseAutostart(const char* value, LaunchOptions& options, std::string& error) {
    if (std::strcmp(value, "on") != 0 && std::strcmp(value, "off") != 0) {
        error = std::string("--autostart wants on or off, not '") + value + "'";
        return false;
    }
    options.autostart = value;
    return true;
}

// 1 to 4, the whole text; 0 for anything else.
int ParseScale(const char* text) {
    char* end = nullptr;
    const long v = std::strtol(text, &end, 10);
    return end != text && *end == '\0' && v >= 1 && v <= 4 ? static_cast<int>(v) : 0;
}

}  // namespace

// A --scale value wins without the environment being looked at, so a bad SUNARO_SCALE is then not
// reported. An empty variable counts as unset and leaves 0 with success, while a refused one gives
// 0 with false.
bool ChooseScale(const LaunchOptions& options, const char* environment, int& scale, std::string& error) {
    scale = options.scale;
    if (scale || !environment || !*environment) return true;
    scale = ParseScale(environment);
    if (!scale) error = std::string("SUNARO_SCALE wants 1 to 4, not '") + environment + "'";
    return scale != 0;
}

bool ParseLaunchOptions(int argc, char** argv, LaunchOptions& options, std::string& error) {
    // Numbering starts at 256 to stay clear of the character codes next() also returns, 'h' and
    // '?'.
    enum : int { kScale = 256, kSnapshot, kScreen, kStartFolder, kAutostart, kVersion };
    static const option kOptions[] = {
        {"scale", required_argument, nullptr, kScale},
        {"snapshot", required_argument, nullptr, kSnapshot},
        {"screen", required_argument, nullptr, kScreen},
        {"start-folder", required_argument, nullptr, kStartFolder},
        {"autostart", required_argument, nullptr, kAutostart},
        {"help", no_argument, nullptr, 'h'},
        {"version", no_argument, nullptr, kVersion},
        {nullptr, 0, nullptr, 0},
    };
    cmdline::OptionReader reader(argc, argv, kOptions, "h");
    for (int id; (id = reader.next()) != -1;) {
        // Null for --help and --version, so only the cases whose table row has required_argument
        // may dereference it.
        const char* value = reader.value();
        switch (id) {
            case 'h':
                options.help = true;
                break;
            case kVersion:
                options.version = true;
                break;
            case kStartFolder:
                // An empty startFolder means the option was not given, so an explicit empty value
                // is refused here instead of passing for that.
                if (*value == '\0') {
                    error = "--start-folder needs a folder";
                    return false;
                }
                options.startFolder = value;
                break;
            case kAutostart:
                if (!ParseAutostart(value, options, error)) return false;
                break;
            case kScale:
                // ParseScale's 0 means refusal, so "--scale 0" is an error and a 0 in
                // options.scale still means none was given.
                if (!(options.scale = ParseScale(value))) {
                    error = std::string("--scale wants 1 to 4, not '") + value + "'";
                    return false;
                }
                break;
            case kSnapshot:
                if (*value == '\0') {
                    error = "--snapshot needs a file name";
                    return false;
                }
                options.snapshotPath = value;
                break;
            case kScreen:
                if (!ParseScreen(value, options)) {
                    error = std::string("--screen wants WIDTHxHEIGHT between 160x120 and 8192x8192, not '") +
                            value + "'";
                    return false;
                }
                break;
            default:
                error = reader.error();
                return false;
        }
    }
    // Checked after the loop because getopt_long by default moves operands behind the options, so
    // options after a stray word are read first.
    if (reader.firstOperand() < argc) {
        error = std::string("unexpected argument '") + argv[reader.firstOperand()] +
                "': sunaro takes options only";
        return false;
    }
    // screenGiven is needed here because an explicit 640x480 looks the same as the default size.
    if (!options.autostart.empty() && (!options.snapshotPath.empty() || options.screenGiven)) {
        error = "--autostart goes alone, without --snapshot or --screen";
        return false;
    }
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
