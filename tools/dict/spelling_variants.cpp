// One spelling for British and American forms, to compare them.
#include "spelling_variants.h"

#include <cctype>
#include <cstring>

namespace dicttool {

namespace {

// One replacement, from the British form to the American. The tables rely on `to` passing
// unchanged through the later steps of OneSpelling, so that both spellings end alike.
struct Rewrite {
    const char* from;
    const char* to;
};

// Whole words spelled differently on the two sides of the ocean.
const Rewrite kWords[] = {
    {"plough", "plow"},        {"cheque", "check"},    {"tyre", "tire"},          {"aluminium", "aluminum"},
    {"moustache", "mustache"}, {"pyjamas", "pajamas"}, {"sceptic", "skeptic"},    {"sceptical", "skeptical"},
    {"draught", "draft"},      {"mould", "mold"},      {"judgement", "judgment"}, {"ageing", "aging"},
    {"kerb", "curb"},          {"cosy", "cozy"},       {"artefact", "artifact"},  {"jewellery", "jewelry"},
    {"omelette", "omelet"},    {"doughnut", "donut"},  {"storey", "story"},       {"grey", "gray"},
};

// Pieces spelled differently inside words, British first.
const Rewrite kPieces[] = {
    {"our", "or"},  {"ise", "ize"},   {"isa", "iza"}, {"isi", "izi"}, {"yse", "yze"}, {"ysi", "yzi"},
    {"ogue", "og"}, {"ence", "ense"}, {"ll", "l"},    {"ae", "e"},    {"oe", "e"},
};

// The search resumes after the inserted text, so a replacement is not itself rewritten: "lll"
// becomes "ll". `from` must not be empty, or the loop would not end.
void ReplaceAll(std::string& word, std::string_view from, std::string_view to) {
    for (std::size_t at = word.find(from); at != std::string::npos; at = word.find(from, at + to.size()))
        word.replace(at, from.size(), to);
}

// Expects one lower-case word. The result need not be a real word ("wise" gives "wize"), since it
// only serves to be compared with others made the same way.
std::string OneSpelling(std::string word) {
    // Only a whole word matches here, and it skips the rules below.
    for (const Rewrite& rewrite : kWords)
        if (word == rewrite.from) return rewrite.to;
    for (const Rewrite& rewrite : kPieces) ReplaceAll(word, rewrite.from, rewrite.to);
    std::size_t n = word.size();
    // centre, theatre, fibre, meagre; programme
    if (n > 3 && word.compare(n - 2, 2, "re") == 0 && std::strchr("tbg", word[n - 3]) != nullptr)
        word.replace(n - 2, 2, "er");
    // "programme" has n = 9, so erasing from 7 leaves "program".
    if (n > 4 && word.compare(n - 3, 3, "mme") == 0) word.erase(n - 2);
    return word;
}

// The phrase with every word in one spelling, lower case, and nothing between
// the words.
std::string Key(std::string_view phrase) {
    std::string key, word;
    // Each word is respelled before it is joined on, so no rule matches across a word boundary. An
    // empty word adds nothing.
    auto flush = [&] {
        key += OneSpelling(word);
        word.clear();
    };
    for (char c : phrase) {
        if (std::isalpha(static_cast<unsigned char>(c))) {
            word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            continue;
        }
        flush();
        // Other characters, such as digits and apostrophes, stay in the key and keep phrases
        // apart.
        if (c != ' ' && c != '-') key += c;
    }
    // The last word has no separator after it to flush it.
    flush();
    return key;
}

}  // namespace

// "Brightly-coloured" and "brightly colored" both give "brightlycolored". Identical phrases count
// as variants too.
bool IsSpellingVariant(std::string_view a, std::string_view b) {
    return Key(a) == Key(b);
}

// The first of each group stays, in its own spelling and place; exact repeats go as well.
std::vector<std::string> WithoutSpellingVariants(const std::vector<std::string>& synonyms) {
    std::vector<std::string> kept;
    std::vector<std::string> keys;
    for (const std::string& synonym : synonyms) {
        std::string key = Key(synonym);
        bool seen = false;
        for (const std::string& other : keys) seen = seen || other == key;
        if (seen) continue;
        keys.push_back(key);
        kept.push_back(synonym);
    }
    return kept;
}

}  // namespace dicttool
