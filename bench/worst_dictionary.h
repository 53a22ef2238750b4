// The worst dictionary the line format allows, for the benchmarks: 1000
// lines of 500 bytes, each with as many glyphs as a popup draws: a headword
// of 36 kanji (all the column limit lets through) and a reading of 29 more,
// all different, then ten glosses. Line k starts 65 kanji after line k - 1
// in the 6486 positions of the kanji rows, so a random line's kanji are
// seldom among the 400 glyphs the cache keeps: about 61 of the 65 miss.
#pragma once

#include <string>

namespace bench {

inline std::string WorstDictionaryText() {
    constexpr int kKanjiPositions = (0x74 - 0x30 + 1) * 94;
    constexpr int kHeadwordKanji = 36;
    constexpr int kReadingKanji = 29;
    std::string out;
    int next = 0;
    auto kanji = [&](std::string& text, int count) {
        for (int i = 0; i < count; ++i, next = (next + 1) % kKanjiPositions) {
            text += static_cast<char>(0xB0 + next / 94);
            text += static_cast<char>(0xA1 + next % 94);
        }
    };
    for (int k = 0; k < 1000; ++k) {
        std::string line;
        kanji(line, kHeadwordKanji);
        line += " [";
        kanji(line, kReadingKanji);
        line += "] /";
        for (int g = 0; g < 10; ++g) {
            std::string gloss = "gloss " + std::to_string(g) + " of line " + std::to_string(k) + " ";
            gloss.resize(g < 4 ? 36 : 35, 'x');  // 364 bytes with the slashes
            line += gloss + "/";
        }
        out += line + "\n";
    }
    return out;
}

}  // namespace bench
