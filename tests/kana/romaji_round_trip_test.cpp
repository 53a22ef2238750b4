// The two romaji tables against each other: every syllable that the
// romaji-to-kana table spells with a small vowel comes back from
// KanaToRomaji as one of the romaji that spell it. The one exception is a
// small vowel that repeats the syllable's own vowel (びぃ, でぇ): words such as
// カテゴリィ use it for a long vowel, so it reads long, not as "byi" or "dhe".
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "kana/euc_text.h"
#include "kana/kana_romaji.h"
#include "kana/kana_script.h"
#include "kana/romaji_kana.h"

namespace {

std::string ToEuc(const std::string& jis) {
    std::string euc = jis;
    for (char& c : euc) c = static_cast<char>(c | 0x80);
    return euc;
}

bool IsSmallVowel(const std::string& euc) {
    static const std::set<std::string> small = {Euc("ぁ"), Euc("ぃ"), Euc("ぅ"), Euc("ぇ"),
                                                Euc("ぉ"), Euc("ゎ"), Euc("ァ"), Euc("ィ"),
                                                Euc("ゥ"), Euc("ェ"), Euc("ォ")};
    return small.count(euc) != 0;
}

// The romaji of a table value as a reading holds it: in hiragana, ヴ kept.
std::string RomajiOf(const std::string& euc) {
    std::string reading = KatakanaToHiraganaAsWritten(euc.c_str());
    return KanaToRomaji(reading.c_str());
}

TEST(RomajiTables, ExtendedSyllablesComeBackAsTheirKeys) {
    std::map<std::string, std::set<std::string>> keysOf;  // EUC-JP value -> its keys
    for (const RomajiKanaRow* row = RomajiKanaTable; row->key[0] != '\0'; ++row) {
        std::string value = ToEuc(row->kana);
        if (value.size() == 4 && IsSmallVowel(value.substr(2))) keysOf[value].insert(row->key);
    }
    ASSERT_GE(keysOf.size(), 40u);

    int repeated = 0;
    for (const auto& [value, keys] : keysOf) {
        std::string romaji = RomajiOf(value);
        std::string syllable = RomajiOf(value.substr(0, 2));
        std::string vowel = RomajiOf(value.substr(2));
        if (syllable.back() == vowel.back()) {
            EXPECT_EQ(romaji, syllable + vowel) << *keys.begin() << ": a repeated vowel reads long";
            repeated++;
        } else {
            EXPECT_EQ(keys.count(romaji), 1u) << *keys.begin() << " comes back as " << romaji;
        }
    }
    EXPECT_EQ(repeated, 11) << "byi cyi dyi gyi hyi kyi myi nyi pyi ryi dhe";
}

// Every row is reached: one row per pair, and each gives its own romaji.
TEST(RomajiTables, EveryExtendedSyllableRowIsReached) {
    std::set<std::string> pairs;
    for (const ExtendedSyllableRow& row : ExtendedSyllableTable) {
        std::string kana = std::string(row.kana) + row.small;
        EXPECT_TRUE(pairs.insert(kana).second) << row.romaji << " twice";
        EXPECT_EQ(RomajiOf(kana), row.romaji);
    }
}

}  // namespace
