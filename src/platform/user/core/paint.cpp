// Painting: each window keeps an update rectangle (the bounding box of what
// was invalidated) and whether its background must be erased first. Windows
// are asked to paint parents before children, since a parent paints over the
// area of its children. Device contexts are GDI's surface DCs over the
// top-level window's surface, with the origin at the window's client (or
// outer) corner and the clip cut to what is visible of it; giving one back
// marks that part of the surface for presenting.
#include <algorithm>

#include "platform/gdi/surface_dc.h"
#include "platform/user/core/layer_state.h"

namespace user::detail {

namespace {

std::unordered_map<WORD, WindowDC>& OutDCs() {
    return Layer().windowDCs;
}

HDC MakeDC(HWND w, POINT origin, RECT clip) {
    Window* top = Find(TopLevelOf(w));
    if (!top || !top->surface) return HDC{};
    HDC dc = gdi::CreateSurfaceDC(&*top->surface, origin, clip);
    if (dc) OutDCs()[dc.value] = WindowDC{w, TopLevelOf(w), clip};
    return dc;
}

void Invalidate(HWND w, RECT r, bool erase) {
    Window* win = Find(w);
    if (!win) return;
    RECT client;
    GetClientRect(w, &client);
    r = Intersect(r, client);
    if (IsEmpty(r)) return;
    win->update = Union(win->update, r);
    win->updateErase = win->updateErase || erase;
    // The parent paints over its children: they must paint again too.
    for (HWND c : win->children) {
        const Window* cw = Find(c);
        if (!cw) continue;
        const RECT part = Intersect(r, cw->rect);
        if (IsEmpty(part)) continue;
        Find(c)->frameDirty = true;
        const RECT inner = ClientInOuter(*cw);
        Invalidate(c, Offset(part, -cw->rect.left - inner.left, -cw->rect.top - inner.top), erase);
    }
}

HWND FirstToPaint(HWND w) {
    Window* win = Find(w);
    if (!win || !(win->style & WS_VISIBLE)) return HWND{};
    if (win->iconic) {
        // An icon is drawn by its frame painting, not by the program.
        if (!IsEmpty(win->update)) {
            win->update = RECT{};
            win->frameDirty = true;
        }
        return HWND{};
    }
    if (!IsEmpty(win->update)) return w;
    for (auto it = win->children.rbegin(); it != win->children.rend(); ++it)
        if (HWND c = FirstToPaint(*it)) return c;
    return HWND{};
}

void FramesOf(HWND w) {
    Window* win = Find(w);
    if (!win || !(win->style & WS_VISIBLE)) return;
    if (win->frameDirty) {
        win->frameDirty = false;
        SendMessage(w, WM_NCPAINT, 0, 0);
        if (!(win = Find(w))) return;
    }
    if (win->iconic) return;
    const std::vector<HWND> children = win->children;
    for (auto it = children.rbegin(); it != children.rend(); ++it) FramesOf(*it);
}

}  // namespace

void InvalidateTree(HWND w) {
    Window* win = Find(w);
    if (!win) return;
    win->frameDirty = true;
    Invalidate(w, RECT{-32768, -32768, 32767, 32767}, true);
    for (HWND c : win->children) InvalidateTree(c);
}

void ExposeBelow(HWND leaving, RECT screen) {
    const std::vector<HWND> order = ZOrder();
    auto it = std::find(order.begin(), order.end(), leaving);
    if (it == order.end()) return;
    for (++it; it != order.end(); ++it) {
        Window* below = Find(*it);
        if (!below || !(below->style & WS_VISIBLE)) continue;
        if (IsEmpty(Intersect(screen, below->nativeRect))) continue;
        below->frameDirty = true;
        const POINT client = ClientOnScreen(*it);
        Invalidate(*it, Offset(screen, -client.x, -client.y), true);
    }
}

HWND NextWindowToPaint() {
    const std::vector<HWND> order = ZOrder();
    for (auto it = order.rbegin(); it != order.rend(); ++it)
        if (HWND p = FirstToPaint(*it)) return p;
    return HWND{};
}

void PaintFramesNow() {
    const std::vector<HWND> order = ZOrder();
    for (auto it = order.rbegin(); it != order.rend(); ++it) FramesOf(*it);
}

void ReleaseWindowDCs(HWND w) {
    std::vector<HDC> left;
    for (const auto& [value, dc] : OutDCs())
        if (dc.window == w) left.push_back(HDC(value));
    for (HDC dc : left) {
        gdi::DeleteSurfaceDC(dc);
        OutDCs().erase(dc.value);
    }
}

HDC GetSurfaceDC(HWND top) {
    Window* w = Find(top);
    if (!w || !w->surface) return HDC{};
    return MakeDC(top, POINT{0, 0}, RECT{0, 0, w->surface->width(), w->surface->height()});
}

std::size_t LiveWindowDCCount() {
    return OutDCs().size();
}

}  // namespace user::detail

using namespace user::detail;

void InvalidateRect(HWND w, const RECT* rect, BOOL erase) {
    if (!w) {
        for (HWND t : std::vector<HWND>(ZOrder())) InvalidateTree(t);
        return;
    }
    if (!Find(w)) return;
    Invalidate(w, rect ? *rect : RECT{-32768, -32768, 32767, 32767}, erase != FALSE);
}

void ValidateRect(HWND w, const RECT* rect) {
    Window* win = Find(w);
    if (!win) return;
    if (!rect) {
        win->update = RECT{};
        win->updateErase = false;
        return;
    }
    // A bounding box can only shrink when the validated part covers a whole side.
    RECT& u = win->update;
    const RECT v = *rect;
    if (v.left <= u.left && v.right >= u.right) {
        if (v.top <= u.top && v.bottom > u.top) u.top = std::min(v.bottom, u.bottom);
        if (v.bottom >= u.bottom && v.top < u.bottom) u.bottom = std::max(v.top, u.top);
    }
    if (v.top <= u.top && v.bottom >= u.bottom) {
        if (v.left <= u.left && v.right > u.left) u.left = std::min(v.right, u.right);
        if (v.right >= u.right && v.left < u.right) u.right = std::max(v.left, u.left);
    }
    if (IsEmpty(u)) {
        u = RECT{};
        win->updateErase = false;
    }
}

BOOL GetUpdateRect(HWND w, RECT* rect, BOOL) {
    const Window* win = Find(w);
    if (!win) return FALSE;
    if (rect) *rect = win->update;
    return !IsEmpty(win->update);
}

HDC BeginPaint(HWND w, PAINTSTRUCT* ps) {
    Window* win = Find(w);
    if (!win || !ps) return HDC{};
    USER_ASSERT(!win->painting, "BeginPaint while the window's last BeginPaint has not ended");
    const RECT update = win->update;
    const bool erase = win->updateErase;
    win->update = RECT{};
    win->updateErase = false;
    win->painting = true;
    // The parent paints over its children's frames too (they were drawn
    // before it): they are drawn again before the children paint.
    for (HWND c : win->children)
        if (Window* cw = Find(c); cw && !IsEmpty(Intersect(update, cw->rect))) cw->frameDirty = true;
    Window* top = Find(TopLevelOf(w));
    const POINT origin = ScreenToSurface(*top, ClientOnScreen(w));
    const RECT clip = Intersect(VisibleClientOnSurface(w), Offset(update, origin.x, origin.y));
    HDC dc = MakeDC(w, origin, clip);
    ps->hdc = dc;
    ps->rcPaint = update;
    ps->fErase = TRUE;
    if (dc && erase) ps->fErase = SendMessage(w, WM_ERASEBKGND, dc.value, 0) ? FALSE : TRUE;
    return dc;
}

void EndPaint(HWND w, const PAINTSTRUCT* ps) {
    if (Window* win = Find(w)) {
        USER_ASSERT(win->painting, "EndPaint without BeginPaint");
        win->painting = false;
    }
    if (ps && ps->hdc) ReleaseDC(w, ps->hdc);
}

HDC GetDC(HWND w) {
    if (!Find(w)) return HDC{};
    Window* top = Find(TopLevelOf(w));
    return MakeDC(w, ScreenToSurface(*top, ClientOnScreen(w)), VisibleClientOnSurface(w));
}

HDC GetWindowDC(HWND w) {
    Window* win = Find(w);
    if (!win) return HDC{};
    RECT outer = OuterOnSurface(w);
    RECT clip = outer;
    if (!IsTopLevel(*win)) clip = Intersect(clip, VisibleClientOnSurface(win->parent));
    return MakeDC(w, POINT{outer.left, outer.top}, clip);
}

int ReleaseDC(HWND, HDC dc) {
    auto it = OutDCs().find(dc.value);
    if (it == OutDCs().end()) {
        USER_ASSERT(!dc, "ReleaseDC of a DC that GetDC, GetWindowDC or BeginPaint did not give");
        return 0;
    }
    const WindowDC out = it->second;
    OutDCs().erase(it);
    gdi::DeleteSurfaceDC(dc);
    if (Window* top = Find(out.top)) MarkDirty(*top, out.clip);
    return 1;
}

void UpdateWindow(HWND w) {
    Window* win = Find(w);
    if (!win || !IsShownOnScreen(w)) return;
    // Only this window and its children are painted now.
    for (;;) {
        FramesOf(w);
        const HWND p = FirstToPaint(w);
        if (!p) break;
        MSG m;
        m.hwnd = p;
        m.message = WM_PAINT;
        DispatchMessage(&m);
    }
    // What UpdateWindow painted is on the screen when it returns, as a
    // program that paints now and looks (or is looked at) next expects; a
    // window shown by its first paint is on the screen before other windows'
    // repaints go out.
    PresentDirty(w);
}
