// The licence and attribution text. The quoted passages are copied word for
// word from the EDRDG General Dictionary Licence Statement as Debian ships
// it with the edict package (/usr/share/doc/edict/copyright).
#include "dictionary_notice.h"

namespace dicttool {

namespace {

// Goes into every notice unchanged, whatever the options. What depends on the build belongs in
// MakeNotice.
const char kAttribution[] =
    "This dictionary file is derived from EDICT, the Japanese-English\n"
    "Electronic Dictionary file. EDICT is the property of the Electronic\n"
    "Dictionary Research and Development Group (EDRDG), and is used in\n"
    "conformance with the Group's licence.\n"
    "\n"
    "Copyright (C) 2009 Electronic Dictionary Research and Development Group\n"
    "\n"
    "From the EDRDG General Dictionary Licence Statement:\n"
    "\n"
    "   This licence statement and copyright notice applies to the following\n"
    "   dictionary files, the associated documentation files, and any data\n"
    "   files which are derived from them.\n"
    "\n"
    "   Copyright over the documents covered by this statement is held by\n"
    "   James William BREEN and The Electronic Dictionary Research and\n"
    "   Development Group at Monash University.\n"
    "\n"
    "   The dictionary files are made available under a Creative Commons\n"
    "   Attribution-ShareAlike Licence (V3.0).\n"
    "\n"
    "   The files are made available without any warranty whatsoever\n"
    "   as to their accuracy or suitability for a particular application.\n"
    "\n"
    "This file is distributed under the same licence, Creative Commons\n"
    "Attribution-ShareAlike 3.0:\n"
    "   Licence deed: http://creativecommons.org/licenses/by-sa/3.0/\n"
    "   Licence code: http://creativecommons.org/licenses/by-sa/3.0/legalcode\n"
    "\n"
    "EDICT documentation and licence:\n"
    "   http://www.csse.monash.edu.au/~jwb/edict.html\n"
    "   http://www.csse.monash.edu.au/~jwb/edrdg/index.html\n"
    "   On Debian: /usr/share/doc/edict/copyright and /usr/share/doc/edict/edict_doc.html\n";

}  // namespace

// Builds the text from top to bottom: the title, the fixed attribution, then how the file was
// made. The facts must describe the list as written, after it was cut to its final length.
std::string MakeNotice(const NoticeFacts& facts) {
    std::string text = facts.dictionaryName + ": a Japanese study list for Sunaro\n\n";
    text += kAttribution;
    text += "\nHow this file was made from EDICT:\n";
    // The source line is left out when EDICT's first line was not a header, since there is then
    // nothing to quote.
    if (!facts.sourceHeader.empty()) text += "   Source: " + facts.sourceHeader + "\n";
    text += "   " + std::to_string(facts.entries) + " entries of level " + facts.level + " and below, ";
    // The pieces up to "learners meet them" form one sentence, so each brings its own comma. A
    // default build reads "1000 entries of level N4 and below, common words (marked (P)) only, in
    // the order learners meet them."
    text += facts.commonOnly ? "common words (marked (P)) only" : "common and other words";
    if (facts.joyoOnly) text += ",\n   written only with Jouyou kanji";
    text += ",\n   in the order learners meet them.\n";
    // These statements are fixed text, including the 59 bytes and the ten senses. They are not
    // taken from the code that builds the entries, so a change there has to be repeated here by
    // hand.
    text +=
        "   Changes: only the first headword and reading of an entry are kept,\n"
        "   and a word usually written in kana is written so; the (P) marker,\n"
        "   sense numbers and sequence numbers are removed; each sense is one\n"
        "   gloss of at most 59 bytes, its synonyms joined by \"; \" and those\n"
        "   that do not fit left out, with \"...\" in their place; spelling\n"
        "   variants are dropped; at most ten senses are kept per entry;\n";
    // With --all-tags those senses are kept, and the sentence would be untrue. It stands in the
    // middle of a list, so it ends with a semicolon and the list reads on with or without it.
    if (!facts.allTags) text += "   vulgar, X-rated, archaic and obsolete senses are left out;\n";
    text +=
        "   glosses with characters the program cannot show are left out, and\n"
        "   accents are taken off Latin letters; readings are given in hiragana,\n"
        "   with a 'w' before the particle ha and an 'e' before the particle he.\n";
    return text;
}

}  // namespace dicttool
