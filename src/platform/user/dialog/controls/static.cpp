// The "STATIC" class: left-aligned text wrapped at words (SS_LEFT), centred
// or right-aligned text, a single unwrapped line (SS_LEFTNOWORDWRAP), and
// filled or framed rectangles. Statics never take the focus; clicks on them
// go through to the dialog underneath, as if they were not there.
#include <string_view>

#include "platform/gdi/gdi.h"
#include "platform/user/dialog/control_text.h"
#include "platform/user/dialog/dialog_internal.h"
#include "platform/user/look/control_paint.h"

namespace user::detail {
namespace {

// Answers a static control's messages and draws it. WM_PAINT goes from StaticProcedure to Paint,
// which picks a filled rectangle, a frame or text from the type bits of the style; PaintText draws
// the text case. Nothing is remembered between messages: style, text and enabled state are read
// from the window at each paint, so a change of text or enabled state needs just an invalidation.
// Button messages that still arrive are handed to the parent in its own coordinates.
void PaintText(HWND w, HDC dc, DWORD style) {
    RECT r;
    GetClientRect(w, &r);
    paint::Fill(dc, r, paint::kWindow);
    char text[512];
    text[0] = 0;
    GetWindowText(w, text, sizeof text);
    const COLORREF colour = IsWindowEnabled(w) ? paint::kText : paint::kGrayText;
    // A path is shortened to the client width and drawn as one line ahead of the mnemonic
    // handling, so an '&' in a file name is not stripped.
    if (style & SS_PATHELLIPSIS) {
        const std::string shown = PathThatFits(dc, text, r.right);
        paint::Text(dc, StaticLineLeft(dc, r, shown, style), 0, shown, colour);
        return;
    }
    const bool prefix = !(style & SS_NOPREFIX);
    const int th = paint::TextHeight(dc);
    // Wrap what is shown (without '&'), then draw each line with its markers.
    const paint::MnemonicText plain = paint::StripMnemonic(text);
    const std::string_view shown = prefix ? std::string_view(plain.text) : std::string_view(text);
    const std::vector<std::string_view> lines = StaticTextLines(dc, r, shown, style);
    int y = 0;
    for (std::string_view line : lines) {
        // A line that starts above the bottom edge is still drawn, even if it is cut: with
        // 16-pixel lines and a height of 40, lines start at 0, 16 and 32.
        if (y >= r.bottom) break;
        paint::Text(dc, StaticLineLeft(dc, r, line, style), y, line, colour);
        y += th;
    }
    if (prefix && plain.underline >= 0) {
        // Underline the mnemonic in whichever line it fell.
        const char* target = plain.text + plain.underline;
        int ly = 0;
        for (std::string_view line : lines) {
            // The lines are views into plain.text, so comparing addresses finds the one holding
            // the marked character.
            if (target >= line.data() && target < line.data() + line.size()) {
                int x = StaticLineLeft(dc, r, line, style);
                x += paint::TextWidth(dc, line.substr(0, static_cast<std::size_t>(target - line.data())));
                // A bar one pixel high at the foot of the line: with th 16, the second line has ly
                // 16 and the bar covers y 31 to 32.
                paint::Fill(
                    dc, RECT{x, ly + th - 1, x + paint::TextWidth(dc, std::string_view(target, 1)), ly + th},
                    colour);
                break;
            }
            ly += th;
        }
    }
}

void Paint(HWND w, HDC dc) {
    const DWORD style = StyleOf(w);
    RECT r;
    GetClientRect(w, &r);
    switch (style & SS_TYPEMASK) {
        case SS_BLACKRECT:
            paint::Fill(dc, r, paint::kFrame);
            break;
        case SS_GRAYRECT:
            paint::Fill(dc, r, paint::kShadow);
            break;
        case SS_WHITERECT:
            paint::Fill(dc, r, paint::kHighlight);
            break;
        case SS_BLACKFRAME:
            paint::Frame(dc, r, paint::kFrame);
            break;
        case SS_GRAYFRAME:
            paint::Frame(dc, r, paint::kShadow);
            break;
        case SS_WHITEFRAME:
            paint::Frame(dc, r, paint::kHighlight);
            break;
        default:
            PaintText(w, dc, style);
            break;
    }
}

}  // namespace

LRESULT StaticProcedure(HWND w, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_DESTROY:
            return DefWindowProc(w, message, wParam, lParam);
        case WM_GETDLGCODE:
            return DLGC_STATIC;
        case WM_NCHITTEST:
            return HTTRANSPARENT;
        case WM_ERASEBKGND:
            // Reports the background as erased, because PaintText fills the whole client area
            // itself.
            return 1;
        case WM_PAINT: {
            ControlPaint p(w);
            Paint(w, p.dc());
            return 0;
        }
        case WM_SETTEXT: {
            // The new text must be stored before the repaint, which reads it back from the window.
            const LRESULT r = DefWindowProc(w, message, wParam, lParam);
            InvalidateRect(w, nullptr, TRUE);
            return r;
        }
        case WM_ENABLE:
            InvalidateRect(w, nullptr, TRUE);
            return 0;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONUP:
        case WM_LBUTTONDBLCLK:
        case WM_RBUTTONDOWN:
        case WM_RBUTTONUP: {
            // Reached only if hit testing did not pass the click through.
            POINT p{static_cast<std::int16_t>(LOWORD(lParam)), static_cast<std::int16_t>(HIWORD(lParam))};
            // Screen coordinates are the common ground between the two windows: a click at (5, 4)
            // in a static placed at (20, 30) reaches the parent as (25, 34).
            ClientToScreen(w, &p);
            HWND parent = GetParent(w);
            ScreenToClient(parent, &p);
            return SendMessage(parent, message, wParam,
                               MAKELPARAM(static_cast<WORD>(p.x), static_cast<WORD>(p.y)));
        }
        default:
            return DefWindowProc(w, message, wParam, lParam);
    }
}

}  // namespace user::detail
