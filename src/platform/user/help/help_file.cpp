// Reading and parsing help files (the format is described in help.h).
#include <cstdio>
#include <cstdlib>

#include "platform/kernel/regular_file.h"
#include "platform/user/help/help.h"

namespace user::help {
namespace {

// Turns the bytes of a help file into a list of topics with one index position, and converts UTF-8
// to ISO 8859-1 for display. LoadHelpFile reads the file within the size limit and hands the text
// to ParseHelpText, which walks it line by line and adds body text to the newest topic. Errors
// travel back as text: the parser describes the problem and the loader puts the path in front.
// Titles and paragraphs stay in UTF-8 here; the help window calls ToLatin1 when it shows them.
bool ParseContext(std::string_view text, DWORD& context, std::string_view& rest) {
    std::size_t n = 0;
    unsigned long long v = 0;
    while (n < text.size() && text[n] >= '0' && text[n] <= '9') {
        v = v * 10 + static_cast<unsigned>(text[n] - '0');
        // Checked after each digit, so v stays far below the 64-bit limit however many digits
        // follow: 4294967295 passes, 4294967296 is refused.
        if (v > 0xFFFFFFFFull) return false;
        ++n;
    }
    if (n == 0) return false;
    // The number must end at a blank or at the end of the text, so "600x" is refused rather than
    // read as 600.
    if (n < text.size() && text[n] != ' ' && text[n] != '\t') return false;
    context = static_cast<DWORD>(v);
    rest = text.substr(n);
    return true;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

}  // namespace

// An index made by "@index" has context 0 but hasContext false, so find(0) does not return it by
// accident. Among duplicate numbers the first topic wins. The pointer goes into topics and is good
// only until that vector changes.
const Topic* HelpFile::find(DWORD context) const {
    for (const Topic& t : topics)
        if (t.hasContext && t.context == context) return &t;
    return nullptr;
}

bool ParseHelpText(std::string_view text, HelpFile& out, std::string& error) {
    out = HelpFile{};
    bool haveIndex = false;
    bool inParagraph = false;
    int lineNumber = 0;
    // Text before any topic line creates the untitled index here. It counts as the index, so a
    // later "@index" is refused as a second one.
    auto current = [&]() -> Topic& {
        if (out.topics.empty()) {
            out.topics.push_back(Topic{0, false, true, "", {}});
            haveIndex = true;
        }
        return out.topics.back();
    };
    while (!text.empty()) {
        ++lineNumber;
        std::size_t nl = text.find('\n');
        std::string_view line = text.substr(0, nl);
        text.remove_prefix(nl == std::string_view::npos ? text.size() : nl + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // A comment line leaves inParagraph alone, so the text lines around it still join into one
        // paragraph.
        if (!line.empty() && line[0] == '#') continue;
        if (line.starts_with("@topic") && (line.size() == 6 || line[6] == ' ' || line[6] == '\t')) {
            Topic t;
            std::string_view rest;
            if (!ParseContext(Trim(line.substr(6)), t.context, rest)) {
                error = "Line " + std::to_string(lineNumber) + ": \"@topic\" needs a context number.";
                return false;
            }
            t.hasContext = true;
            t.title = Trim(rest);
            out.topics.push_back(std::move(t));
            inParagraph = false;
            continue;
        }
        if (line.starts_with("@index") && (line.size() == 6 || line[6] == ' ' || line[6] == '\t')) {
            if (haveIndex) {
                error = "Line " + std::to_string(lineNumber) + ": a second index topic.";
                return false;
            }
            out.topics.push_back(Topic{0, false, true, std::string(Trim(line.substr(6))), {}});
            haveIndex = true;
            inParagraph = false;
            continue;
        }
        std::string_view body = Trim(line);
        if (body.empty()) {
            inParagraph = false;
            continue;
        }
        Topic& t = current();
        // A line of its own keeps its indentation (a tab counts as a space).
        const std::string indented(line.find_first_not_of(" \t"), ' ');
        // The lines "A", "  b" and "c" become "A\n  b c": an indented line starts a new line, and
        // an unindented one joins whatever came before it. back() is valid because inParagraph is
        // cleared whenever a topic starts.
        if (inParagraph && line[0] != ' ' && line[0] != '\t') {
            t.paragraphs.back() += ' ';
            t.paragraphs.back() += body;
        } else if (inParagraph) {
            t.paragraphs.back() += '\n';
            t.paragraphs.back() += indented;
            t.paragraphs.back() += body;
        } else {
            t.paragraphs.emplace_back(indented + std::string(body));
        }
        inParagraph = true;
    }
    if (out.topics.empty()) {
        error = "It holds no topics.";
        return false;
    }
    out.index = 0;
    for (std::size_t i = 0; i < out.topics.size(); ++i)
        if (out.topics[i].isIndex) out.index = i;
    if (!haveIndex) out.topics[0].isIndex = true;
    return true;
}

bool LoadHelpFile(const char* path, HelpFile& out, std::string& error) {
    // Only a regular file is read: a FIFO in its place would hang the program.
    std::FILE* f = path && *path ? kernel::OpenRegularFileStream(path) : nullptr;
    if (!f) {
        error = "Cannot open help file " + std::string(path ? path : "") + ".";
        return false;
    }
    std::string text;
    char chunk[4096];
    std::size_t n;
    bool tooBig = false;
    while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) {
        // Tested before appending, so the text never grows past the limit; a file of exactly
        // 4194304 bytes is still accepted.
        if (text.size() + n > kMaxHelpFileBytes) {
            tooBig = true;
            break;
        }
        text.append(chunk, n);
    }
    const bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (failed || tooBig) {
        error = "Cannot read help file " + std::string(path) + (tooBig ? ": it is too large." : ".");
        return false;
    }
    std::string detail;
    if (!ParseHelpText(text, out, detail)) {
        error = "Cannot read help file " + std::string(path) + ". " + detail;
        return false;
    }
    return true;
}

std::string ToLatin1(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            out += static_cast<char>(c);
            ++i;
            continue;
        }
        int len = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
        // The bytes C3 A9 give 3 from the lead byte, then (3 << 6) | 0x29 = 0xE9, which is kept.
        // E2 82 AC is well formed but lies above 0xFF, so its three bytes become one '?'.
        unsigned cp = len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
        bool ok = len > 1 && i + len <= s.size();
        for (int k = 1; ok && k < len; ++k) {
            const unsigned char t = static_cast<unsigned char>(s[i + k]);
            if ((t & 0xC0) != 0x80) ok = false;
            cp = (cp << 6) | (t & 0x3F);
        }
        if (!ok) len = 1;  // a stray byte: skip just it
        out += (ok && cp >= 0xA0 && cp <= 0xFF) ? static_cast<char>(cp) : '?';
        i += static_cast<std::size_t>(len);
    }
    return out;
}

}  // namespace user::help
