// An INI file held as its lines, for looking up and editing keys. A section
// line is "[Name]" (blanks allowed around it, text after the "]" ignored); a key line is "Key=Value",
// key and value trimmed of blanks; a line starting with ';' is a comment.
// Every other line is kept as it stands and otherwise ignored.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kernel {

class IniDocument {
public:
    // Splits at LF, dropping a CR before it; a last line without a line end counts.
    static IniDocument Parse(std::string_view text);
    // The lines joined with LF, each ended by one.
    std::string Serialize() const;

    // The value of the first matching key in the first matching section.
    std::optional<std::string_view> Find(std::string_view section, std::string_view key) const;
    void Set(std::string_view section, std::string_view key, std::string_view value);
    void RemoveKey(std::string_view section, std::string_view key);
    void RemoveSection(std::string_view section);

private:
    struct Range {
        std::size_t header;  // index of the "[Name]" line
        std::size_t end;     // one past the section's last line
    };
    std::optional<Range> FindSection(std::string_view section) const;
    std::optional<std::size_t> FindKey(const Range& range, std::string_view key) const;

    std::vector<std::string> lines_;
};

// Whether a value must be written in double quotes to be read back as it
// is: blanks at either end (reading trims them), or quotes at both ends.
bool NeedsQuotes(std::string_view value);
// A value read without one pair of enclosing double quotes.
std::string_view Unquoted(std::string_view value);

// Case-insensitive comparison of ASCII letters; other bytes must be equal.
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

}  // namespace kernel
