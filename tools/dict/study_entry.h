// What a study list makes of an EDICT entry: its senses, without those a
// learner should not meet by default, its headword as the learner will see
// it written, and its reading with the particles marked.
#pragma once

#include <optional>

#include "edict_entry.h"
#include "entry_fit.h"
#include "particles.h"

namespace dicttool {

enum class StudyOutcome {
    kKept,
    kNoShowableSense,  // no gloss of it can be written in plain letters
    kLeftOutByTags,    // every sense is vulgar, X-rated, archaic or obsolete
};

struct StudyResult {
    StudyOutcome outcome = StudyOutcome::kKept;
    StudyEntry entry;
    bool writtenInKana = false;  // the headword has no kanji, or the word is usually written in kana
};

// Senses tagged vulgar, X-rated, archaic or obsolete are left out unless
// `allTags`. A word whose first sense is "usually written in kana" (uk)
// shows its reading as its headword, and the (uk) tags go, since the
// headword says it. Katakana in a reading is written in hiragana, long-vowel
// marks kept (珈琲 [こーひー]).
StudyResult MakeStudyEntry(const EdictEntry& entry, bool allTags, const ReadingSpellings& spellings);

}  // namespace dicttool
