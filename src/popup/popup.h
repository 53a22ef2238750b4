// The popup: a small framed window with a title bar that shows the current
// dictionary entry, opened by a right-button press on the icon or by the
// popup timer, one at a time. OpenPopup reads a random line, measures it,
// sizes and places the window by the display area; the window paints the
// patterned frame and the entry, and closes on a button release or Escape.
#pragma once

#include "platform/kernel/wintypes.h"

struct EntryRecord;

// 1 while a popup exists (or is being made).
extern WORD popupOpen;
// The outer band's and the inner area's 8x8 patterns; they live exactly as
// long as the popup.
extern HBITMAP backBitmap;
extern HBITMAP innerBitmap;

inline constexpr char kPopupClassName[] = "SunaroYomiW";
inline constexpr char kPopupTitle[] = "Sunaro = Mivel";

// Parses lineBuffer into currentEntry, completes its reading
// (CompleteEntryReading), and gives the content's width in pixels and height in text
// rows; 0 when the entry has nothing to show.
int MeasureEntry(HWND window, int* width, int* rows);
// The new popup, or 0 when none was opened (one is open already, or anything
// on the way failed; nothing is reported). Its entry is remembered among the
// words shown last.
HWND OpenPopup(HWND owner);
// The same for a given entry instead of a random line (the words shown last
// are left as they are).
HWND OpenEntryPopup(HWND owner, const EntryRecord* entry);

// 1 when the popup class was registered already; otherwise registers it, 0.
int RegisterPopupClass(HINSTANCE instance);
LRESULT PopupWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// Draws currentEntry with its top left reference at (x, y).
void PaintEntry(HDC dc, int x, int y);
// A one-pixel edge: white left and top, grey right and bottom (raised), or
// the other way round (sunken).
void DrawRaisedBevel(HDC dc, int left, int top, int right, int bottom);
void DrawSunkenBevel(HDC dc, int left, int top, int right, int bottom);

// The reading a learner reads beside the headword: the entry's kana without
// the particle markers, or "" when it only spells the headword's own kana
// (a word written in kana).
void EntryReadingText(const EntryRecord* entry, char* buffer, int size);
// Room for the text of an entry: its headword, reading, romaji and ten
// numbered senses.
inline constexpr int kEntryTextSize = 1024;
// The entry as a learner pastes it: "headword [reading]  romaji", then the
// numbered senses, a line each, lines separated by CR LF. The bracketed
// reading is EntryReadingText, left out when that is "", the romaji when the
// reading has none. Gives the length.
int FormatEntryText(const EntryRecord* entry, char* buffer, int size);
// Puts that text on the clipboard for `owner`; 1 when it is there.
int CopyEntry(HWND owner, const EntryRecord* entry);
