// What a window does with the messages its procedure passes on: closing
// destroys it, the background is erased with the class brush (a brush, or a
// system colour given as COLOR_* + 1), the frame is painted, clicks on the
// frame and the icon open the system menu or move the window, and the system
// commands restore, minimize, move and close.
#include <algorithm>
#include <cstring>

#include "platform/gdi/gdi.h"
#include "platform/user/core/upper_rooms.h"
#include "platform/user/core/window_state.h"

namespace user::detail {

namespace {

constexpr WORD kSystemColourBrushes = COLOR_BTNHIGHLIGHT + 1;

void EraseBackground(HWND h, HDC dc) {
    const Window* w = Find(h);
    if (!w || !w->cls || !dc) return;
    const HBRUSH b = w->cls->wc.hbrBackground;
    RECT r;
    GetClientRect(h, &r);
    if (b.value >= 1 && b.value <= kSystemColourBrushes) {
        HBRUSH solid = CreateSolidBrush(GetSysColor(b.value - 1));
        FillRect(dc, &r, solid);
        DeleteObject(solid);
    } else if (b) {
        FillRect(dc, &r, b);
    }
}

void TrackSystemMenu(HWND h, POINT screen, bool byKeyboard) {
    if (Rooms().trackSystemMenu) Rooms().trackSystemMenu(h, screen, byKeyboard);
}

POINT PointOf(LPARAM lParam) {
    return POINT{static_cast<std::int16_t>(LOWORD(static_cast<DWORD>(lParam))),
                 static_cast<std::int16_t>(HIWORD(static_cast<DWORD>(lParam)))};
}

void Maximize(HWND h) {
    if (IsIconic(h)) ShowWindow(h, SW_RESTORE);
    if (IsIconic(h)) return;
    MoveWindow(h, 0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), TRUE);
}

LRESULT SystemCommand(HWND h, WPARAM command, LPARAM lParam) {
    switch (command & 0xFFF0) {
        case SC_CLOSE:
            SendMessage(h, WM_CLOSE, 0, 0);
            return 0;
        case SC_MINIMIZE:
            ShowWindow(h, SW_MINIMIZE);
            return 0;
        case SC_MAXIMIZE:
            Maximize(h);
            return 0;
        case SC_RESTORE:
            ShowWindow(h, SW_RESTORE);
            return 0;
        case SC_MOVE: {
            RECT r;
            GetWindowRect(h, &r);
            BeginMove(h, POINT{r.left, r.top}, true);
            return 0;
        }
        case SC_SIZE:
            // By the keys: the arrows move the bottom right corner.
            if (GetWindowLong(h, GWL_STYLE) & WS_THICKFRAME) {
                RECT r;
                GetWindowRect(h, &r);
                BeginSize(h, POINT{r.right, r.bottom}, HTBOTTOMRIGHT, true);
            }
            return 0;
        case SC_KEYMENU: {
            RECT r;
            GetWindowRect(h, &r);
            TrackSystemMenu(h, POINT{r.left, IsIconic(h) ? r.top : r.top + GetSystemMetrics(SM_CYCAPTION)},
                            true);
            return 0;
        }
        case SC_MOUSEMENU:
            TrackSystemMenu(h, PointOf(lParam), false);
            return 0;
        default:
            return 0;
    }
}

}  // namespace

}  // namespace user::detail

using namespace user::detail;

LRESULT DefWindowProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam) {
    Window* w = Find(h);
    if (!w) return 0;
    switch (message) {
        case WM_NCCREATE:
            return TRUE;
        case WM_NCPAINT:
            PaintNonClient(h);
            return 0;
        case WM_NCACTIVATE:
            w->frameDirty = true;
            return TRUE;
        case WM_NCHITTEST:
            return HitTest(h, PointOf(lParam));
        case WM_ERASEBKGND:
            EraseBackground(h, HDC(static_cast<WORD>(wParam)));
            return w->cls && w->cls->wc.hbrBackground ? 1 : 0;
        case WM_PAINT: {
            PAINTSTRUCT ps;
            BeginPaint(h, &ps);
            EndPaint(h, &ps);
            return 0;
        }
        case WM_CLOSE:
            DestroyWindow(h);
            return 0;
        case WM_QUERYOPEN:
            return TRUE;
        case WM_SETTEXT: {
            const char* text = LParamToPointer<const char>(lParam);
            w->text = text ? text : "";
            w->frameDirty = true;
            SyncNative(*w);
            return TRUE;
        }
        case WM_GETTEXT: {
            char* out = LParamToPointer<char>(lParam);
            if (!out || wParam == 0) return 0;
            const std::size_t n = std::min<std::size_t>(w->text.size(), wParam - 1u);
            std::memcpy(out, w->text.data(), n);
            out[n] = 0;
            return static_cast<LRESULT>(n);
        }
        case WM_GETTEXTLENGTH:
            return static_cast<LRESULT>(w->text.size());
        case WM_ACTIVATE:
            if (wParam != WA_INACTIVE && !w->iconic && !IsChild(h, GetFocus())) SetFocus(h);
            return 0;
        case WM_MOUSEWHEEL:
            // A child that does not scroll hands the turn to its parent.
            return w->parent ? SendMessage(w->parent, message, wParam, lParam) : 0;
        case WM_MOUSEACTIVATE:
            return 1;
        case WM_NCLBUTTONDOWN: {
            const POINT p = PointOf(lParam);
            if (w->iconic) {
                BeginMove(h, p, false);  // a click without moving opens the menu
            } else if (wParam == HTSYSMENU) {
                SendMessage(h, WM_SYSCOMMAND, SC_MOUSEMENU, lParam);
            } else if (wParam == HTCAPTION) {
                BeginMove(h, p, false);
            } else if (wParam == HTMINBUTTON) {
                SendMessage(h, WM_SYSCOMMAND, SC_MINIMIZE, lParam);
            } else if (wParam == HTMAXBUTTON) {
                SendMessage(h, WM_SYSCOMMAND, SC_MAXIMIZE, lParam);
            } else if (wParam >= HTLEFT && wParam <= HTBOTTOMRIGHT) {
                BeginSize(h, p, wParam, false);
            }
            return 0;
        }
        case WM_NCLBUTTONDBLCLK:
            if (w->iconic) {
                SendMessage(h, WM_SYSCOMMAND, SC_RESTORE, lParam);
            } else if (wParam == HTSYSMENU) {
                SendMessage(h, WM_SYSCOMMAND, SC_CLOSE, lParam);
            }
            return 0;
        case WM_SYSKEYDOWN: {
            // The system keys act on the top-level window, whichever of its
            // windows has the focus: a control has no menu to open and is
            // never closed by Alt+F4.
            const bool alt = (static_cast<DWORD>(lParam) >> 29) & 1;
            const HWND top = TopLevelOf(h);
            if (alt && (wParam == VK_SPACE || wParam == VK_OEM_MINUS || wParam == VK_SUBTRACT))
                SendMessage(top, WM_SYSCOMMAND, SC_KEYMENU, ' ');
            else if (alt && wParam == VK_F4)
                SendMessage(top, WM_SYSCOMMAND, SC_CLOSE, 0);
            return 0;
        }
        case WM_SYSCOMMAND:
            return SystemCommand(h, wParam, lParam);
        default:
            return 0;
    }
}
