// Word wrapping for static text and the help window.
#include "platform/user/text_wrap.h"

#include <algorithm>

namespace user {
namespace {

// The longest prefix of `rest` that fits, at least one character.
std::size_t FitLength(std::string_view rest, int width, const MeasureText& measure) {
    // Starts at one without measuring, so a character wider than the line is still taken and
    // WrapLine's loop always moves forward.
    std::size_t n = 1;
    while (n < rest.size() && measure(rest.substr(0, n + 1)) <= width) ++n;
    return n;
}

void WrapLine(std::string_view line, int width, const MeasureText& measure,
              std::vector<std::string_view>& out) {
    while (!line.empty()) {
        if (measure(line) <= width) {
            out.push_back(line);
            return;
        }
        std::size_t fit = FitLength(line, width, measure);
        // Break at the last space inside what fits; a word wider than the line is cut.
        std::size_t space = line.substr(0, fit + 1).find_last_of(' ');
        // The search covers one character past the fit, so a word ending exactly at the edge stays
        // whole: for "ab cd" with room for two characters, fit is 2, the space is at 2 and the
        // piece is "ab". A space at 0 would take nothing off the line, hence the cut at fit.
        std::size_t end = (space != std::string_view::npos && space > 0) ? space : fit;
        std::string_view head = line.substr(0, end);
        while (!head.empty() && head.back() == ' ') head.remove_suffix(1);
        out.push_back(head);
        line.remove_prefix(end);
        while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
    }
}

}  // namespace

// The pieces are views into `text`, which must outlive them. Empty text gives one empty piece, and
// so does a trailing newline.
std::vector<std::string_view> WrapText(std::string_view text, int width, const MeasureText& measure) {
    std::vector<std::string_view> out;
    if (width < 1) width = 1;
    while (true) {
        std::size_t nl = text.find('\n');
        std::string_view line = text.substr(0, nl);
        if (line.empty())
            out.push_back(line);
        else
            WrapLine(line, width, measure, out);
        if (nl == std::string_view::npos) break;
        text.remove_prefix(nl + 1);
    }
    return out;
}

std::vector<std::string> WrapKeepingIndent(std::string_view text, int width, const MeasureText& measure) {
    std::vector<std::string> out;
    while (true) {
        const std::size_t nl = text.find('\n');
        const std::string_view line = text.substr(0, nl);
        // On a line of spaces alone the search gives npos; the min makes the whole line the
        // indent, leaving `rest` empty.
        std::string_view indent = line.substr(0, std::min(line.find_first_not_of(' '), line.size()));
        const std::string_view rest = line.substr(indent.size());
        // With width 100, an indent measuring 50 stays and leaves 50 for the words; one of 51 is
        // dropped.
        if (measure(indent) > width / 2) indent = {};
        for (std::string_view piece : WrapText(rest, width - measure(indent), measure))
            out.push_back(std::string(indent) + std::string(piece));
        if (nl == std::string_view::npos) break;
        text.remove_prefix(nl + 1);
    }
    return out;
}

}  // namespace user
