// One line of an EDICT file through the dictionary tool: its parser, the
// study entry made of it and, for an entry it takes, the line it would write
// for the popup. Such a line must fit the popup's line buffer in one read,
// give the popup's parser back the entry's headword and reading and one
// gloss a sense, and pass every check of `sunaro-dict check`.
#include <cstring>
#include <string>
#include <string_view>

#include "dictionary/entry_record.h"
#include "edict_entry.h"
#include "entry_fit.h"
#include "fuzz_input.h"
#include "line_check.h"
#include "study_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view line(reinterpret_cast<const char*>(data), size);
    (void)dicttool::IsEdictHeader(line);
    auto entry = dicttool::ParseEdictLine(line);
    if (!entry) return 0;
    FUZZ_CHECK(!entry->headword.empty());

    static const dicttool::ReadingSpellings spellings;
    dicttool::StudyResult study = dicttool::MakeStudyEntry(*entry, size % 2 == 0, spellings);
    if (study.outcome != dicttool::StudyOutcome::kKept) return 0;
    std::string fitted;
    if (dicttool::FitEntry(study.entry, &fitted) != dicttool::FitVerdict::kFits) return 0;
    FUZZ_CHECK(fitted.size() <= dicttool::kMaxLineBytes && fitted.back() == '\n');
    FUZZ_CHECK(std::strlen(fitted.c_str()) == fitted.size());
    FUZZ_CHECK(dicttool::CheckLine(dicttool::LinePiece{fitted, true, false}, 1).empty());

    static EntryRecord record;
    ParseEntryLine(fitted.c_str(), &record);
    FUZZ_CHECK(record.headword == study.entry.headword);
    FUZZ_CHECK(record.reading == study.entry.reading);
    FUZZ_CHECK(record.glossCount >= 1 && record.glossCount <= kMaxGlosses);
    FUZZ_CHECK(static_cast<std::size_t>(record.glossCount) ==
               std::min(study.entry.senses.size(), dicttool::kMaxGlossCount));
    for (int g = 0; g < record.glossCount; ++g) {
        const std::string_view kept = record.glosses[g];
        FUZZ_CHECK(!kept.empty() && kept.size() <= dicttool::kMaxGlossBytes);
    }
    return 0;
}
