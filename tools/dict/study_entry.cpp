// From an EDICT entry to the entry a learner studies.
#include "study_entry.h"

#include "abbreviations.h"
#include "reading_forms.h"

namespace dicttool {

StudyResult MakeStudyEntry(const EdictEntry& entry, bool allTags, const ReadingSpellings& spellings) {
    StudyResult result;
    std::vector<Sense> senses = SplitSenses(entry.glosses);
    if (senses.empty()) {
        result.outcome = StudyOutcome::kNoShowableSense;
        return result;
    }
    if (!allTags) std::erase_if(senses, LeftOutByTags);
    if (senses.empty()) {
        result.outcome = StudyOutcome::kLeftOutByTags;
        return result;
    }

    bool kanaHeadword = entry.reading.empty();
    std::string reading = HiraganaReading(kanaHeadword ? entry.headword : entry.reading);
    std::string marked =
        MarkParticles(entry.headword, reading, senses[0].partOfSpeech, entry.glosses, spellings);
    bool usuallyKana = !kanaHeadword && HasTag(senses[0], "uk");
    if (kanaHeadword || usuallyKana) {
        // The kana headword says what (uk) says, and the notes on how the
        // kanji are used belong to a spelling the line does not show.
        for (Sense& sense : senses) {
            std::erase_if(sense.tags, [](const std::string& tag) {
                const Abbreviation* abbreviation = FindAbbreviation(tag);
                return tag == "uk" || (abbreviation != nullptr && abbreviation->kind == TagKind::kSpelling &&
                                       tag != "ok" && tag != "ik");
            });
        }
    }

    StudyEntry& study = result.entry;
    result.writtenInKana = kanaHeadword || usuallyKana;
    study.headword = usuallyKana ? entry.reading : entry.headword;
    // A kana headword is its own reading, unless a particle marker makes the
    // reading say more than the headword does.
    study.reading = result.writtenInKana && !HasParticleMarker(marked) ? "" : marked;
    study.senses = std::move(senses);
    return result;
}

}  // namespace dicttool
