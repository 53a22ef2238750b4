// The reading a popup shows for an entry, completed the same way wherever an
// entry is shown (the popup, the dictionary tool).
#pragma once

#include "dictionary/entry_record.h"

// An empty reading is taken from a kana headword, and a reading holding
// katakana is spelled in hiragana as written (ー kept; ヴ ヵ ヶ, which have no
// hiragana, stay), so every reading form works for it: コーヒー gets こーひー,
// whose katakana form is コーヒー again and whose romaji is koohii. Returns 1
// when the entry then has a reading, 0 when it has none to show.
int CompleteEntryReading(EntryRecord* record);
