// The help files that WinHelp shows, and the help window.
//
// A help file is plain UTF-8 text, read line by line:
//
//   # a comment (only at the start of a line)
//   @index Contents
//   Text of the index topic. Consecutive lines join into one paragraph,
//   word-wrapped to the window; a blank line ends a paragraph.
//
//   @topic 600 Configuration
//   Text of the topic with context number 600 ...
//
// "@topic NUMBER TITLE" starts a topic; NUMBER is its context (0 to
// 4294967295), TITLE its title. "@index TITLE" starts the index topic; a file
// without one has its first topic as the index. Text before the first topic
// line belongs to an untitled index. A line starting with a space is kept on
// a line of its own with its indentation, which the lines it wraps into keep
// too. Characters the fonts lack are shown as '?'.
//
// The help window: a normal top-level window titled "Help - FILE" with the
// list of topics on the left (the index first) and the current topic's text
// on the right, scrolled by its scroll bar, the mouse wheel's keys
// (Up/Down/PageUp/PageDown/Home/End) and an "Index" button.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/kernel/wintypes.h"

namespace user::help {

struct Topic {
    DWORD context = 0;
    bool hasContext = false;  // false for the index made by "@index" or by leading text
    bool isIndex = false;
    std::string title;
    std::vector<std::string> paragraphs;  // each a run of text; "\n" keeps a line break
};

struct HelpFile {
    std::vector<Topic> topics;
    std::size_t index = 0;  // position of the index topic in `topics`

    // The topic with this context number, or null.
    const Topic* find(DWORD context) const;
};

// Larger files are refused rather than read into memory.
inline constexpr std::size_t kMaxHelpFileBytes = 4u << 20;

// Fills `out` and returns true, or returns false with a message for the user.
bool ParseHelpText(std::string_view text, HelpFile& out, std::string& error);
bool LoadHelpFile(const char* path, HelpFile& out, std::string& error);
// UTF-8 to the fonts' ISO 8859-1; anything else, or a broken sequence, as '?'.
std::string ToLatin1(std::string_view utf8);

// The help window, for tests: 0 when none is open; the first line of the
// topic it shows, and how many lines the topic takes at its width.
HWND HelpWindow();
int HelpFirstLine();
int HelpLineCount();

}  // namespace user::help
