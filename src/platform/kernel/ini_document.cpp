/*
 * Edits an INI file as a list of raw lines rather than a tree of keys, so comments, blank lines
 * and garbage outlive a change. Parse fills the list and Serialize joins it again. In between, a
 * lookup or an edit finds the section by scanning from the top, then the key within that section's
 * range. No index is kept: line positions are worked out anew in each call and hold only until
 * lines are inserted or erased.
 */
#include "platform/kernel/ini_document.h"

namespace kernel {
namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

unsigned char Lower(unsigned char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c + ('a' - 'A')) : c;
}

// The name of a section line, or nothing for any other line.
std::optional<std::string_view> SectionName(std::string_view line) {
    line = Trim(line);
    if (line.empty() || line.front() != '[') return std::nullopt;
    line.remove_prefix(1);
    auto close = line.find(']');
    // "[Name" without its bracket is a garbage line, not a section.
    if (close == std::string_view::npos) return std::nullopt;
    return Trim(line.substr(0, close));
}

struct KeyLine {
    std::string_view key;
    std::string_view value;
};

std::optional<KeyLine> SplitKeyLine(std::string_view line) {
    std::string_view trimmed = Trim(line);
    // Tested after trimming, so an indented ';' starts a comment too. A line such as "[a=b" is no
    // key either, though it holds a '='.
    if (trimmed.empty() || trimmed.front() == ';' || trimmed.front() == '[') return std::nullopt;
    // The first '=' splits, so "a=b=c" is key "a" with value "b=c".
    auto eq = trimmed.find('=');
    if (eq == std::string_view::npos) return std::nullopt;
    std::string_view key = Trim(trimmed.substr(0, eq));
    if (key.empty()) return std::nullopt;
    return KeyLine{key, Trim(trimmed.substr(eq + 1))};
}

}  // namespace

bool NeedsQuotes(std::string_view value) {
    if (value.empty()) return false;
    return IsBlank(value.front()) || IsBlank(value.back()) ||
           (value.size() >= 2 && value.front() == '"' && value.back() == '"');
}

std::string_view Unquoted(std::string_view value) {
    // The length test keeps a lone quote, which is both front and back, from counting as a pair.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        return value.substr(1, value.size() - 2);
    return value;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (Lower(static_cast<unsigned char>(a[i])) != Lower(static_cast<unsigned char>(b[i]))) return false;
    }
    return true;
}

IniDocument IniDocument::Parse(std::string_view text) {
    IniDocument doc;
    while (!text.empty()) {
        auto lf = text.find('\n');
        std::string_view line = text.substr(0, lf);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        doc.lines_.emplace_back(line);
        // Text that ends in LF leaves the loop by its condition instead, so "a" followed by LF is
        // one line and not two.
        if (lf == std::string_view::npos) break;
        text.remove_prefix(lf + 1);
    }
    return doc;
}

std::string IniDocument::Serialize() const {
    std::string out;
    std::size_t total = 0;
    for (const auto& line : lines_) total += line.size() + 1;
    out.reserve(total);
    for (const auto& line : lines_) {
        out += line;
        out += '\n';
    }
    return out;
}

std::optional<IniDocument::Range> IniDocument::FindSection(std::string_view section) const {
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        auto name = SectionName(lines_[i]);
        if (!name || !EqualsIgnoringCase(*name, section)) continue;
        // The section runs to the next valid header or the end of the file; a later section of the
        // same name is not looked at.
        std::size_t end = i + 1;
        while (end < lines_.size() && !SectionName(lines_[end])) ++end;
        return Range{i, end};
    }
    return std::nullopt;
}

std::optional<std::size_t> IniDocument::FindKey(const Range& range, std::string_view key) const {
    for (std::size_t i = range.header + 1; i < range.end; ++i) {
        auto kv = SplitKeyLine(lines_[i]);
        if (kv && EqualsIgnoringCase(kv->key, key)) return i;
    }
    return std::nullopt;
}

std::optional<std::string_view> IniDocument::Find(std::string_view section, std::string_view key) const {
    auto range = FindSection(section);
    if (!range) return std::nullopt;
    auto at = FindKey(*range, key);
    if (!at) return std::nullopt;
    // FindKey returns only lines that split, so the result can be used unchecked. The view points
    // into lines_ and is good only until the document is changed.
    return SplitKeyLine(lines_[*at])->value;
}

void IniDocument::Set(std::string_view section, std::string_view key, std::string_view value) {
    auto range = FindSection(section);
    if (!range) {
        // A blank line keeps sections apart, as a person would write them.
        if (!lines_.empty() && !Trim(lines_.back()).empty()) lines_.emplace_back();
        lines_.push_back("[" + std::string(section) + "]");
        lines_.push_back(std::string(key) + "=" + std::string(value));
        return;
    }
    if (auto at = FindKey(*range, key)) {
        // The key keeps the spelling it has in the file.
        std::string kept(SplitKeyLine(lines_[*at])->key);
        // Blanks around the name and the '=' go: "Size = 5" set to 7 becomes "Size=7".
        lines_[*at] = kept + "=" + std::string(value);
        return;
    }
    // After the section's last non-blank line, so blank lines before the next section stay there.
    std::size_t insert = range->end;
    while (insert > range->header + 1 && Trim(lines_[insert - 1]).empty()) --insert;
    // With the header at 0, a key at 1, a blank at 2 and the next header at 3, insert starts at 3
    // and stops at 2, above the blank.
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(insert),
                  std::string(key) + "=" + std::string(value));
}

void IniDocument::RemoveKey(std::string_view section, std::string_view key) {
    auto range = FindSection(section);
    if (!range) return;
    // Only the first match goes, so a duplicate further down the section becomes the one Find
    // returns.
    if (auto at = FindKey(*range, key)) lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(*at));
}

void IniDocument::RemoveSection(std::string_view section) {
    auto range = FindSection(section);
    if (!range) return;
    lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(range->header),
                 lines_.begin() + static_cast<std::ptrdiff_t>(range->end));
}

}  // namespace kernel
