// Word wrapping for static text and the help window. A line's break is
// found by doubling a prefix while it fits and then halving the step, so a
// line costs measures of a few times its own length and a paragraph of any
// length wraps in time close to linear in it.
#include "platform/user/look/text_wrap.h"

#include <algorithm>

namespace user {
namespace {

// The longest prefix of `rest` that fits, at least one character.
std::size_t FitLength(std::string_view rest, int width, const MeasureText& measure) {
    auto fits = [&](std::size_t n) { return measure(rest.substr(0, n)) <= width; };
    std::size_t good = 1;  // fits, or is the one character every line takes
    std::size_t bad = 0;   // the shortest prefix known not to fit; 0 for none yet
    for (std::size_t step = 1; good < rest.size(); step *= 2) {
        std::size_t next = std::min(rest.size(), good + step);
        if (!fits(next)) {
            bad = next;
            break;
        }
        good = next;
    }
    if (bad == 0) return good;
    while (bad - good > 1) {
        std::size_t middle = good + (bad - good) / 2;
        (fits(middle) ? good : bad) = middle;
    }
    return good;
}

void WrapLine(std::string_view line, int width, const MeasureText& measure,
              std::vector<std::string_view>& out) {
    while (!line.empty()) {
        std::size_t fit = FitLength(line, width, measure);
        if (fit == line.size()) {
            out.push_back(line);
            return;
        }
        // Break at the last space inside what fits; a word wider than the line is cut.
        std::size_t space = line.substr(0, fit + 1).find_last_of(' ');
        std::size_t end = (space != std::string_view::npos && space > 0) ? space : fit;
        std::string_view head = line.substr(0, end);
        while (!head.empty() && head.back() == ' ') head.remove_suffix(1);
        out.push_back(head);
        line.remove_prefix(end);
        while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
    }
}

}  // namespace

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
        std::string_view indent = line.substr(0, std::min(line.find_first_not_of(' '), line.size()));
        const std::string_view rest = line.substr(indent.size());
        if (measure(indent) > width / 2) indent = {};
        for (std::string_view piece : WrapText(rest, width - measure(indent), measure))
            out.push_back(std::string(indent) + std::string(piece));
        if (nl == std::string_view::npos) break;
        text.remove_prefix(nl + 1);
    }
    return out;
}

}  // namespace user
