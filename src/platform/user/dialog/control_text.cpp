// The text layout of buttons, radio buttons, group boxes and static text.
#include "platform/user/dialog/control_text.h"

#include <strings.h>

#include <algorithm>

#include "platform/gdi/gdi.h"
#include "platform/kernel/rect.h"
#include "platform/user/core/window_state.h"
#include "platform/user/dialog/dialog_internal.h"
#include "platform/user/look/control_paint.h"
#include "platform/user/look/text_wrap.h"

namespace user::detail {
namespace {

// Each layout function measures a text in the device context it is given and returns its start
// point, the box it covers and the room it has. ControlTextPlacement is the way in from a window:
// it reads the text, client area, style and class and picks the layout; painting code can call the
// same functions directly. Nothing is kept between calls. Client rectangles are taken to start at
// 0,0, so their right and bottom serve as width and height.
constexpr int kButtonFrame = 2;       // the default push button's black frame
constexpr int kBevelTopLeft = 1;      // one light line
constexpr int kBevelBottomRight = 2;  // two dark lines
constexpr int kPushFocusGap = 2;
constexpr int kRadioCircle = 12;
constexpr int kRadioTextLeft = 16;
constexpr int kRadioFocusGap = 1;
constexpr int kGroupGapLeft = 8;  // where the gap in the top edge starts
constexpr int kGroupTextInset = 2;

int InkWidth(HDC dc, std::string_view text) {
    return gdi::TextInkWidth(dc, text.data(), static_cast<int>(text.size()));
}

// Touching edges count as inside, so a box may fill its room exactly.
bool Inside(const RECT& inner, const RECT& outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

}  // namespace

bool TextPlacement::fits() const {
    return Inside(box, room);
}

// An 80 by 24 button with a text 41 by 13 puts the text at 19,5: the box is 17,5,62,18 and the
// room 3,3,76,20, so it fits. Pressing shifts the box but not the room.
TextPlacement PushButtonText(HDC dc, RECT client, std::string_view shown, bool pressed) {
    const int tw = paint::TextWidth(dc, shown), th = paint::TextHeight(dc);
    const int shift = pressed ? 1 : 0;
    const int x = (client.right - tw) / 2 + shift, y = (client.bottom - th) / 2 + shift;
    TextPlacement p;
    p.at = POINT{x, y};
    p.box = RECT{x - kPushFocusGap, y, x + tw + kPushFocusGap, y + th};
    p.room = RECT{kButtonFrame + kBevelTopLeft, kButtonFrame + kBevelTopLeft,
                  client.right - kButtonFrame - kBevelBottomRight,
                  client.bottom - kButtonFrame - kBevelBottomRight};
    return p;
}

TextPlacement RadioButtonText(HDC dc, RECT client, std::string_view shown) {
    const int tw = paint::TextWidth(dc, shown), th = paint::TextHeight(dc);
    const int x = kRadioTextLeft, y = (client.bottom - th) / 2;
    TextPlacement p;
    p.at = POINT{x, y};
    p.box = RECT{x - kRadioFocusGap, y, x + tw + kRadioFocusGap, y + th};
    p.room = RECT{kRadioCircle, 0, client.right, client.bottom};
    return p;
}

// The box is also what painting clears out of the frame's top line. A text 50 wide gives a box
// from 8 to 62, so the client must be at least 63 wide to fit it.
TextPlacement GroupBoxText(HDC dc, RECT client, std::string_view shown) {
    const int tw = paint::TextWidth(dc, shown), th = paint::TextHeight(dc);
    TextPlacement p;
    p.at = POINT{kGroupGapLeft + kGroupTextInset, 0};
    p.box = RECT{kGroupGapLeft, 0, kGroupGapLeft + tw + 2 * kGroupTextInset, th};
    p.room = RECT{1, 0, client.right - 1, client.bottom};
    return p;
}

std::vector<std::string_view> StaticTextLines(HDC dc, RECT client, std::string_view shown, DWORD style) {
    if ((style & SS_TYPEMASK) == SS_LEFTNOWORDWRAP) return {shown};
    return WrapText(shown, client.right, [dc](std::string_view s) { return InkWidth(dc, s); });
}

// A line wider than the client starts left of 0 when centred or right-aligned: 120 in a client 100
// wide gives -10 or -20.
int StaticLineLeft(HDC dc, RECT client, std::string_view line, DWORD style) {
    const DWORD type = style & SS_TYPEMASK;
    const int lw = paint::TextWidth(dc, line);
    return type == SS_CENTER ? (client.right - lw) / 2 : type == SS_RIGHT ? client.right - lw : 0;
}

TextPlacement StaticText(HDC dc, RECT client, std::string_view shown, DWORD style) {
    const int th = paint::TextHeight(dc);
    TextPlacement p;
    p.room = client;
    int y = 0;
    for (std::string_view line : StaticTextLines(dc, client, shown, style)) {
        const int x = StaticLineLeft(dc, client, line, style);
        if (y == 0) p.at = POINT{x, 0};
        // Lines start by their text width but count here by their ink. An empty line still gets
        // one pixel, so its rectangle is not empty and its height can count.
        p.box = kernel::Union(p.box, RECT{x, y, x + std::max(1, InkWidth(dc, line)), y + th});
        y += th;
    }
    return p;
}

// When the result is false, `placement` is left as it was. Push buttons are measured unpressed.
bool ControlTextPlacement(HWND control, TextPlacement& placement) {
    const Window* w = Find(control);
    if (!w) return false;
    char text[512];
    text[0] = 0;
    GetWindowText(control, text, sizeof text);
    RECT client;
    GetClientRect(control, &client);
    const DWORD style = StyleOf(control);
    ControlDC dc(control);
    if (!strcasecmp(w->className.c_str(), "BUTTON")) {
        const paint::MnemonicText m = paint::StripMnemonic(text);
        switch (style & BS_TYPEMASK) {
            case BS_PUSHBUTTON:
            case BS_DEFPUSHBUTTON:
                placement = PushButtonText(dc.dc(), client, m.text);
                return true;
            case BS_RADIOBUTTON:
            case BS_AUTORADIOBUTTON:
                placement = RadioButtonText(dc.dc(), client, m.text);
                return true;
            case BS_GROUPBOX:
                // Painting leaves the top edge unbroken for an empty caption, so there is no
                // placement to report.
                if (!text[0]) return false;
                placement = GroupBoxText(dc.dc(), client, m.text);
                return true;
            default:
                return false;
        }
    }
    if (!strcasecmp(w->className.c_str(), "STATIC")) {
        const DWORD type = style & SS_TYPEMASK;
        if (type != SS_LEFT && type != SS_CENTER && type != SS_RIGHT && type != SS_LEFTNOWORDWRAP)
            return false;
        const paint::MnemonicText m = paint::StripMnemonic(text);
        // With SS_NOPREFIX an '&' is ordinary text and has to be measured too.
        placement = StaticText(dc.dc(), client, (style & SS_NOPREFIX) ? text : m.text, style);
        return true;
    }
    return false;
}

std::string PathThatFits(HDC dc, std::string_view path, int width) {
    if (paint::TextWidth(dc, path) <= width) return std::string(path);
    constexpr std::string_view kDots = "...";
    const int room = width - paint::TextWidth(dc, kDots);
    std::size_t from = 0;
    // Each later separator leaves a shorter end, so the first that fits keeps the most. At 10
    // pixels a character and a width of 130, "C:\games\save.dat" has 100 left beside the dots and
    // becomes "...\save.dat".
    for (std::size_t i = 1; i < path.size(); ++i) {
        if (path[i] != '/' && path[i] != '\\' && path[i] != ':') continue;
        if (paint::TextWidth(dc, path.substr(i)) <= room)
            return std::string(kDots) + std::string(path.substr(i));
        // Remembers the last separator whose end was too wide; the loop below drops characters
        // from there on.
        from = i;
    }
    while (from < path.size() && paint::TextWidth(dc, path.substr(from)) > room) ++from;
    // If even the dots are wider than `width`, `from` has reached the end and the dots are
    // returned alone.
    return std::string(kDots) + std::string(path.substr(from));
}

}  // namespace user::detail
