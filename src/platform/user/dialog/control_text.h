// Where a control draws its own text, and how much of the control the text
// may take. The controls' painting places their text by these rules, so the
// same rules tell whether a text fits its control: its box (the focus frame
// included, where the control shows one) inside the control's room for it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/kernel/wintypes.h"

namespace user::detail {

struct TextPlacement {
    RECT box;   // the text as drawn, with its focus frame
    RECT room;  // the part of the control it may cover
    POINT at;   // where the text (its first line) starts
    bool fits() const;
};

// `shown` is the text without its '&' markers, measured in the font selected
// into `dc`; `client` is the control's client rectangle.
//
// Push button: centred on the face, which the frame (two pixels, as every
// push button may become the default one) and the bevel leave; the focus
// frame stands two pixels beside the text. Pressed, the text moves down and
// right by a pixel.
TextPlacement PushButtonText(HDC dc, RECT client, std::string_view shown, bool pressed = false);
// Radio button: right of the 12-pixel circle, centred in height; the focus
// frame one pixel beside the text.
TextPlacement RadioButtonText(HDC dc, RECT client, std::string_view shown);
// Group box: in the top edge, on a gap two pixels wider than the text on
// each side, clear of the frame's right edge.
TextPlacement GroupBoxText(HDC dc, RECT client, std::string_view shown);

// A path as an SS_PATHELLIPSIS static shows it `width` wide: all of it, else
// "..." and its end from a separator on, else (its last name alone too wide)
// "..." and as much of the end as fits.
std::string PathThatFits(HDC dc, std::string_view path, int width);

// Static text as its lines: one line for SS_LEFTNOWORDWRAP, else wrapped at
// words to the client's width (a word wider than that is cut where its ink
// stops fitting).
std::vector<std::string_view> StaticTextLines(HDC dc, RECT client, std::string_view shown, DWORD style);
// Where a static text line starts: left, centred or right by its style.
int StaticLineLeft(HDC dc, RECT client, std::string_view line, DWORD style);
// The static's lines together; they fit when their ink does.
TextPlacement StaticText(HDC dc, RECT client, std::string_view shown, DWORD style);

// The placement of a control's own window text in its font, by its class and
// style; false for a control that shows no text of its own (frames, edit,
// list and combo boxes, owner-drawn buttons).
bool ControlTextPlacement(HWND control, TextPlacement& placement);

}  // namespace user::detail
