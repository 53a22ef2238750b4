// Reading EDICT and EDICT2 lines into entries.
#include "edict_entry.h"

namespace dicttool {

namespace {

// "　？？？ " in EUC-JP: an ideographic space and three full-width question marks.
constexpr std::string_view kHeaderStart = "\xA1\xA1\xA1\xA9\xA1\xA9\xA1\xA9 ";

// The first of the ';'-separated forms, without its "(...)" tags.
std::string FirstForm(std::string_view field) {
    // Without a ';' find gives npos, and substr then takes the whole field.
    std::string_view form = field.substr(0, field.find(';'));
    std::string out;
    int depth = 0;
    for (std::size_t i = 0; i < form.size(); i++) {
        unsigned char b = static_cast<unsigned char>(form[i]);
        // A byte with the high bit set starts a two-byte character, so both bytes are kept or
        // skipped together. One left alone at the end of the form falls through to the last
        // branch.
        if (b >= 0x80 && i + 1 < form.size()) {
            if (depth == 0) out.append(form.substr(i, 2));
            i++;
        } else if (b == '(') {
            depth++;
        } else if (b == ')' && depth > 0) {
            // A ')' with no open bracket is not a tag's end; it falls to the next branch and is
            // kept as text.
            depth--;
        } else if (depth == 0) {
            out += static_cast<char>(b);
        }
    }
    return out;
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

}  // namespace

bool IsEdictHeader(std::string_view line) {
    return line.starts_with(kHeaderStart);
}

std::optional<EdictEntry> ParseEdictLine(std::string_view line) {
    EdictEntry entry;
    std::size_t space = line.find(' ');
    // A line that starts with a space has no headword, and one without any space has no room for
    // the other fields.
    if (space == 0 || space == std::string_view::npos) return std::nullopt;
    entry.headword = FirstForm(line.substr(0, space));

    std::string_view rest = line.substr(space + 1);
    if (rest.starts_with('[')) {
        std::size_t close = rest.find(']');
        if (close == std::string_view::npos) return std::nullopt;
        entry.reading = FirstForm(rest.substr(1, close - 1));
        rest = rest.substr(close + 1);
    }
    rest = Trim(rest);
    if (!rest.starts_with('/')) return std::nullopt;
    rest.remove_prefix(1);

    while (!rest.empty()) {
        std::size_t slash = rest.find('/');
        std::string_view gloss = Trim(rest.substr(0, slash));
        // After the last '/' the rest becomes empty, which ends the loop. For "to eat/(P)/" the
        // first pass stores "to eat", the second sets `common`, and nothing is left for a third.
        rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
        if (gloss.empty()) continue;
        if (gloss == "(P)") {
            entry.common = true;
        } else if (!gloss.starts_with("EntL")) {
            entry.glosses.emplace_back(gloss);
        }
    }
    // The field itself was not empty, but FirstForm can leave nothing of it, as with a first form
    // that is only a "(...)" tag.
    if (entry.headword.empty()) return std::nullopt;
    return entry;
}

}  // namespace dicttool
