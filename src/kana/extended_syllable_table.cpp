// The extended syllables of modified Hepburn: a kana and the small vowel
// after it, as loanwords are written in katakana (ファイル fairu, ティー tii,
// シェア shea). A reading holds them in hiragana, and ヴ stays katakana.
#include "kana/kana_romaji.h"

// clang-format off
const ExtendedSyllableRow ExtendedSyllableTable[kExtendedSyllableRowCount] = {
    {"\xA4\xA4", "\xA4\xA7", "ye"},   // いぇ
    {"\xA4\xA6", "\xA4\xA3", "wi"},   // うぃ
    {"\xA4\xA6", "\xA4\xA7", "we"},   // うぇ
    {"\xA4\xA6", "\xA4\xA9", "wo"},   // うぉ
    {"\xA5\xF4", "\xA4\xA1", "va"},   // ヴぁ
    {"\xA5\xF4", "\xA4\xA3", "vi"},   // ヴぃ
    {"\xA5\xF4", "\xA4\xA7", "ve"},   // ヴぇ
    {"\xA5\xF4", "\xA4\xA9", "vo"},   // ヴぉ
    {"\xA4\xF4", "\xA4\xA1", "va"},   // ゔぁ
    {"\xA4\xF4", "\xA4\xA3", "vi"},   // ゔぃ
    {"\xA4\xF4", "\xA4\xA7", "ve"},   // ゔぇ
    {"\xA4\xF4", "\xA4\xA9", "vo"},   // ゔぉ
    {"\xA4\xAD", "\xA4\xA7", "kye"},  // きぇ
    {"\xA4\xAE", "\xA4\xA7", "gye"},  // ぎぇ
    {"\xA4\xCB", "\xA4\xA7", "nye"},  // にぇ
    {"\xA4\xD2", "\xA4\xA7", "hye"},  // ひぇ
    {"\xA4\xD3", "\xA4\xA7", "bye"},  // びぇ
    {"\xA4\xD4", "\xA4\xA7", "pye"},  // ぴぇ
    {"\xA4\xDF", "\xA4\xA7", "mye"},  // みぇ
    {"\xA4\xEA", "\xA4\xA7", "rye"},  // りぇ
    {"\xA4\xC2", "\xA4\xA7", "dye"},  // ぢぇ
    {"\xA4\xB7", "\xA4\xA7", "she"},  // しぇ
    {"\xA4\xB8", "\xA4\xA7", "je"},   // じぇ
    {"\xA4\xC1", "\xA4\xA7", "che"},  // ちぇ
    {"\xA4\xB9", "\xA4\xA3", "si"},   // すぃ
    {"\xA4\xBA", "\xA4\xA3", "zi"},   // ずぃ
    {"\xA4\xAF", "\xA4\xA1", "kwa"},  // くぁ
    {"\xA4\xAF", "\xA4\xA3", "kwi"},  // くぃ
    {"\xA4\xAF", "\xA4\xA7", "kwe"},  // くぇ
    {"\xA4\xAF", "\xA4\xA9", "kwo"},  // くぉ
    {"\xA4\xAF", "\xA4\xEE", "kwa"},  // くゎ
    {"\xA4\xB0", "\xA4\xA1", "gwa"},  // ぐぁ
    {"\xA4\xB0", "\xA4\xA3", "gwi"},  // ぐぃ
    {"\xA4\xB0", "\xA4\xA7", "gwe"},  // ぐぇ
    {"\xA4\xB0", "\xA4\xA9", "gwo"},  // ぐぉ
    {"\xA4\xB0", "\xA4\xEE", "gwa"},  // ぐゎ
    {"\xA4\xC4", "\xA4\xA1", "tsa"},  // つぁ
    {"\xA4\xC4", "\xA4\xA3", "tsi"},  // つぃ
    {"\xA4\xC4", "\xA4\xA7", "tse"},  // つぇ
    {"\xA4\xC4", "\xA4\xA9", "tso"},  // つぉ
    {"\xA4\xC6", "\xA4\xA3", "ti"},   // てぃ
    {"\xA4\xC7", "\xA4\xA3", "di"},   // でぃ
    {"\xA4\xC8", "\xA4\xA5", "tu"},   // とぅ
    {"\xA4\xC9", "\xA4\xA5", "du"},   // どぅ
    {"\xA4\xD5", "\xA4\xA1", "fa"},   // ふぁ
    {"\xA4\xD5", "\xA4\xA3", "fi"},   // ふぃ
    {"\xA4\xD5", "\xA4\xA7", "fe"},   // ふぇ
    {"\xA4\xD5", "\xA4\xA9", "fo"},   // ふぉ
};
// clang-format on
