/*
 * Writes the values of a Desktop Entry that starts one program, and checks a finished entry.
 * UnwritablePath decides whether a path can stand in an entry at all; StringValue and ExecValue
 * then turn it into text, with Exec's quoting applied first and the string escapes over it.
 * EntryProblem peels the same layers off in the opposite order: lines, string escapes, Exec's
 * quoting, field codes, and at last a comparison with the program. ReadEntryFile fetches the text
 * for such a check. No state is kept between calls.
 */
#include "desktop_entry/desktop_entry.h"

#include <fcntl.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <map>
#include <sstream>
#include <string_view>
#include <vector>

#include "platform/kernel/regular_file.h"

namespace desktop_entry {
namespace {

// ExecValue quotes a program that holds one of these, and SplitExec refuses them outside quotes,
// so both sides must share one set. '%' is not among them because quoting does not change its
// meaning: SplitExec looks for it after unquoting.
constexpr std::string_view kReserved = " \t\n\"'\\><~|&;$*?#()`";

// The length of the UTF-8 sequence at `s[i]`, 0 when it is not one (an
// overlong form, a surrogate or a value past U+10FFFF included).
std::size_t Utf8Length(std::string_view s, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned lead = byte(i);
    if (lead < 0x80) return 1;
    // C0 and C1 could only begin overlong forms and F5 upwards would pass U+10FFFF, so they get 0,
    // as does a continuation byte with no lead before it.
    std::size_t n = lead >= 0xC2 && lead <= 0xDF   ? 2
                    : lead >= 0xE0 && lead <= 0xEF ? 3
                    : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                   : 0;
    // A sequence cut off by the end of the text stops here, which also keeps the reads below
    // inside `s`.
    if (n == 0 || i + n > s.size()) return 0;
    for (std::size_t k = 1; k < n; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
    }
    const unsigned second = byte(i + 1);
    // After these four leads the second byte has a narrower range: ED A0 80 would be the surrogate
    // U+D800, and F4 90 80 80 would be U+110000.
    if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second > 0x9F) ||
        (lead == 0xF0 && second < 0x90) || (lead == 0xF4 && second > 0x8F))
        return 0;
    return n;
}

// A key's name, letters, digits and '-', with a locale in brackets or not
// ("Name", "Name[ja]").
bool IsKey(std::string_view key) {
    const std::size_t bracket = key.find('[');
    const std::string_view name = key.substr(0, bracket);
    if (name.empty()) return false;
    for (char c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-') return false;
    }
    // The first bracket of either kind after the '[' must be the key's last character, with
    // something in between: "Name[ja]" passes, "Name[]" and "Name[a]b]" do not.
    return bracket == std::string_view::npos || (key.size() > bracket + 2 && key.back() == ']' &&
                                                 key.find_first_of("[]", bracket + 1) == key.size() - 1);
}

// The reverse of StringValue; false for an escape the rules do not know.
bool UnescapeValue(std::string_view value, std::string& out) {
    out.clear();
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] != '\\') {
            out += value[i];
            continue;
        }
        // Steps onto the escaped character; a backslash that ends the value has none.
        if (++i == value.size()) return false;
        switch (value[i]) {
            case '\\':
                out += '\\';
                break;
            // StringValue leaves spaces plain, but an entry written elsewhere may use this form.
            case 's':
                out += ' ';
                break;
            case 't':
                out += '\t';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            default:
                return false;
        }
    }
    return true;
}

// Exec's arguments after the quoting is undone and the field codes are
// expanded (only "%%" may stand: the entry takes no files or addresses).
bool SplitExec(std::string_view line, std::vector<std::string>& arguments, std::string& why) {
    arguments.clear();
    std::size_t i = 0;
    while (i < line.size()) {
        if (line[i] == ' ') {
            ++i;
            continue;
        }
        std::string argument;
        if (line[i] == '"') {
            for (++i; i < line.size() && line[i] != '"'; ++i) {
                if (line[i] == '\\') {
                    // Inside quotes a backslash may stand only before the four characters that
                    // ExecValue puts one before.
                    if (++i == line.size() ||
                        std::string_view("\"`$\\").find(line[i]) == std::string_view::npos) {
                        why = "Exec has a backslash that quotes nothing";
                        return false;
                    }
                }
                argument += line[i];
            }
            if (i == line.size()) {
                why = "Exec has an unclosed quote";
                return false;
            }
            ++i;
        } else {
            for (; i < line.size() && line[i] != ' '; ++i) {
                if (kReserved.find(line[i]) != std::string_view::npos) {
                    why = std::string("Exec has a reserved character outside quotes: '") + line[i] + "'";
                    return false;
                }
                argument += line[i];
            }
        }
        std::string expanded;
        for (std::size_t k = 0; k < argument.size(); ++k) {
            // The ++k moves onto the second '%', so "a%%b" becomes "a%b", while "%f" or a '%' at
            // the end is refused.
            if (argument[k] == '%' && (k + 1 == argument.size() || argument[++k] != '%')) {
                why = "Exec has a field code";
                return false;
            }
            expanded += argument[k];
        }
        arguments.push_back(expanded);
    }
    return true;
}

}  // namespace

std::string UnwritablePath(std::string_view path) {
    for (std::size_t i = 0; i < path.size();) {
        const unsigned char c = static_cast<unsigned char>(path[i]);
        const std::size_t n = Utf8Length(path, i);
        if (n == 0) return "a byte that is not UTF-8";
        // Tab, line break and carriage return pass because StringValue has an escape for each.
        if ((c < 0x20 && c != '\t' && c != '\n' && c != '\r') || c == 0x7F) return "a control character";
        if (c == '%') return "a '%', which desktops built on GLib cannot start";
        i += n;
    }
    return {};
}

std::string StringValue(std::string_view text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            default:
                out += c;
        }
    }
    return out;
}

std::string ExecValue(std::string_view program) {
    if (program.find_first_of(kReserved) == std::string_view::npos) return StringValue(program);
    std::string quoted = "\"";
    for (char c : program) {
        // The order matters: /a$b is first quoted as "/a\$b", and StringValue then doubles the
        // backslash to give "/a\\$b". A backslash in the path itself ends up as four.
        if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
        quoted += c;
    }
    return StringValue(quoted + "\"");
}

bool ReadEntryFile(const std::string& path, std::string& text) {
    text.clear();
    kernel::FileDescriptor fd = kernel::OpenRegularFile(path.c_str(), O_RDONLY);
    if (!fd) return false;
    char buffer[4096];
    ssize_t n;
    // The size is tested after the read, so a file of exactly 65536 bytes still gets the read that
    // returns 0 and counts as whole.
    while ((n = ::read(fd.get(), buffer, sizeof buffer)) > 0 && text.size() < 65536)
        text.append(buffer, static_cast<std::size_t>(n));
    // Closing may change errno, so the read's error is kept across it. The value set below means
    // something only when the result is false.
    const int error = errno;
    fd.close();
    errno = n < 0 ? error : EFBIG;
    return n == 0;
}

std::string EntryProblem(const std::string& text, const std::string& program) {
    if (!text.starts_with("[Desktop Entry]\n")) return "the entry does not start with [Desktop Entry]";
    if (!text.ends_with("\n")) return "the entry's last line has no line break";
    std::map<std::string, std::string, std::less<>> keys;
    std::istringstream lines(text.substr(text.find('\n') + 1));
    for (std::string line; std::getline(lines, line);) {
        for (std::size_t i = 0; i < line.size();) {
            const std::size_t n = Utf8Length(line, i);
            const unsigned char c = static_cast<unsigned char>(line[i]);
            if (n == 0) return "a line is not UTF-8";
            // A raw tab or carriage return fails too: in a value they must be escaped, and lines
            // may not end in CR LF.
            if (c < 0x20 || c == 0x7F) return "a line holds a control character";
            i += n;
        }
        if (line.empty() || line[0] == '#') continue;
        const std::size_t equals = line.find('=');
        // A second group header is refused here as well, since no key name can be empty or start
        // with '['. Only the first '=' splits the line, so a value may hold more.
        if (equals == std::string::npos || !IsKey(std::string_view(line).substr(0, equals)))
            return "a line is neither a key nor a comment: " + line;
        std::string value;
        if (!UnescapeValue(std::string_view(line).substr(equals + 1), value))
            return "the value of " + line.substr(0, equals) + " has an unknown escape";
        // emplace does not replace an existing key, and its false result reveals the repeat.
        if (!keys.emplace(line.substr(0, equals), value).second)
            return "the key " + line.substr(0, equals) + " is twice";
    }
    // Looking up a missing key yields an empty string, so an absent key fails these tests just as
    // an empty one does.
    if (keys["Type"] != "Application") return "the entry is not Type=Application";
    if (keys["Name"].empty()) return "the entry has no Name";
    if (keys["TryExec"] != program) return "TryExec does not name " + program;
    std::vector<std::string> arguments;
    std::string why;
    if (!SplitExec(keys["Exec"], arguments, why)) return why;
    if (arguments.size() != 1 || arguments[0] != program) return "Exec does not start " + program + " alone";
    return {};
}

}  // namespace desktop_entry
