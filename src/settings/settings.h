// The program's settings: one plain structure, whose fields are named after
// their INI keys, in two static instances. `Settings` is the live state every
// part of the program reads; `SettingsDraft` is the working copy the
// configuration dialogs edit, copied over `Settings` by CommitSettings.
// Stored in "sunaro.ini" (sections GeneralSetup, IndexSetup, PopupSetup,
// Colors) in the Windows directory.
//
// Colour fields are indices into the sixteen-colour `ColorPalette`; always
// look a colour up through PaletteColor, which also takes a hand-edited index
// above 15.
#pragma once

#include <cstdint>

#include "platform/kernel/wintypes.h"

struct SettingsRecord {
    std::int8_t SkillLevel;  // 0 to 3
    WORD CharSet;            // reading form of the popup: 0 Kanji, 1 Hiragana, 2 Katakana, 3 Romaji
    WORD LookCharSet;        // a second reading form, same coding
    WORD FileType;           // 0 the PX type, 1 the program's own type (1 from a first start on)
    WORD DictDisplayOrder;
    WORD Time;          // minutes between automatic popups; 0 none
    std::int16_t Area;  // display area 1 to 9, row by row from the top left; -1 none picked
    BYTE Joyo;        // draw kanji outside the Joyo list in the NonJoyo colour: 1 the list of 1981, 2 of 2010
    BYTE DictEntry;   // headword colour
    BYTE DictYomi;    // reading colour
    BYTE DictTran;    // gloss colour
    BYTE Background;  // never stored in the file
    BYTE NonJoyo;     // colour of non-Joyo kanji
    char FontPath[132];  // at most 119 characters are read from the file
    char DictPath[132];
};

extern SettingsRecord Settings;
extern SettingsRecord SettingsDraft;

// The renderer's copy of Settings.Joyo; 1 at start.
extern BYTE JoyoFlag;
// The glyph fonts' folder: FontPath as read at start-up, empty when none.
inline constexpr int kFontFolderSize = 160;
extern char FontFolder[kFontFolderSize];

inline constexpr int kReadingFormCount = 4;
// "Kanji", "Hiragana", "Katakana", "Romaji", by reading-form index.
extern const char* const ReadingFormNames[kReadingFormCount];

inline constexpr int kPaletteSize = 16;
extern const COLORREF ColorPalette[kPaletteSize];

// The colour of a palette index. An index above 15 (only a hand-edited file
// holds one) wraps to its low four bits, so every index names a colour.
COLORREF PaletteColor(unsigned index);

// The defaults of a first start, in Settings; fields without one are left.
void SetDefaultSettings();
// Fills Settings from one reading of the INI file; a missing or unreadable
// file gets the defaults and is written. A file larger than 1 MB, or a
// settings folder that is not the user's own, gives the defaults without
// writing, and one line on the standard error. Returns 1 when the file was
// read, 0 otherwise.
int ReadSettings(const char* fileName);
// Writes Settings to the INI file key by key; returns 1 when every key was
// stored, 0 otherwise (the settings in memory are unchanged either way), and
// then SettingsWriteProblem says why.
int WriteSettings(const char* fileName);
// Why the last write failed, as a sentence without its full stop.
const char* SettingsWriteProblem();
int WritePathSettings(const char* fileName);
int WriteColorSettings(const char* fileName);
// Copies SettingsDraft over Settings and updates JoyoFlag.
void CommitSettings();
// The index of the reading-form name (exact match), 1 for anything else.
WORD LookupReadingForm(const char* name);
