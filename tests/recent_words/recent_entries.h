// Entries for the recent-words tests, made from dictionary lines written in
// UTF-8 as the program parses them.
#pragma once

#include <string>

#include "dictionary/entry_record.h"
#include "kana/euc_text.h"

inline EntryRecord EntryOf(const std::string& utf8Line) {
    EntryRecord e;
    ParseEntryLine(Euc(utf8Line).c_str(), &e);
    return e;
}

// The n-th of many different words.
inline EntryRecord NumberedEntry(int n) {
    return EntryOf("言葉" + std::to_string(n) + " [ことば] /(n) word " + std::to_string(n) + "/language/");
}

#include "recent_words/recent_words.h"

// Shows the n-th word, as a popup does; RememberEntry's answer.
inline int RememberNumbered(int n) {
    const EntryRecord e = NumberedEntry(n);
    return RememberEntry(&e);
}
