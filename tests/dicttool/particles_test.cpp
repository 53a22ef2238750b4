// The particles a reading marks, in a table that holds both sides: each
// particle は and へ of greetings and expressions, and each は and へ that
// belongs to its word.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "euc_convert/euc_convert.h"
#include "particles.h"

namespace dicttool {
namespace {

std::string Euc(const std::string& utf8) {
    return euc::Utf8ToEucJp(utf8).value_or("");
}

TEST(MarkParticles, ParticlesAndTheKanaOfWords) {
    const std::vector<std::string> glosses = {"(exp) a meaning"};
    ReadingSpellings spellings;
    // The same word, the same meanings, its は in a kanji.
    spellings.Add(Euc("胸を張る"), Euc("むねをはる"), glosses);
    spellings.Add(Euc("胸をはる"), Euc("むねをはる"), glosses);
    // Another word of that reading says nothing about this one's は.
    spellings.Add(Euc("出端"), Euc("では"), {"(n) another meaning"});
    const struct {
        const char* headword;
        const char* reading;
        const char* partOfSpeech;
        const char* marked;
    } cases[] = {
        // Greetings and expressions: the kana after the kanji.
        {"今日は", "こんにちは", "int", "こんにちwは"},
        {"今晩は", "こんばんは", "int", "こんばんwは"},
        {"又は", "または", "conj", "またwは"},
        {"実は", "じつは", "exp,adv", "じつwは"},
        {"其れでは", "それでは", "exp", "それでwは"},
        {"時は金なり", "ときはかねなり", "exp", "ときwはかねなり"},
        {"右へ倣え", "みぎへならえ", "exp", "みぎeへならえ"},
        // All kana: the particle itself, and the words made with it.
        {"は", "は", "prt", "wは"},
        {"へ", "へ", "prt", "eへ"},
        {"では", "では", "conj,int", "でwは"},
        {"には", "には", "exp,prt", "にwは"},
        {"とは", "とは", "exp,prt", "とwは"},
        {"ではない", "ではない", "exp", "でwはない"},
        // A は or へ of the word itself.
        {"母", "はは", "n", "はは"},
        {"花", "はな", "n", "はな"},
        {"部屋", "へや", "n", "へや"},
        {"変", "へん", "adj-na", "へん"},
        {"今日は", "こんにちは", "n", "こんにちは"},  // only particles, expressions and the like
        {"はい", "はい", "int", "はい"},
        {"はっきり", "はっきり", "adv", "はっきり"},
        {"ははは", "ははは", "int", "ははは"},
        {"あはは", "あはは", "int", "あはは"},
        {"あっはっは", "あっはっは", "int", "あっはっは"},
        {"えへん", "えへん", "int", "えへん"},
        {"うへっ", "うへっ", "int", "うへっ"},
        {"あきまへん", "あきまへん", "exp", "あきまへん"},
        {"はらはら", "はらはら", "adv", "はらはら"},
        {"めりはりをつける", "めりはりをつける", "exp", "めりはりをつける"},
        {"いやはや", "いやはや", "int", "いやはや"},
        {"胸をはる", "むねをはる", "exp,v5r", "むねをはる"},
        {"酎ハイ", "ちゅうはい", "exp", "ちゅうはい"},  // a katakana ハ is never the particle
    };
    for (const auto& c : cases) {
        std::string marked =
            MarkParticles(Euc(c.headword), Euc(c.reading), c.partOfSpeech, glosses, spellings);
        EXPECT_EQ(euc::EucJpToUtf8(marked), c.marked) << c.headword;
    }
    // Without a spelling that writes it in kanji, the は of 胸をはる would
    // pass for a particle: the other spelling is what tells.
    EXPECT_EQ(euc::EucJpToUtf8(
                  MarkParticles(Euc("胸をはる"), Euc("むねをはる"), "exp", {"(exp) other"}, spellings)),
              "むねをwはる");
}

TEST(MarkParticles, MarkerInTheReading) {
    EXPECT_TRUE(HasParticleMarker(Euc("こんにちwは")));
    EXPECT_TRUE(HasParticleMarker(Euc("eへ")));
    EXPECT_FALSE(HasParticleMarker(Euc("こんにちは")));
}

}  // namespace
}  // namespace dicttool
