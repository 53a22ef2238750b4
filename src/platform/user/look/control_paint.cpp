// Drawing helpers in the Windows 3.1 look, over the GDI layer.
#include "platform/user/look/control_paint.h"

#include <algorithm>
#include <cctype>

#include "platform/gdi/gdi.h"
#include "platform/kernel/rect.h"

namespace user::paint {

// Draws the controls' shared look from a few GDI calls. Fill is the base: lines are one-pixel
// fills, and bevels, button frames and arrows are built from those lines. Rectangles exclude their
// right and bottom edges, and empty ones draw nothing in Fill and Frame. Brushes are deleted after
// use, and text colour and background mode are put back, so callers find their device context as
// it was. Mnemonic text is split by StripMnemonic before it is measured or drawn.
void Fill(HDC dc, RECT r, COLORREF colour) {
    if (kernel::IsEmpty(r)) return;
    HBRUSH brush = CreateSolidBrush(colour);
    FillRect(dc, &r, brush);
    DeleteObject(brush);
}

void Frame(HDC dc, RECT r, COLORREF colour) {
    if (kernel::IsEmpty(r)) return;
    HBRUSH brush = CreateSolidBrush(colour);
    FrameRect(dc, &r, brush);
    DeleteObject(brush);
}

namespace {
// x1 is exclusive, so a line from 3 to 5 covers pixels 3 and 4.
void HLine(HDC dc, int x0, int x1, int y, COLORREF c) {
    Fill(dc, RECT{x0, y, x1, y + 1}, c);
}
void VLine(HDC dc, int x, int y0, int y1, COLORREF c) {
    Fill(dc, RECT{x, y0, x + 1, y1}, c);
}
}  // namespace

void Bevel(HDC dc, RECT r, bool pressed) {
    Fill(dc, r, kFace);
    if (pressed) {
        HLine(dc, r.left, r.right, r.top, kShadow);
        VLine(dc, r.left, r.top, r.bottom, kShadow);
        return;
    }
    // One light line at the top and left, two dark ones at the bottom and right.
    HLine(dc, r.left, r.right - 1, r.top, kHighlight);
    VLine(dc, r.left, r.top, r.bottom - 1, kHighlight);
    // Each dark line starts one pixel further in than the one outside it, so light and dark meet
    // in a slanted corner.
    HLine(dc, r.left + 1, r.right, r.bottom - 1, kShadow);
    HLine(dc, r.left + 2, r.right, r.bottom - 2, kShadow);
    VLine(dc, r.right - 1, r.top + 1, r.bottom, kShadow);
    VLine(dc, r.right - 2, r.top + 2, r.bottom, kShadow);
}

void PushButtonFrame(HDC dc, RECT r, bool pressed, bool isDefault) {
    const int t = isDefault ? 2 : 1;
    for (int i = 0; i < t; ++i) {
        // The lines stop one pixel short at both ends, which leaves the four corner pixels
        // unpainted and makes the cut corners.
        HLine(dc, r.left + 1, r.right - 1, r.top + i, kFrame);
        HLine(dc, r.left + 1, r.right - 1, r.bottom - 1 - i, kFrame);
        VLine(dc, r.left + i, r.top + 1, r.bottom - 1, kFrame);
        VLine(dc, r.right - 1 - i, r.top + 1, r.bottom - 1, kFrame);
    }
    Bevel(dc, kernel::Inset(r, t), pressed);
}

void RadioCircle(HDC dc, int x, int y, bool checked, bool disabled) {
    // '#' the outline, ' ' the white inside, 'o' the dot of a checked button.
    static const char* const kRows[12] = {
        "....####....", "..##    ##..", ".#        #.", ".#        #.", "#    oo    #", "#   oooo   #",
        "#   oooo   #", "#    oo    #", ".#        #.", ".#        #.", "..##    ##..", "....####....",
    };
    const COLORREF line = disabled ? kGrayText : kFrame;
    for (int j = 0; j < 12; ++j) {
        for (int i = 0; i < 12; ++i) {
            const char c = kRows[j][i];
            // An 'o' in an unchecked button falls through to the white branch, which wipes out an
            // earlier dot; '.' pixels keep the background.
            if (c == '#' || (c == 'o' && checked))
                SetPixel(dc, x + i, y + j, line);
            else if (c != '.')
                SetPixel(dc, x + i, y + j, kWindow);
        }
    }
}

void Arrow(HDC dc, RECT r, bool up, COLORREF colour) {
    const int h = 4;
    const int cx = (r.left + r.right) / 2;
    const int top = (r.top + r.bottom - h) / 2;
    for (int i = 0; i < h; ++i) {
        // Rows going down are 1, 3, 5 and 7 pixels wide for an up arrow, and the reverse for a
        // down arrow.
        const int half = up ? i : h - 1 - i;
        HLine(dc, cx - half, cx + half + 1, top + i, colour);
    }
}

void FocusFrame(HDC dc, RECT r) {
    DrawFocusRect(dc, &r);
}

// "&Index" gives "Index" with underline 0, and "R&&D" gives "R&D" with -1. Only the first marked
// character is underlined, while a lone '&' at the very end is kept as text. Anything past 255
// characters is cut, which leaves room for the terminating zero.
MnemonicText StripMnemonic(std::string_view text) {
    MnemonicText out{};
    out.underline = -1;
    std::size_t n = 0;
    for (std::size_t i = 0; i < text.size() && n + 1 < sizeof out.text; ++i) {
        if (text[i] == '&' && i + 1 < text.size()) {
            ++i;
            if (text[i] != '&' && out.underline < 0) out.underline = static_cast<int>(n);
        }
        out.text[n++] = text[i];
    }
    out.text[n] = 0;
    return out;
}

char MnemonicOf(std::string_view text) {
    const MnemonicText m = StripMnemonic(text);
    if (m.underline < 0) return 0;
    // tolower is undefined for negative values other than EOF, so characters above 127 go through
    // unsigned char first.
    return static_cast<char>(std::tolower(static_cast<unsigned char>(m.text[m.underline])));
}

int TextWidth(HDC dc, std::string_view text) {
    if (text.empty()) return 0;
    // GetTextExtent packs the width into the low word and the height into the high word.
    return LOWORD(GetTextExtent(dc, text.data(), static_cast<int>(text.size())));
}

int TextHeight(HDC dc) {
    TEXTMETRIC tm{};
    GetTextMetrics(dc, &tm);
    return tm.tmHeight;
}

void Text(HDC dc, int x, int y, std::string_view text, COLORREF colour) {
    if (text.empty()) return;
    const int oldMode = SetBkMode(dc, TRANSPARENT);
    const COLORREF oldColour = SetTextColor(dc, colour);
    TextOut(dc, x, y, text.data(), static_cast<int>(text.size()));
    SetTextColor(dc, oldColour);
    SetBkMode(dc, oldMode);
}

int TextWithMnemonic(HDC dc, int x, int y, std::string_view text, COLORREF colour, bool showPrefix) {
    if (!showPrefix) {
        Text(dc, x, y, text, colour);
        return TextWidth(dc, text);
    }
    const MnemonicText m = StripMnemonic(text);
    const std::string_view shown(m.text);
    Text(dc, x, y, shown, colour);
    if (m.underline >= 0) {
        // The underline starts after the width of the text before it: for "E&xit" that is the
        // width of "E". It lies on the last pixel row of the font's height.
        const int ux = x + TextWidth(dc, shown.substr(0, static_cast<std::size_t>(m.underline)));
        const int uw = TextWidth(dc, shown.substr(static_cast<std::size_t>(m.underline), 1));
        HLine(dc, ux, ux + uw, y + TextHeight(dc) - 1, colour);
    }
    return TextWidth(dc, shown);
}

}  // namespace user::paint
