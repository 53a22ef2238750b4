// Moving a text between the two kana scripts.
//
// Katakana (row 0x25, lead byte 0xA5) cells 0x21 to 0x73 are the same kana as
// the hiragana cells of row 0x24 (lead byte 0xA4), so a conversion swaps the
// lead byte and keeps the trail byte; every item stays at its position.
// Each routine returns its own static 120-byte result buffer, valid until its
// next call, or the text itself when the text holds anything it does not
// convert. A text longer than 120 bytes is converted in its first 118 bytes;
// a last character that would not leave room for the terminator is left out.
#pragma once

// 1 when every item is a particle marker ('w', or 'e' in front of へ), a space,
// or a character of rows 0x21, 0x23, 0x24 and 0x25; 0 otherwise. The empty
// text gives 1.
int IsKanaText(const char* text);

// Hiragana to katakana; symbols, full-width letters, particle markers and
// spaces are kept. A text that is not IsHiraganaText (one already holding
// katakana, say) comes back as the same pointer.
const char* HiraganaToKatakana(const char* text);

// Katakana (and hiragana) to hiragana; ヴ ヵ ヶ, which have no hiragana, stay.
// A long-vowel mark ー becomes the hiragana of the vowel in front of it
// (コーヒー gives こおひい), or stays when that vowel cannot be found. Null when
// a mark has fewer than two bytes in front of it: there is then no result.
const char* KatakanaToHiragana(const char* text);

// The same in a buffer of its own, but every ー kept (コーヒー gives こーひー):
// the spelling a reading keeps, so that its katakana form is the word as
// written and its romaji lengthens the vowel. Never null.
const char* KatakanaToHiraganaAsWritten(const char* text);

// The reading as it is written, the particle markers left out (こんにちwは
// gives こんにちは, どこeへ どこへ); every other item is kept. Never null.
const char* ReadingWithoutMarkers(const char* text);
