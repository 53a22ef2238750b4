// One line of an EDICT file through the dictionary tool: its parser, and,
// for an entry it takes, the line it would write for the popup. Such a line
// must fit the popup's line buffer in one read and give the popup's parser
// back the entry's headword, reading and the glosses it kept, whole or in
// pieces split at their own separators.
#include <cstring>
#include <string>
#include <string_view>

#include "dictionary/entry_record.h"
#include "edict_entry.h"
#include "entry_fit.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view line(reinterpret_cast<const char*>(data), size);
    (void)dicttool::IsEdictHeader(line);
    auto entry = dicttool::ParseEdictLine(line);
    if (!entry) return 0;
    FUZZ_CHECK(!entry->headword.empty());

    std::string fitted;
    if (dicttool::FitEntry(*entry, &fitted) != dicttool::FitVerdict::kFits) return 0;
    FUZZ_CHECK(fitted.size() <= dicttool::kMaxLineBytes && fitted.back() == '\n');
    FUZZ_CHECK(std::strlen(fitted.c_str()) == fitted.size());

    static EntryRecord record;
    ParseEntryLine(fitted.c_str(), &record);
    FUZZ_CHECK(record.headword == entry->headword);
    FUZZ_CHECK(record.reading == entry->reading);
    FUZZ_CHECK(record.glossCount >= 1 && record.glossCount <= kMaxGlosses);
    // Each kept gloss is the entry's, or a piece of it, in order.
    std::size_t from = 0, at = 0;
    for (int g = 0; g < record.glossCount; ++g) {
        const std::string_view kept = record.glosses[g];
        FUZZ_CHECK(!kept.empty() && kept.size() <= dicttool::kMaxGlossBytes);
        std::size_t found = std::string::npos;
        for (; from < entry->glosses.size(); ++from, at = 0) {
            found = entry->glosses[from].find(kept, at);
            if (found != std::string::npos) break;
        }
        FUZZ_CHECK(found != std::string::npos);
        at = found + kept.size();
    }
    return 0;
}
