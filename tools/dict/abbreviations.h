// The short forms a dictionary line may show in front of a sense: EDICT's
// own codes for the part of speech ("v5s", "adj-i"), for how a word is used
// ("col", "hon"), for its field ("comp", "baseb"), for the dialect it
// belongs to ("ksb", written "ksb:" in EDICT) and for how its headword is
// spelled ("ateji"). The help topic "Abbreviations" and the man page list
// every one of them; a code not in this table is never read as a code, so
// the text it stands in stays part of the meaning.
#pragma once

#include <span>
#include <string_view>

namespace dicttool {

enum class TagKind { kPartOfSpeech, kUsage, kField, kDialect, kSpelling };

struct Abbreviation {
    const char* code;  // as a line shows it
    TagKind kind;
    const char* meaning;
    bool leftOut;  // a sense with this tag is left out unless every tag is asked for
};

// Every abbreviation, in the order the help lists them: parts of speech,
// then usage, spelling, dialects and fields.
std::span<const Abbreviation> Abbreviations();

// The abbreviation of an EDICT code (a dialect's with or without its ':'),
// or null.
const Abbreviation* FindAbbreviation(std::string_view code);

}  // namespace dicttool
