// Every reading of EDICT (Debian's edict package) as a learner reads it: the
// reading the popup completes, in its hiragana and katakana forms, holds no
// code that JIS X 0208 leaves unassigned, and every kana of it has romaji, so
// no reading loses a character.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>

#include "dictionary/entry_reading.h"
#include "dictionary/entry_record.h"
#include "euc_convert/euc_convert.h"
#include "kana/kana_romaji.h"
#include "kana/kana_script.h"

namespace {

const char kEdictPath[] = "/usr/share/edict/edict";

// glibc's EUC-JP converter knows exactly the assigned JIS X 0208 codes.
bool Holds(euc::Converter& toUtf8, const std::string& text) {
    return toUtf8.Convert(text).has_value();
}

// The first kana of `text` that has no romaji, or "" when every one has.
std::string KanaWithoutRomaji(const char* text) {
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p != 0;
         p += *p >= 0x80 ? 2 : 1) {
        if (p[0] < 0x80) continue;
        if (p[1] == 0) break;
        const char kana[3] = {static_cast<char>(p[0]), static_cast<char>(p[1]), 0};
        char romaji[4];
        if ((p[0] == 0xA4 || p[0] == 0xA5) && !LookupKanaRomaji(kana, romaji)) return kana;
    }
    return "";
}

TEST(EdictReadings, NoFormLosesACharacter) {
    std::ifstream file(kEdictPath, std::ios::binary);
    if (!file) GTEST_SKIP() << kEdictPath << " is missing; scripts/setup installs the edict package";
    euc::Converter assigned("UTF-8", "EUC-JP");
    long readings = 0, katakanaWords = 0, failures = 0;
    EntryRecord record;
    for (std::string line; std::getline(file, line) && failures < 20;) {
        ParseEntryLine(line.c_str(), &record);
        if (!CompleteEntryReading(&record) || !IsHiraganaText(record.reading)) continue;
        readings++;
        katakanaWords +=
            std::strchr(record.reading, '\xA5') != nullptr || std::strstr(record.reading, "\xA1\xBC");
        std::string reading = record.reading;
        const char* hiragana = KatakanaToHiragana(reading.c_str());
        std::string hiraganaForm = hiragana != nullptr ? hiragana : reading;
        std::string katakanaForm = HiraganaToKatakana(reading.c_str());
        std::string missing = KanaWithoutRomaji(reading.c_str());
        bool ok = Holds(assigned, reading) && Holds(assigned, hiraganaForm) &&
                  Holds(assigned, katakanaForm) && missing.empty();
        if (!ok) {
            failures++;
            ADD_FAILURE() << "a character lost in " << line;
        }
    }
    EXPECT_GT(readings, 200000);
    EXPECT_GT(katakanaWords, 10000);  // words written in katakana were among them
}

}  // namespace
