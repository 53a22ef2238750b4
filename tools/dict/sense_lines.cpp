// Writing senses as glosses that fit the popup's lines.
#include "sense_lines.h"

#include "spelling_variants.h"

namespace dicttool {

namespace {

constexpr std::size_t kMaxSenses = 10;
// The bytes a gloss must have left for a synonym that does not fit whole to
// be begun in them.
constexpr std::size_t kRoomToBegin = 24;

// `text` cut at a space so that, with " ..." after it and the brackets it
// leaves open closed, it takes at most `limit` bytes; the longest such cut,
// or nothing when there is none.
std::optional<std::string> CutAtSpace(const std::string& text, std::size_t limit) {
    std::optional<std::string> best;
    std::string open;  // the brackets open before the current position
    for (std::size_t p = 0; p < text.size(); p++) {
        char c = text[p];
        if (c == ' ' && p > 0 && text[p - 1] != ' ') {
            std::string cut = text.substr(0, p);
            while (!cut.empty() && (cut.back() == ',' || cut.back() == ';' || cut.back() == ':'))
                cut.pop_back();
            cut += " ...";
            for (auto b = open.rbegin(); b != open.rend(); ++b) cut += *b == '(' ? ')' : ']';
            if (cut.size() <= limit && (!best || cut.size() > best->size())) best = cut;
        }
        if (c == '(' || c == '[') open += c;
        if ((c == ')' || c == ']') && !open.empty()) open.pop_back();
    }
    return best;
}

std::string MoreSenses(std::size_t more) {
    return "(+" + std::to_string(more) + (more == 1 ? " more sense)" : " more senses)");
}

std::size_t Total(const std::vector<std::string>& glosses) {
    std::size_t total = 0;
    for (const std::string& gloss : glosses) total += gloss.size() + 1;
    return total;
}

}  // namespace

std::string SenseGloss(const Sense& sense, bool withPartOfSpeech, std::size_t room,
                       const std::string& suffix) {
    std::string prefix;
    if (withPartOfSpeech && !sense.partOfSpeech.empty()) prefix = "(" + sense.partOfSpeech + ") ";
    for (const std::string& tag : sense.tags) prefix += "(" + tag + ") ";
    const std::string end = suffix.empty() ? "" : " " + suffix;
    std::vector<std::string> synonyms = WithoutSpellingVariants(sense.synonyms);
    if (synonyms.empty() || prefix.size() + end.size() >= room) return "";

    std::string text = prefix + synonyms[0];
    if (text.size() + end.size() <= room) {
        std::vector<std::size_t> ends = {text.size()};
        std::size_t k = 1;
        for (; k < synonyms.size() && text.size() + 2 + synonyms[k].size() + end.size() <= room; k++) {
            text += "; " + synonyms[k];
            ends.push_back(text.size());
        }
        if (k == synonyms.size()) return text + end;
        // A synonym that does not fit whole is begun where there is room for
        // a good part of it; otherwise the sign that synonyms are left out
        // takes the place of the last ones that fit.
        std::size_t left = room - text.size() - end.size();
        if (left >= kRoomToBegin) {
            if (std::optional<std::string> begun = CutAtSpace(synonyms[k], left - 2))
                return text + "; " + *begun + end;
        }
        while (ends.size() > 1 && ends.back() + 5 + end.size() > room) ends.pop_back();
        if (ends.back() + 5 + end.size() <= room) return text.substr(0, ends.back()) + "; ..." + end;
    }
    std::optional<std::string> cut = CutAtSpace(synonyms[0], room - prefix.size() - end.size());
    return cut ? prefix + *cut + end : "";
}

std::optional<std::vector<std::string>> SenseGlosses(const std::vector<Sense>& senses, std::size_t room,
                                                     std::size_t budget) {
    std::size_t shown = std::min(senses.size(), kMaxSenses);
    std::string suffix = senses.size() > shown ? MoreSenses(senses.size() - shown) : "";
    std::vector<std::size_t> rooms(shown, room);
    std::vector<std::string> glosses(shown);
    auto render = [&](std::size_t k) {
        bool withPartOfSpeech = k == 0 || senses[k].partOfSpeech != senses[k - 1].partOfSpeech;
        glosses[k] = SenseGloss(senses[k], withPartOfSpeech, rooms[k], k + 1 == shown ? suffix : "");
        return !glosses[k].empty();
    };
    for (std::size_t k = 0; k < shown; k++)
        if (!render(k)) return std::nullopt;
    while (Total(glosses) > budget) {
        std::size_t longest = 0;
        for (std::size_t k = 1; k < shown; k++)
            if (glosses[k].size() > glosses[longest].size()) longest = k;
        rooms[longest] = glosses[longest].size() - 1;
        if (!render(longest)) return std::nullopt;
    }
    return glosses;
}

}  // namespace dicttool
