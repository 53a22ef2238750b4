// The syllable of every hiragana, by EUC-JP key, grouped as in the gojuuon,
// and of the three katakana JIS X 0208 has no hiragana for (ヴ ヵ ヶ), which
// stay katakana in a reading. を is read "o", the old ゐ and ゑ "i" and "e";
// a small vowel or ゎ standing alone gives its plain sound.
#include "kana/kana_romaji.h"

const KanaRomajiRow KanaRomajiTable[kKanaRomajiRowCount] = {
    // vowels
    {"\xA4\xA2", "a"},  // あ
    {"\xA4\xA4", "i"},  // い
    {"\xA4\xA6", "u"},  // う
    {"\xA4\xA8", "e"},  // え
    {"\xA4\xAA", "o"},  // お
    // k
    {"\xA4\xAB", "ka"},  // か
    {"\xA4\xAD", "ki"},  // き
    {"\xA4\xAF", "ku"},  // く
    {"\xA4\xB1", "ke"},  // け
    {"\xA4\xB3", "ko"},  // こ
    // g
    {"\xA4\xAC", "ga"},  // が
    {"\xA4\xAE", "gi"},  // ぎ
    {"\xA4\xB0", "gu"},  // ぐ
    {"\xA4\xB2", "ge"},  // げ
    {"\xA4\xB4", "go"},  // ご
    // s
    {"\xA4\xB5", "sa"},   // さ
    {"\xA4\xB7", "shi"},  // し
    {"\xA4\xB9", "su"},   // す
    {"\xA4\xBB", "se"},   // せ
    {"\xA4\xBD", "so"},   // そ
    // z
    {"\xA4\xB6", "za"},  // ざ
    {"\xA4\xB8", "ji"},  // じ
    {"\xA4\xBA", "zu"},  // ず
    {"\xA4\xBC", "ze"},  // ぜ
    {"\xA4\xBE", "zo"},  // ぞ
    // t
    {"\xA4\xBF", "ta"},   // た
    {"\xA4\xC1", "chi"},  // ち
    {"\xA4\xC4", "tsu"},  // つ
    {"\xA4\xC6", "te"},   // て
    {"\xA4\xC8", "to"},   // と
    // d: ぢ is "dzi" beside づ "dzu", so a reading such as はなぢ keeps its syllable
    {"\xA4\xC0", "da"},   // だ
    {"\xA4\xC2", "dzi"},  // ぢ
    {"\xA4\xC5", "dzu"},  // づ
    {"\xA4\xC7", "de"},   // で
    {"\xA4\xC9", "do"},   // ど
    // n
    {"\xA4\xCA", "na"},  // な
    {"\xA4\xCB", "ni"},  // に
    {"\xA4\xCC", "nu"},  // ぬ
    {"\xA4\xCD", "ne"},  // ね
    {"\xA4\xCE", "no"},  // の
    // h
    {"\xA4\xCF", "ha"},  // は
    {"\xA4\xD2", "hi"},  // ひ
    {"\xA4\xD5", "fu"},  // ふ
    {"\xA4\xD8", "he"},  // へ
    {"\xA4\xDB", "ho"},  // ほ
    // b
    {"\xA4\xD0", "ba"},  // ば
    {"\xA4\xD3", "bi"},  // び
    {"\xA4\xD6", "bu"},  // ぶ
    {"\xA4\xD9", "be"},  // べ
    {"\xA4\xDC", "bo"},  // ぼ
    // p
    {"\xA4\xD1", "pa"},  // ぱ
    {"\xA4\xD4", "pi"},  // ぴ
    {"\xA4\xD7", "pu"},  // ぷ
    {"\xA4\xDA", "pe"},  // ぺ
    {"\xA4\xDD", "po"},  // ぽ
    // m
    {"\xA4\xDE", "ma"},  // ま
    {"\xA4\xDF", "mi"},  // み
    {"\xA4\xE0", "mu"},  // む
    {"\xA4\xE1", "me"},  // め
    {"\xA4\xE2", "mo"},  // も
    // y
    {"\xA4\xE4", "ya"},  // や
    {"\xA4\xE6", "yu"},  // ゆ
    {"\xA4\xE8", "yo"},  // よ
    // r
    {"\xA4\xE9", "ra"},  // ら
    {"\xA4\xEA", "ri"},  // り
    {"\xA4\xEB", "ru"},  // る
    {"\xA4\xEC", "re"},  // れ
    {"\xA4\xED", "ro"},  // ろ
    // w and n
    {"\xA4\xEF", "wa"},  // わ
    {"\xA4\xF2", "o"},   // を
    {"\xA4\xF3", "n"},   // ん
    {"\xA4\xF0", "i"},   // ゐ
    {"\xA4\xF1", "e"},   // ゑ
    // v, and the small ka and ke, in katakana
    {"\xA5\xF4", "vu"},  // ヴ
    {"\xA4\xF4", "vu"},  // ゔ, which some files hold where JIS X 0208 has none
    {"\xA5\xF5", "ka"},  // ヵ
    {"\xA5\xF6", "ke"},  // ヶ
    // small vowels
    {"\xA4\xA1", "a"},   // ぁ
    {"\xA4\xA3", "i"},   // ぃ
    {"\xA4\xA5", "u"},   // ぅ
    {"\xA4\xA7", "e"},   // ぇ
    {"\xA4\xA9", "o"},   // ぉ
    {"\xA4\xEE", "wa"},  // ゎ
    // markers
    {"\xA4\xC3", "*"},  // っ
    {"\xA4\xE3", "1"},  // ゃ
    {"\xA4\xE5", "2"},  // ゅ
    {"\xA4\xE7", "3"},  // ょ
};
