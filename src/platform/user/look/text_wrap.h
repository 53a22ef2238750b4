// Word wrapping for static text and the help window: breaks a text into lines
// no wider than a width, at spaces where it can and inside a word only when
// the word alone is too wide. A '\n' always ends a line.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace user {

// The width in pixels of a run of text in the font in use; a run never
// measures less than its own beginning. WrapText measures only prefixes of
// at most about twice a line, never the rest of a paragraph.
using MeasureText = std::function<int(std::string_view)>;

// Lines as views into `text`, without the spaces at the breaks.
std::vector<std::string_view> WrapText(std::string_view text, int width, const MeasureText& measure);

// The same, but a line that begins with spaces keeps them on every line it
// wraps into, so an indented item stays indented (the help window). An
// indentation wider than half the width is dropped.
std::vector<std::string> WrapKeepingIndent(std::string_view text, int width, const MeasureText& measure);

}  // namespace user
