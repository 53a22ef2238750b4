// The non-client area: borders (thin, thick and modal frames), the caption
// with its system-menu box and minimize/maximize buttons, and for a minimized
// window its icon with the title under it; and the hit-testing that tells
// client from frame.
//
// Caption bar: 18 pixels under the top border, then a black line. Active:
// navy with white text; inactive: white with black text.
#include <algorithm>
#include <string_view>
#include <vector>

#include "platform/user/core/window_state.h"
#include "platform/user/look/control_paint.h"

namespace user::detail {

HDC GetSurfaceDC(HWND top);

namespace {

struct CaptionParts {
    RECT bar{};
    RECT systemBox{};
    RECT minimize{};
    RECT maximize{};
    RECT text{};
};

// In the window's outer coordinates.
CaptionParts CaptionOf(const Window& w) {
    CaptionParts c;
    const FrameMetrics m = FrameOf(w);
    if (!m.caption) return c;
    const int width = w.rect.right - w.rect.left;
    const int size = m.caption - 1;
    c.bar = RECT{m.border, m.border, width - m.border, m.border + size};
    c.text = c.bar;
    if (w.style & WS_SYSMENU) {
        c.systemBox = RECT{c.bar.left, c.bar.top, c.bar.left + size + 1, c.bar.bottom};
        c.text.left = c.systemBox.right;
    }
    if (IsTopLevel(w)) {
        if (w.style & WS_MAXIMIZEBOX) {
            c.maximize = RECT{c.text.right - size - 1, c.bar.top, c.text.right, c.bar.bottom};
            c.text.right = c.maximize.left;
        }
        if (w.style & WS_MINIMIZEBOX) {
            c.minimize = RECT{c.text.right - size - 1, c.bar.top, c.text.right, c.bar.bottom};
            c.text.right = c.minimize.left;
        }
    }
    return c;
}

bool IsActiveLook(HWND h) {
    return TopLevelOf(h) == ActiveWindow();
}

void PaintFrame(HDC dc, const Window& w, bool active) {
    const int width = w.rect.right - w.rect.left, height = w.rect.bottom - w.rect.top;
    const FrameMetrics m = FrameOf(w);
    const RECT outer{0, 0, width, height};
    if (m.border <= 0) return;
    paint::Frame(dc, outer, paint::kFrame);
    if (m.border == 1) return;
    const bool modal = HasDialogFrame(w);
    const COLORREF ring =
        modal || (w.style & WS_CAPTION) == WS_DLGFRAME
            ? (active ? GetSysColor(COLOR_ACTIVECAPTION) : GetSysColor(COLOR_INACTIVECAPTION))
            : (active ? GetSysColor(COLOR_ACTIVEBORDER) : GetSysColor(COLOR_INACTIVEBORDER));
    for (int i = 1; i < m.border - 1; ++i) paint::Frame(dc, RECT{i, i, width - i, height - i}, ring);
    paint::Frame(dc, RECT{m.border - 1, m.border - 1, width - m.border + 1, height - m.border + 1},
                 paint::kFrame);
}

void PaintSystemBox(HDC dc, RECT r) {
    paint::Fill(dc, r, paint::kFace);
    paint::Fill(dc, RECT{r.right - 1, r.top, r.right, r.bottom}, paint::kFrame);
    // The bar of the space key that opens the menu, with its shadow.
    const int cx = (r.left + r.right - 1) / 2, cy = (r.top + r.bottom) / 2;
    paint::Fill(dc, RECT{cx - 6, cy - 1, cx + 6, cy + 2}, paint::kShadow);
    paint::Fill(dc, RECT{cx - 7, cy - 2, cx + 5, cy + 1}, paint::kHighlight);
    paint::Frame(dc, RECT{cx - 7, cy - 2, cx + 5, cy + 1}, paint::kFrame);
}

void PaintCaption(HDC dc, const Window& w, bool active) {
    const CaptionParts c = CaptionOf(w);
    if (IsEmpty(c.bar)) return;
    paint::Fill(dc, c.bar, active ? GetSysColor(COLOR_ACTIVECAPTION) : GetSysColor(COLOR_INACTIVECAPTION));
    paint::Fill(dc, RECT{c.bar.left, c.bar.bottom, c.bar.right, c.bar.bottom + 1}, paint::kFrame);
    if (!IsEmpty(c.systemBox)) PaintSystemBox(dc, c.systemBox);
    const std::string_view title(w.text);
    const int tw = paint::TextWidth(dc, title);
    const int th = paint::TextHeight(dc);
    const int x = c.text.left + std::max(0, (c.text.right - c.text.left - tw) / 2);
    const int y = c.bar.top + (c.bar.bottom - c.bar.top - th) / 2;
    const COLORREF ink = active ? GetSysColor(COLOR_CAPTIONTEXT) : GetSysColor(COLOR_INACTIVECAPTIONTEXT);
    if (tw > 0) paint::Text(dc, x, y, title, ink);
    // The buttons come last, so a long title does not run over them.
    for (RECT b : {c.minimize, c.maximize}) {
        if (IsEmpty(b)) continue;
        paint::Fill(dc, RECT{b.left, b.top, b.left + 1, b.bottom}, paint::kFrame);
        const RECT face{b.left + 1, b.top, b.right, b.bottom};
        paint::Bevel(dc, face, false);
        paint::Arrow(dc, face, b.left == c.maximize.left && !IsEmpty(c.maximize), paint::kFrame);
    }
}

// The icon stands on the wallpaper: only its picture and its label show. The
// label keeps a band of the desktop colour under it (the highlight while the
// icon is active), so it reads on any wallpaper.
void PaintIcon(HWND h, Window& w, bool active) {
    HDC dc = GetSurfaceDC(h);
    if (!dc) return;
    const int width = w.nativeRect.right - w.nativeRect.left, height = w.nativeRect.bottom - w.nativeRect.top;
    paint::Fill(dc, RECT{0, 0, width, height}, GetSysColor(COLOR_BACKGROUND));
    const int ix = w.rect.left - w.nativeRect.left, iy = w.rect.top - w.nativeRect.top;
    const HICON icon = ClassIconOrDefault(w);
    DrawIconAt(dc, ix, iy, icon);
    const std::string_view title(w.text);
    const int tw = std::min(paint::TextWidth(dc, title), width - 4);
    const int th = paint::TextHeight(dc);
    const int tx = (width - tw) / 2;
    const int ty = iy + GetSystemMetrics(SM_CYICON) + 2;
    const RECT band{tx - 2, ty, tx + tw + 2, ty + th + 2};
    if (active) paint::Fill(dc, band, GetSysColor(COLOR_HIGHLIGHT));
    if (tw > 0) paint::Text(dc, tx, ty + 1, title, GetSysColor(COLOR_HIGHLIGHTTEXT));
    ReleaseDC(h, dc);

    std::vector<display::Rect> shape;
    AddIconShape(icon, ix, iy, shape);
    if (tw > 0) shape.push_back(display::Rect{band});
    if (shape.empty()) shape.push_back(display::Rect{RECT{0, 0, 1, 1}});
    if (display::Display* screen = NativeScreen(w)) screen->setShape(w.native, shape);
}

}  // namespace

void PaintNonClient(HWND h) {
    Window* w = Find(h);
    if (!w) return;
    const bool active = IsActiveLook(h);
    if (w->iconic) {
        PaintIcon(h, *w, active);
        return;
    }
    const FrameMetrics m = FrameOf(*w);
    if (!m.border && !m.caption) return;
    HDC dc = GetWindowDC(h);
    if (!dc) return;
    PaintFrame(dc, *w, active);
    PaintCaption(dc, *w, active);
    ReleaseDC(h, dc);
}

// Which edge or corner of a sizing frame the point (outer coordinates) is
// on: a corner within a caption's height of it, as the frame marks them.
int SizingPart(const Window& w, POINT p) {
    const int width = w.rect.right - w.rect.left, height = w.rect.bottom - w.rect.top;
    const int border = FrameOf(w).border, corner = GetSystemMetrics(SM_CYCAPTION) + border;
    const bool left = p.x < border, right = p.x >= width - border;
    const bool top = p.y < border, bottom = p.y >= height - border;
    const bool nearLeft = p.x < corner, nearRight = p.x >= width - corner;
    const bool nearTop = p.y < corner, nearBottom = p.y >= height - corner;
    if ((top && nearLeft) || (left && nearTop)) return HTTOPLEFT;
    if ((top && nearRight) || (right && nearTop)) return HTTOPRIGHT;
    if ((bottom && nearLeft) || (left && nearBottom)) return HTBOTTOMLEFT;
    if ((bottom && nearRight) || (right && nearBottom)) return HTBOTTOMRIGHT;
    if (left) return HTLEFT;
    if (right) return HTRIGHT;
    if (top) return HTTOP;
    if (bottom) return HTBOTTOM;
    return HTBORDER;
}

int HitTest(HWND h, POINT screen) {
    Window* w = Find(h);
    if (!w) return HTNOWHERE;
    if (w->iconic) return HTCAPTION;
    RECT outer;
    GetWindowRect(h, &outer);
    const POINT p{screen.x - outer.left, screen.y - outer.top};
    if (!Contains(RECT{0, 0, outer.right - outer.left, outer.bottom - outer.top}, p)) return HTNOWHERE;
    if (Contains(ClientInOuter(*w), p)) return HTCLIENT;
    const CaptionParts c = CaptionOf(*w);
    if (Contains(c.systemBox, p)) return HTSYSMENU;
    if (Contains(c.minimize, p)) return HTMINBUTTON;
    if (Contains(c.maximize, p)) return HTMAXBUTTON;
    if (Contains(c.bar, p)) return HTCAPTION;
    if (IsTopLevel(*w) && (w->style & WS_THICKFRAME) && !HasDialogFrame(*w)) return SizingPart(*w, p);
    return HTBORDER;
}

}  // namespace user::detail
