// Reading an entry's senses out of its glosses, and making each synonym
// text the popup can write.
#include "edict_senses.h"

#include <optional>

#include "abbreviations.h"
#include "euc_convert/euc_convert.h"
#include "line_check.h"

namespace dicttool {

namespace {

bool IsSenseNumber(std::string_view text) {
    if (text.empty()) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

// The comma-separated codes of a bracket group, when every one is a known
// abbreviation of the kind wanted (parts of speech, or any other kind).
bool AllCodes(std::string_view group, bool partsOfSpeech, std::vector<std::string>* codes) {
    std::vector<std::string> found;
    while (true) {
        std::size_t comma = group.find(',');
        std::string_view code = group.substr(0, comma);
        const Abbreviation* abbreviation = FindAbbreviation(code);
        if (abbreviation == nullptr || (abbreviation->kind == TagKind::kPartOfSpeech) != partsOfSpeech)
            return false;
        found.emplace_back(abbreviation->code);
        if (comma == std::string_view::npos) break;
        group.remove_prefix(comma + 1);
    }
    codes->insert(codes->end(), found.begin(), found.end());
    return true;
}

// What stands in front of a gloss: the bracket groups of codes and a sense
// number, up to the first group that is neither (which belongs to the text).
struct GlossLead {
    bool numbered = false;
    std::string partOfSpeech;
    std::vector<std::string> tags;
    std::string_view text;  // the gloss after them
};

GlossLead ReadLead(std::string_view gloss) {
    GlossLead lead;
    while (true) {
        while (gloss.starts_with(' ')) gloss.remove_prefix(1);
        std::size_t close = gloss.find(')');
        if (!gloss.starts_with('(') || close == std::string_view::npos) break;
        std::string_view group = gloss.substr(1, close - 1);
        std::vector<std::string> pos;
        if (IsSenseNumber(group)) {
            lead.numbered = true;
        } else if (AllCodes(group, true, &pos)) {
            for (const std::string& code : pos) {
                if (!lead.partOfSpeech.empty()) lead.partOfSpeech += ',';
                lead.partOfSpeech += code;
            }
        } else if (!AllCodes(group, false, &lead.tags)) {
            break;
        }
        gloss.remove_prefix(close + 1);
    }
    lead.text = gloss;
    return lead;
}

// Removes "(fre:)" and the like, a source language with nothing after it,
// with one space beside it.
std::string WithoutEmptySourceNotes(std::string text) {
    std::size_t open = 0;
    while ((open = text.find('(', open)) != std::string::npos) {
        std::size_t i = open + 1;
        while (i < text.size() && text[i] >= 'a' && text[i] <= 'z') i++;
        if (i == open + 1 || text.compare(i, 2, ":)") != 0) {
            open++;
            continue;
        }
        std::size_t from = open, to = i + 2;
        if (from > 0 && text[from - 1] == ' ') {
            from--;
        } else if (to < text.size() && text[to] == ' ') {
            to++;
        }
        text.erase(from, to - from);
        open = from;
    }
    return text;
}

// The plain letter of a Latin letter with a mark (U+00C0 to U+017F: ō, é,
// ñ), or 0 for a character that has none (æ, ß, ø).
char PlainLetter(char32_t c) {
    static const char kLetters[] =
        "AAAAAA?CEEEEIIII?NOOOOO??UUUUY??aaaaaa?ceeeeiiii?nooooo??uuuuy?y"
        "AaAaAaCcCcCcCcDd??EeEeEeEeEeGgGgGgGgHh??IiIiIiIiI?IiJjKk?LlLlLlLl??NnNnNn???OoOoOo??"
        "RrRrRrSsSsSsSsTtTt??"
        "UuUuUuUuUuUuWwYyYZzZzZzs";
    if (c < 0xC0 || c > 0x17F) return 0;
    char letter = kLetters[c - 0xC0];
    return letter == '?' ? 0 : letter;
}

// The synonym in printable ASCII, or nothing when it holds a character that
// has no such form.
std::optional<std::string> PrintableAscii(const std::string& euc) {
    bool plain = true;
    for (char c : euc) plain = plain && static_cast<unsigned char>(c) < 0x80;
    std::string text;
    if (plain) {
        text = euc;
    } else {
        std::string utf8 = euc::EucJpToUtf8(euc);
        for (std::size_t i = 0; i < utf8.size(); i++) {
            unsigned char b = static_cast<unsigned char>(utf8[i]);
            if (b < 0x80) {
                text += static_cast<char>(b);
                continue;
            }
            if ((b & 0xE0) != 0xC0 || i + 1 >= utf8.size()) return std::nullopt;
            char32_t c =
                (static_cast<char32_t>(b & 0x1F) << 6) | (static_cast<unsigned char>(utf8[i + 1]) & 0x3F);
            char letter = PlainLetter(c);
            if (letter == 0) return std::nullopt;
            text += letter;
            i++;
        }
    }
    for (char c : text)
        if (c < 0x20 || c > 0x7E) return std::nullopt;
    return text;
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

// The synonym as a line may hold it, or nothing when it cannot be shown.
std::optional<std::string> Showable(std::string_view text) {
    std::optional<std::string> ascii = PrintableAscii(WithoutEmptySourceNotes(std::string(text)));
    if (!ascii) return std::nullopt;
    std::string synonym(Trimmed(*ascii));
    // '^' ends a line's gloss list; unpaired brackets read as a cut text.
    if (synonym.empty() || synonym.find('^') != std::string::npos || !BracketsBalance(synonym))
        return std::nullopt;
    return synonym;
}

}  // namespace

std::vector<Sense> SplitSenses(const std::vector<std::string>& glosses) {
    std::vector<Sense> senses;
    std::string partOfSpeech;
    for (const std::string& gloss : glosses) {
        GlossLead lead = ReadLead(gloss);
        // Codes and numbers lead only the first gloss of a sense; in front of
        // any other gloss the brackets are part of its text.
        bool starts = senses.empty() || lead.numbered || !lead.partOfSpeech.empty();
        if (starts) {
            if (!lead.partOfSpeech.empty()) partOfSpeech = lead.partOfSpeech;
            senses.push_back(Sense{partOfSpeech, lead.tags, {}});
        }
        std::optional<std::string> synonym = Showable(starts ? lead.text : std::string_view(gloss));
        if (synonym) senses.back().synonyms.push_back(*synonym);
    }
    std::erase_if(senses, [](const Sense& sense) { return sense.synonyms.empty(); });
    return senses;
}

bool HasTag(const Sense& sense, std::string_view code) {
    for (const std::string& tag : sense.tags)
        if (tag == code) return true;
    return false;
}

bool LeftOutByTags(const Sense& sense) {
    for (const std::string& tag : sense.tags) {
        const Abbreviation* abbreviation = FindAbbreviation(tag);
        if (abbreviation != nullptr && abbreviation->leftOut) return true;
    }
    return false;
}

}  // namespace dicttool
