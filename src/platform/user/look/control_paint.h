// Drawing helpers shared by the controls and the help window: the colours of
// the Windows 3.1 look, solid fills and frames, raised and pressed 3D boxes,
// radio circles, scroll-bar arrows, and text with '&' mnemonics (the character
// after '&' is underlined; "&&" shows one '&').
#pragma once

#include <string_view>

#include "platform/kernel/wintypes.h"

namespace user::paint {

inline constexpr COLORREF kFace = RGB(192, 192, 192);
inline constexpr COLORREF kShadow = RGB(128, 128, 128);
inline constexpr COLORREF kHighlight = RGB(255, 255, 255);
inline constexpr COLORREF kFrame = RGB(0, 0, 0);
inline constexpr COLORREF kWindow = RGB(255, 255, 255);  // dialogs, edit and list backgrounds
inline constexpr COLORREF kText = RGB(0, 0, 0);
inline constexpr COLORREF kGrayText = RGB(128, 128, 128);
inline constexpr COLORREF kSelection = RGB(0, 0, 128);
inline constexpr COLORREF kSelectionText = RGB(255, 255, 255);

// Width of a vertical scroll bar, and of a combo box's drop button.
inline constexpr int kScrollWidth = 17;

void Fill(HDC dc, RECT r, COLORREF colour);
void Frame(HDC dc, RECT r, COLORREF colour);
// A 3D box of button face: raised (light top-left, dark bottom-right) or pressed.
void Bevel(HDC dc, RECT r, bool pressed);
// A push button: black frame with cut corners (two pixels thick for the
// default button) around a bevel.
void PushButtonFrame(HDC dc, RECT r, bool pressed, bool isDefault);
// A 12x12 radio circle with its top-left at x, y.
void RadioCircle(HDC dc, int x, int y, bool checked, bool disabled);
// A small solid triangle pointing up or down, centred in r.
void Arrow(HDC dc, RECT r, bool up, COLORREF colour);
// The dotted focus frame.
void FocusFrame(HDC dc, RECT r);

// Text without the '&' markers, and the index of the underlined character (-1: none).
struct MnemonicText {
    char text[256];
    int underline;
};
MnemonicText StripMnemonic(std::string_view text);
// The character a text's mnemonic stands for, lower-cased, or 0.
char MnemonicOf(std::string_view text);
// Draws transparently at x, y in `colour`; returns the drawn width.
int TextWithMnemonic(HDC dc, int x, int y, std::string_view text, COLORREF colour, bool showPrefix = true);
int TextWidth(HDC dc, std::string_view text);
int TextHeight(HDC dc);
void Text(HDC dc, int x, int y, std::string_view text, COLORREF colour);

}  // namespace user::paint
