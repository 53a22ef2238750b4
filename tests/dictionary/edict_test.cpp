// Every line of the EDICT dictionary (Debian's edict package, EUC-JP)
// through the line parser and the reading conversions: the record stays
// sound, cut fields end on whole characters, glosses after a cut one are
// still read from their slash, and every conversion result fits its buffer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <string>

#include "dictionary/entry_record.h"
#include "kana/kana_romaji.h"
#include "kana/kana_script.h"
#include "record_checks.h"

namespace {

const char kEdictPath[] = "/usr/share/edict/edict";

// Where `gloss` stands in `line` right after a '/' and any spaces: the
// position just past it, preferring a place where its delimiter follows; npos
// when it stands nowhere so.
std::size_t GlossEnd(const std::string& line, const char* gloss) {
    std::size_t found = std::string::npos;
    for (std::size_t at = line.find(gloss); at != std::string::npos; at = line.find(gloss, at + 1)) {
        std::size_t before = at;
        while (before > 0 && line[before - 1] == ' ') before--;
        if (before == 0 || line[before - 1] != '/') continue;
        std::size_t end = at + std::strlen(gloss);
        if (std::strchr("/\n^", line[end]) != nullptr) return end;
        if (found == std::string::npos) found = end;
    }
    return found;
}

// A cut field must end on a whole character. Uncut fields need not: a few
// lines hold three-byte JIS X 0212 characters (0x8F and two bytes), which
// the program's two-byte text model splits wherever they stand.
bool CutSoundly(bool cut, const char* field) {
    return !cut || EndsOnCharacterBoundary(field);
}

// The text itself (not converted) or a terminated text within the result
// buffer; KatakanaToHiragana may also give null, for no result.
bool ResultFits(const char* text, const char* result, bool nullAllowed = false) {
    if (result == nullptr) return nullAllowed;
    return result == text || std::memchr(result, 0, kKanaResultSize) != nullptr;
}

// The reading the popup shows: the parsed one, or one made from a katakana
// headword, cut to the reading field.
void FillReading(EntryRecord& record) {
    if (record.reading[0] != 0 || (static_cast<unsigned char>(record.headword[0]) & 0x7F) != 0x25) return;
    const char* made = KatakanaToHiragana(record.headword);
    if (made == nullptr) return;
    std::strncpy(record.reading, made, kReadingSize - 1);
    record.reading[kReadingSize - 1] = 0;
}

TEST(Edict, EveryLineParsesAndConvertsSoundly) {
    std::ifstream file(kEdictPath, std::ios::binary);
    if (!file) GTEST_SKIP() << kEdictPath << " is missing; scripts/setup installs the edict package";

    std::string line;
    long lines = 0, cutGlosses = 0, failures = 0;
    EntryRecord record;
    while (std::getline(file, line) && failures < 20) {
        line += '\n';
        lines++;
        ParseEntryLine(line.c_str(), &record);
        std::size_t headwordEnd = std::strlen(record.headword);
        bool ok = RecordIsSound(record) && line.starts_with(record.headword) &&
                  CutSoundly(line[headwordEnd] != ' ', record.headword) &&
                  CutSoundly(line.find("[" + std::string(record.reading) + "]") == std::string::npos,
                             record.reading);

        std::size_t space = line.find(' ');
        if (ok && space != std::string::npos && line.find('^') == std::string::npos) {
            // A line "headword [reading] /g1/.../gn/": n glosses, ten at most.
            long slashes = std::count(line.begin() + space, line.end(), '/');
            ok = record.glossCount == std::min(10L, std::max(0L, slashes - 1));
        }
        for (int g = 0; ok && g < record.glossCount; g++) {
            const char* gloss = record.glosses[g];
            if (gloss[0] == 0) continue;
            std::size_t end = GlossEnd(line, gloss);
            bool cut = end != std::string::npos && std::strchr("/\n^", line[end]) == nullptr;
            cutGlosses += cut;
            ok = end != std::string::npos && CutSoundly(cut, gloss);
        }
        ok = ok && ResultFits(record.headword, KatakanaToHiragana(record.headword), true);
        FillReading(record);
        ok = ok && ResultFits(record.reading, KanaToRomaji(record.reading)) &&
             ResultFits(record.reading, HiraganaToKatakana(record.reading));
        if (!ok) {
            failures++;
            ADD_FAILURE() << "line " << lines << ": " << line;
        }
    }
    EXPECT_GT(lines, 200000);
    EXPECT_GT(cutGlosses, 1000);  // the cut path was taken
}

}  // namespace
