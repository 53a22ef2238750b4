// Making and destroying windows. CreateWindow sends WM_NCCREATE and WM_CREATE
// (either may refuse), then WM_SIZE and WM_MOVE; DestroyWindow takes down the
// owned windows first, sends WM_DESTROY to the window and then to its children
// (parents before children), and WM_NCDESTROY children first, so a parent's
// WM_DESTROY still sees its children alive.
#include <algorithm>

#include "platform/user/core/layer_state.h"
#include "platform/user/core/upper_rooms.h"

namespace user::detail {

// Holds the path of a window from creation to removal, with the records in the layer's handle
// table and Find turning a handle into a record, or null once it is gone. CreateWindowEx fills in
// a record, links it to its parent or the z-order, and only then lets the procedure see it.
// DestroyWindow makes two passes, SendDestroy to announce and Free to release. Procedures may
// destroy windows while handling a message, so both passes look the handle up again after sending.
kernel::HandleTable<HWND, Window>& Windows() {
    return Layer().windows;
}

Window* Find(HWND w) {
    return Windows().get(w);
}

bool IsTopLevel(const Window& w) {
    return !(w.style & WS_CHILD);
}

std::vector<HWND>& ZOrder() {
    return Layer().zOrder;
}

LRESULT CallProcedure(HWND w, UINT message, WPARAM wParam, LPARAM lParam) {
    Window* win = Find(w);
    if (!win || !win->procedure) return 0;
    return win->procedure(w, message, wParam, lParam);
}

namespace {

// Also accepts -32768, which is 0x8000 read as a signed sixteen-bit number.
bool IsDefault(int v) {
    return v == CW_USEDEFAULT || v == -32768;
}

// Unlinks a window from its parent's children or from the z-order.
void Unlink(HWND w, Window& win) {
    if (Window* p = Find(win.parent)) {
        std::erase(p->children, w);
    } else {
        std::erase(ZOrder(), w);
    }
}

void SendDestroy(HWND w) {
    Window* win = Find(w);
    if (!win) return;
    SendMessage(w, WM_DESTROY, 0, 0);
    win = Find(w);
    if (!win) return;
    // Walks a copy, since a child's procedure may change the list; children that vanish meanwhile
    // are skipped by Find.
    const std::vector<HWND> children = win->children;
    for (HWND c : children) {
        if (Window* cw = Find(c)) {
            // Marked before its message goes out, so a DestroyWindow call on the child from a
            // handler returns at once and starts no second teardown.
            cw->destroying = true;
            SendDestroy(c);
        }
    }
}

// Frees the children first, over a copy because each one unlinks itself from this list. The handle
// still resolves during WM_NCDESTROY; input state, timers, messages, DCs, menus and the native
// window then go while the record exists, and the table entry goes last.
void Free(HWND w) {
    Window* win = Find(w);
    if (!win) return;
    const std::vector<HWND> children = win->children;
    for (HWND c : children) Free(c);
    win = Find(w);
    if (!win) return;
    SendMessage(w, WM_NCDESTROY, 0, 0);
    win = Find(w);
    if (!win) return;
    ForgetWindowInput(w);
    KillTimersOf(w);
    RemoveMessagesFor(w);
    ReleaseWindowDCs(w);
    if (Rooms().destroyWindowMenus) Rooms().destroyWindowMenus(*win);
    if (display::Display* screen = NativeScreen(*win)) screen->destroy(win->native);
    Unlink(w, *win);
    Windows().remove(w);
}

}  // namespace

}  // namespace user::detail

using namespace user::detail;

HWND CreateWindowEx(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width,
                    int height, HWND parent, HMENU menu, HINSTANCE instance, void* param) {
    display::Display* screen = Screen();
    USER_ASSERT(screen, "a window made before a display was connected (SetDisplay)");
    WindowClass* cls = FindClass(className);
    if (!cls || !screen) return HWND{};
    const bool child = (style & WS_CHILD) != 0;
    if (child && !Find(parent)) return HWND{};
    if (!child && parent && !Find(parent)) return HWND{};

    Window w;
    w.cls = cls;
    w.className = cls->name;
    w.procedure = cls->wc.lpfnWndProc;
    // Visibility is held back so the creation messages meet a hidden window; ShowWindow turns it
    // on at the end.
    w.style = style & ~WS_VISIBLE;
    w.exStyle = exStyle;
    w.text = windowName ? windowName : "";
    w.instance = instance;
    // RegisterClass keeps cbWndExtra between 0 and 1024, so the cast can't wrap a negative size.
    w.extra.assign(static_cast<std::size_t>(cls->wc.cbWndExtra), 0);
    if (child) {
        w.parent = parent;
        // For a child the menu argument carries its id, not a menu.
        w.id = menu.value;
    } else {
        // An owner is a top-level window: given a button as parent, the new window is owned by the
        // dialog holding it.
        w.owner = parent ? TopLevelOf(parent) : HWND{};
    }

    const display::Size screenSize = screen->screenSize();
    if (!child && IsDefault(x)) {
        // Successive default positions step 0, 22, 44 up to 154 and then start at 0 again. A
        // default x replaces y too.
        x = 22 * (Layer().cascade++ % 8);
        y = x;
    } else if (IsDefault(x)) {
        x = y = 0;
    }
    if (IsDefault(width)) {
        // A default width also replaces the height: on a 640 by 480 screen a top-level window
        // becomes 480 by 360, a child 0 by 0.
        width = child ? 0 : screenSize.width * 3 / 4;
        height = child ? 0 : screenSize.height * 3 / 4;
    }
    w.rect = RECT{x, y, x + std::max(width, 0), y + std::max(height, 0)};
    w.restoreRect = w.rect;

    HWND h = Windows().add(std::move(w));
    if (!h) return HWND{};
    Window* win = Find(h);
    if (child) {
        // Added last, so in hit testing older siblings come before it.
        Find(parent)->children.push_back(h);
    } else {
        ZOrder().insert(ZOrder().begin(), h);
        if (menu)
            win->menu = menu;
        else if (Rooms().loadClassMenu)
            win->menu = Rooms().loadClassMenu(*cls, instance);
        win->nativeRect = win->rect;
        // The surface covers the outer rectangle, frame and caption included, not just the client
        // area.
        win->surface.emplace(kernel::Width(win->rect), kernel::Height(win->rect));
        win->native = screen->create(display::Rect{win->rect}, RoleOf(*win), win->text);
        if (const Window* owner = Find(win->owner); owner && owner->native)
            screen->setOwner(win->native, owner->native);
        OfferProgramIcon(*win);
    }

    // This record lives only until the function returns, so a procedure must copy what it wants to
    // keep from it.
    CREATESTRUCT cs;
    cs.lpCreateParams = param;
    cs.hInstance = instance;
    cs.hMenu = menu;
    cs.hwndParent = parent;
    cs.x = win->rect.left;
    cs.y = win->rect.top;
    cs.cx = win->rect.right - win->rect.left;
    cs.cy = win->rect.bottom - win->rect.top;
    cs.style = style;
    cs.lpszName = windowName;
    cs.lpszClass = className;
    cs.dwExStyle = exStyle;
    const LPARAM token = PointerToLParam(&cs);
    // Zero from WM_NCCREATE refuses, and WM_CREATE is then not sent; -1 from WM_CREATE refuses as
    // well. A refused window goes through DestroyWindow, so it still gets its destroy messages.
    if (!SendMessage(h, WM_NCCREATE, 0, token) || SendMessage(h, WM_CREATE, 0, token) == -1) {
        if (Find(h)) DestroyWindow(h);
        return HWND{};
    }
    // A procedure may accept the creation and yet have destroyed the window.
    win = Find(h);
    if (!win) return HWND{};
    win->created = true;
    RECT client;
    GetClientRect(h, &client);
    SendMessage(h, WM_SIZE, SIZE_RESTORED,
                MAKELPARAM(static_cast<WORD>(client.right), static_cast<WORD>(client.bottom)));
    POINT origin{0, 0};
    if (child) {
        origin = POINT{win->rect.left + ClientInOuter(*win).left, win->rect.top + ClientInOuter(*win).top};
    } else {
        origin = ClientOnScreen(h);
    }
    SendMessage(h, WM_MOVE, 0, MAKELPARAM(static_cast<WORD>(origin.x), static_cast<WORD>(origin.y)));
    if (!Find(h)) return HWND{};
    if (style & WS_VISIBLE) ShowWindow(h, child ? SW_SHOWNA : SW_SHOW);
    if (!Find(h)) return HWND{};
    return h;
}

HWND CreateWindow(LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width, int height,
                  HWND parent, HMENU menu, HINSTANCE instance, void* param) {
    return CreateWindowEx(0, className, windowName, style, x, y, width, height, parent, menu, instance,
                          param);
}

BOOL DestroyWindow(HWND w) {
    Window* win = Find(w);
    if (!win) return FALSE;
    if (win->destroying) return TRUE;
    // Set before any message goes out, so a nested call for the same window stops at the check
    // above.
    win->destroying = true;
    // A modal window destroyed before it was answered (another program
    // destroyed it) ends its run now, as an answer does: its owner takes the
    // next click, not only once the run has seen one more message.
    user::EndModalLoop(w);
    if (win->style & WS_VISIBLE) ShowWindow(w, SW_HIDE);

    // Owned windows go first, each completely.
    std::vector<HWND> owned;
    // Handles are gathered first because destroying a window removes entries from the table being
    // walked.
    Windows().forEach([&](HWND h, Window& o) {
        if (o.owner == w && !(o.style & WS_CHILD)) owned.push_back(h);
    });
    for (HWND o : owned) DestroyWindow(o);

    // For a parent P with children A and B, WM_DESTROY goes to P, A, B, and then WM_NCDESTROY to
    // A, B, P.
    SendDestroy(w);
    Free(w);
    return TRUE;
}

// Still true inside WM_DESTROY and WM_NCDESTROY, since Free removes the handle after both.
BOOL IsWindow(HWND w) {
    return Find(w) ? TRUE : FALSE;
}
