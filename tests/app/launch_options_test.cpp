// The sunaro command line as getopt_long reads it: "--opt value" and
// "--opt=value", unambiguous abbreviations, "--" before operands (which the
// command refuses), and one line saying what is wrong with a bad line.
#include "app/launch_options.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

// The line's options, as "snapshot=F screen=WxH scale=N start=D autostart=A
// help version" for the fields set; or the error.
std::string Parse(const std::string& line) {
    // The first word fills argv[0], the program's name, which option reading skips.
    std::vector<std::string> words{"sunaro"};
    std::istringstream in(line);
    // Splitting at blanks can never yield an empty word, so `''` in a line stands for an empty
    // argument, as in `--start-folder ''`.
    for (std::string w; in >> w;) words.push_back(w == "''" ? "" : w);
    std::vector<char*> argv;
    // Pointers are taken only once `words` is complete: a later push_back could move the strings
    // and leave `argv` dangling. `data()` gives writable text, as argv's type asks.
    for (std::string& w : words) argv.push_back(w.data());
    // The closing null follows the C rule for argv and is left out of the count, which comes from
    // `words.size()`.
    argv.push_back(nullptr);
    LaunchOptions o;
    std::string error;
    if (!ParseLaunchOptions(static_cast<int>(words.size()), argv.data(), o, error)) return "error: " + error;
    std::string out;
    if (!o.snapshotPath.empty()) out += " snapshot=" + o.snapshotPath;
    if (o.screenGiven)
        out += " screen=" + std::to_string(o.screenWidth) + "x" + std::to_string(o.screenHeight);
    // Zero stands for no scale given; the accepted values are 1 to 4.
    if (o.scale) out += " scale=" + std::to_string(o.scale);
    if (!o.startFolder.empty()) out += " start=" + o.startFolder;
    if (!o.autostart.empty()) out += " autostart=" + o.autostart;
    if (o.help) out += " help";
    if (o.version) out += " version";
    // Each field is added with a space before it, so the first character is dropped: " help
    // version" becomes "help version". An empty result is returned as it is, since `substr(1)`
    // would throw on it.
    return out.empty() ? out : out.substr(1);
}

// An abbreviation is taken only if one option starts with it: `--scr` can only be --screen, while
// `--sc` also fits --scale and fails. A bare `--snapshot` lacks its value, whereas `--snapshot=`
// has an empty one, so the two get different messages.
TEST(LaunchOptions, GnuCommandLines) {
    const struct {
        const char* line;
        const char* parsed;
    } cases[] = {
        {"", ""},
        {"--snapshot a.png --screen 800x600", "snapshot=a.png screen=800x600"},
        {"--snapshot=a.png --screen=800x600", "snapshot=a.png screen=800x600"},
        {"--snap=a.png --scr 800X600", "snapshot=a.png screen=800x600"},
        {"--scale=2", "scale=2"},
        {"--sc 2", "error: option '--sc' is ambiguous (--scale, --screen)"},
        {"--s=2", "error: option '--s' is ambiguous (--scale, --snapshot, --screen, --start-folder)"},
        {"--start-folder=/d --autostart=off", "start=/d autostart=off"},
        {"--st /d", "start=/d"},
        {"-h", "help"},
        {"--he --vers", "help version"},
        {"--help=yes", "error: option '--help' takes no value"},
        {"--snapshot", "error: option '--snapshot' needs a value"},
        {"--snapshot=", "error: --snapshot needs a file name"},
        {"--start-folder ''", "error: --start-folder needs a folder"},
        {"--bogus", "error: unknown option '--bogus'"},
        {"--bogus=1", "error: unknown option '--bogus'"},
        {"-x", "error: unknown option '-x'"},
        {"stray", "error: unexpected argument 'stray': sunaro takes options only"},
        {"-- --snapshot=a.png", "error: unexpected argument '--snapshot=a.png': sunaro takes options only"},
        {"--scale 5", "error: --scale wants 1 to 4, not '5'"},
        {"--scale 2x", "error: --scale wants 1 to 4, not '2x'"},
        {"--autostart maybe", "error: --autostart wants on or off, not 'maybe'"},
        {"--snapshot a.png --screen 100x100",
         "error: --screen wants WIDTHxHEIGHT between 160x120 and 8192x8192, not '100x100'"},
        {"--screen 800x600", "error: --screen applies only with --snapshot (the desktop has its own size)"},
        {"--autostart on --snapshot a.png", "error: --autostart goes alone, without --snapshot or --screen"},
    };
    for (const auto& c : cases) EXPECT_EQ(Parse(c.line), c.parsed) << c.line;
    // A second reading in the same process starts afresh.
    EXPECT_EQ(Parse("--scale 3"), "scale=3");
}

}  // namespace
