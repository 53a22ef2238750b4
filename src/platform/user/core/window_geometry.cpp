// Where windows are: frame thickness and caption height by style, client
// areas, conversions between client, outer, surface and screen coordinates,
// and which window lies under a screen point.
#include <cstdint>

#include "platform/user/core/window_state.h"

namespace user::detail {

namespace {

// Works out positions from each window's rect, which is in screen coordinates for a top-level
// window and relative to the parent's client area for a child. FrameOf gives the frame and
// ClientInOuter takes it off, while OuterOnScreen and ClientOnScreen call each other up the parent
// chain to reach the screen. Hit testing goes the other way, from the z-order down through the
// children. Position queries on a handle that no longer resolves yield zeros.
bool LetsClicksThrough(HWND child, POINT screen) {
    const LRESULT hit = SendMessage(child, WM_NCHITTEST, 0,
                                    MAKELPARAM(static_cast<WORD>(screen.x), static_cast<WORD>(screen.y)));
    // HTTRANSPARENT is -1, and a procedure may give it as 0xFFFF; cut to sixteen signed bits, both
    // compare equal.
    return static_cast<std::int16_t>(hit) == HTTRANSPARENT;
}

// Searches inside the first visible child that holds the point, so earlier entries in children win
// over later ones. An icon, or a point outside the client area, ends the search at the window
// itself.
HWND ChildAt(HWND parent, POINT screen) {
    Window* p = Find(parent);
    if (!p || p->iconic) return parent;
    const POINT origin = ClientOnScreen(parent);
    const POINT local{screen.x - origin.x, screen.y - origin.y};
    RECT client;
    GetClientRect(parent, &client);
    if (!Contains(client, local)) return parent;
    for (HWND c : p->children) {
        const Window* cw = Find(c);
        if (!cw || !(cw->style & WS_VISIBLE) || !Contains(cw->rect, local)) continue;
        // A window found deeper than c was already asked about transparency in its own round, so
        // only c itself is asked here.
        HWND hit = ChildAt(c, screen);
        // Group boxes and static frames let clicks through to what lies
        // beneath them: a later sibling, or the parent itself.
        if (hit == c && LetsClicksThrough(c, screen)) continue;
        return hit;
    }
    return parent;
}

}  // namespace

bool HasDialogFrame(const Window& w) {
    return IsTopLevel(w) && ((w.style & DS_MODALFRAME) || (w.exStyle & WS_EX_DLGMODALFRAME));
}

// The first matching style sets the border. WS_CAPTION is WS_BORDER and WS_DLGFRAME together, so
// the masked comparison with WS_DLGFRAME picks windows with a dialog frame but no border bit; a
// plain captioned window falls through to WS_BORDER and gets 1.
FrameMetrics FrameOf(const Window& w) {
    FrameMetrics m;
    if (w.iconic) return m;
    const bool top = IsTopLevel(w);
    if (HasDialogFrame(w)) {
        m.border = GetSystemMetrics(SM_CXDLGFRAME);
    } else if (top && (w.style & WS_THICKFRAME)) {
        m.border = GetSystemMetrics(SM_CXFRAME);
    } else if ((w.style & WS_CAPTION) == WS_DLGFRAME) {
        m.border = GetSystemMetrics(SM_CXDLGFRAME);
    } else if (w.style & WS_BORDER) {
        m.border = GetSystemMetrics(SM_CXBORDER);
    }
    // Both bits must be set, as either alone is just a frame. The height comes to 20 - 1 = 19.
    if ((w.style & WS_CAPTION) == WS_CAPTION) m.caption = GetSystemMetrics(SM_CYCAPTION) - 1;
    return m;
}

// A 200 by 100 dialog with border 4 and caption 19 gives {4, 23, 196, 96}, a client area of 192 by
// 73. In a window too small for its frame the far edges are pulled back to the near ones, so the
// size is never negative.
RECT ClientInOuter(const Window& w) {
    const int width = w.rect.right - w.rect.left, height = w.rect.bottom - w.rect.top;
    const FrameMetrics m = FrameOf(w);
    RECT r{m.border, m.border + m.caption, width - m.border, height - m.border};
    if (r.right < r.left) r.right = r.left;
    if (r.bottom < r.top) r.bottom = r.top;
    return r;
}

HWND TopLevelOf(HWND w) {
    Window* win = Find(w);
    while (win && !IsTopLevel(*win)) {
        w = win->parent;
        win = Find(w);
    }
    return win ? w : HWND{};
}

POINT OuterOnScreen(HWND w) {
    Window* win = Find(w);
    if (!win) return POINT{};
    if (IsTopLevel(*win)) return POINT{win->rect.left, win->rect.top};
    const POINT p = ClientOnScreen(win->parent);
    return POINT{p.x + win->rect.left, p.y + win->rect.top};
}

POINT ClientOnScreen(HWND w) {
    Window* win = Find(w);
    if (!win) return POINT{};
    const POINT outer = OuterOnScreen(w);
    const RECT c = ClientInOuter(*win);
    return POINT{outer.x + c.left, outer.y + c.top};
}

// Uses nativeRect and not rect, because an icon's native window is the larger cell around it.
POINT ScreenToSurface(const Window& top, POINT p) {
    return POINT{p.x - top.nativeRect.left, p.y - top.nativeRect.top};
}

RECT OuterOnSurface(HWND w) {
    Window* win = Find(w);
    Window* top = Find(TopLevelOf(w));
    if (!win || !top) return RECT{};
    const POINT o = ScreenToSurface(*top, OuterOnScreen(w));
    return RECT{o.x, o.y, o.x + (win->rect.right - win->rect.left), o.y + (win->rect.bottom - win->rect.top)};
}

// Starts from the whole surface and cuts it by the client area of the window and of each ancestor
// up to the top-level one. Siblings lying over the window are not taken out.
RECT VisibleClientOnSurface(HWND w) {
    Window* top = Find(TopLevelOf(w));
    if (!top || !top->surface) return RECT{};
    RECT visible{0, 0, top->surface->width(), top->surface->height()};
    for (HWND h = w; Find(h);) {
        Window* win = Find(h);
        const POINT o = ScreenToSurface(*top, ClientOnScreen(h));
        RECT client;
        GetClientRect(h, &client);
        visible = Intersect(visible, RECT{o.x, o.y, o.x + client.right, o.y + client.bottom});
        if (IsTopLevel(*win)) break;
        h = win->parent;
    }
    return visible;
}

bool IsShownOnScreen(HWND w) {
    for (Window* win = Find(w); win; win = Find(win->parent)) {
        if (!(win->style & WS_VISIBLE)) return false;
        if (IsTopLevel(*win)) return true;
    }
    return false;
}

// The z-order runs from front to back, so the first match is the window the user sees there.
HWND WindowAtPoint(POINT screen) {
    for (HWND t : ZOrder()) {
        const Window* w = Find(t);
        if (w && (w->style & WS_VISIBLE) && Contains(w->nativeRect, screen)) return ChildAt(t, screen);
    }
    return HWND{};
}

}  // namespace user::detail

using namespace user::detail;

void GetClientRect(HWND w, RECT* rect) {
    if (!rect) return;
    Window* win = Find(w);
    if (!win) {
        *rect = RECT{};
        return;
    }
    const RECT c = ClientInOuter(*win);
    *rect = RECT{0, 0, c.right - c.left, c.bottom - c.top};
}

void GetWindowRect(HWND w, RECT* rect) {
    if (!rect) return;
    Window* win = Find(w);
    if (!win) {
        *rect = RECT{};
        return;
    }
    const POINT o = OuterOnScreen(w);
    *rect =
        RECT{o.x, o.y, o.x + (win->rect.right - win->rect.left), o.y + (win->rect.bottom - win->rect.top)};
}

void ClientToScreen(HWND w, POINT* p) {
    if (!p || !Find(w)) return;
    const POINT o = ClientOnScreen(w);
    p->x += o.x;
    p->y += o.y;
}

void ScreenToClient(HWND w, POINT* p) {
    if (!p || !Find(w)) return;
    const POINT o = ClientOnScreen(w);
    p->x -= o.x;
    p->y -= o.y;
}

HWND WindowFromPoint(POINT screen) {
    return WindowAtPoint(screen);
}
