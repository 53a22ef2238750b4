// Window classes: registered by name (matched without regard to case), each
// with its procedure, styles, icon, cursor, background brush and menu name.
#include <strings.h>

#include <list>

#include "platform/user/core/window_state.h"

namespace user::detail {

namespace {

// Keeps the registered classes in one list and finds them by walking it. RegisterClass checks the
// caller's record, and AddClass stores a copy whose class and menu names belong to the entry, so
// the caller's strings may go afterwards. Windows point straight at entries, which is why
// UnregisterClass asks ClassInUse before ForgetClass frees one.
std::list<WindowClass>& Classes() {
    static std::list<WindowClass> classes;  // a list: windows keep pointers to entries
    return classes;
}

}  // namespace

WindowClass* FindClass(const char* name) {
    if (!name || IS_INTRESOURCE(name)) return nullptr;
    for (WindowClass& c : Classes())
        if (strcasecmp(c.name.c_str(), name) == 0) return &c;
    return nullptr;
}

bool ClassInUse(const WindowClass* c) {
    bool used = false;
    Windows().forEach([&](HWND, Window& w) { used = used || w.cls == c; });
    return used;
}

void ForgetClass(const WindowClass* c) {
    Classes().remove_if([&](const WindowClass& e) { return &e == c; });
}

WORD AddClass(const WNDCLASS& wc) {
    static WORD nextAtom = 0xC000;
    WindowClass& c = Classes().emplace_back();
    c.name = wc.lpszClassName;
    c.wc = wc;
    // The stored record must point at the entry's own string, set only once the entry is in the
    // list, where it no longer moves.
    c.wc.lpszClassName = c.name.c_str();
    if (wc.lpszMenuName && IS_INTRESOURCE(wc.lpszMenuName)) {
        c.menuIsInteger = true;
    } else if (wc.lpszMenuName) {
        c.menuName = wc.lpszMenuName;
        c.wc.lpszMenuName = c.menuName.c_str();
    }
    // Counts up before use: the first class gets 0xC001. After 0xFFFF the sixteen bits wrap to 0,
    // which RegisterClass returns for failure, so counting restarts at 0xC000.
    if (++nextAtom == 0) nextAtom = 0xC000;
    return nextAtom;
}

}  // namespace user::detail

using namespace user::detail;

WORD RegisterClass(const WNDCLASS* wc) {
    if (!wc || !wc->lpfnWndProc || !wc->lpszClassName || IS_INTRESOURCE(wc->lpszClassName) ||
        !*wc->lpszClassName || wc->cbWndExtra < 0 || wc->cbWndExtra > 1024)
        return 0;
    if (FindClass(wc->lpszClassName)) return 0;
    return AddClass(*wc);
}

BOOL UnregisterClass(LPCSTR className, HINSTANCE) {
    WindowClass* c = FindClass(className);
    if (!c || ClassInUse(c)) return FALSE;
    ForgetClass(c);
    return TRUE;
}

BOOL GetClassInfo(HINSTANCE, LPCSTR className, WNDCLASS* out) {
    WindowClass* c = FindClass(className);
    if (!c) return FALSE;
    // The copied class name points into the entry and dies with it at UnregisterClass.
    if (out) *out = c->wc;
    return TRUE;
}
