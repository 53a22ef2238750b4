// A window's properties: enabled state, parent or owner, text, styles, id
// and the extra bytes its class asked for.
#include <algorithm>
#include <cstring>

#include "platform/user/core/window_state.h"

using namespace user::detail;

BOOL EnableWindow(HWND h, BOOL enable) {
    Window* w = Find(h);
    if (!w) return FALSE;
    const BOOL wasDisabled = (w->style & WS_DISABLED) ? TRUE : FALSE;
    if (enable == !wasDisabled) return wasDisabled;
    if (enable) {
        w->style &= ~WS_DISABLED;
    } else {
        w->style |= WS_DISABLED;
        if (GetFocus() == h || IsChild(h, GetFocus())) SetFocus(HWND{});
        if (GetCapture() == h) ReleaseCapture();
    }
    SendMessage(h, WM_ENABLE, enable ? TRUE : FALSE, 0);
    if ((w = Find(h)) && !IsTopLevel(*w)) InvalidateTree(h);
    return wasDisabled;
}

BOOL IsWindowEnabled(HWND h) {
    const Window* w = Find(h);
    return w && !(w->style & WS_DISABLED) ? TRUE : FALSE;
}

HWND GetParent(HWND h) {
    const Window* w = Find(h);
    if (!w) return HWND{};
    return IsTopLevel(*w) ? w->owner : w->parent;
}

BOOL IsChild(HWND parent, HWND h) {
    for (const Window* w = Find(h); w && !IsTopLevel(*w); w = Find(w->parent))
        if (w->parent == parent) return TRUE;
    return FALSE;
}

int GetWindowText(HWND h, LPSTR buffer, int max) {
    if (!buffer || max <= 0 || !Find(h)) return 0;
    return static_cast<int>(
        SendMessage(h, WM_GETTEXT, static_cast<WPARAM>(std::min(max, 0xFFFF)), PointerToLParam(buffer)));
}

int GetWindowTextLength(HWND h) {
    if (!Find(h)) return 0;
    return static_cast<int>(SendMessage(h, WM_GETTEXTLENGTH, 0, 0));
}

void SetWindowText(HWND h, LPCSTR text) {
    if (Find(h)) SendMessage(h, WM_SETTEXT, 0, PointerToLParam(text ? text : ""));
}

namespace {

bool ExtraRange(const Window& w, int index, std::size_t size) {
    return index >= 0 && static_cast<std::size_t>(index) + size <= w.extra.size();
}

// A LONG or WORD of the extra bytes, or 0 when it lies outside them.
template <typename T>
T ReadExtra(const Window& w, int index) {
    T v = 0;
    if (ExtraRange(w, index, sizeof v)) std::memcpy(&v, w.extra.data() + index, sizeof v);
    return v;
}

// Stores a LONG or WORD in the extra bytes and gives the one it replaced; a
// place outside them is left alone and gives 0.
template <typename T>
T SwapExtra(Window& w, int index, T value) {
    if (!ExtraRange(w, index, sizeof value)) return 0;
    const T old = ReadExtra<T>(w, index);
    std::memcpy(w.extra.data() + index, &value, sizeof value);
    return old;
}

}  // namespace

LONG GetWindowLong(HWND h, int index) {
    const Window* w = Find(h);
    if (!w) return 0;
    if (index == GWL_STYLE) return static_cast<LONG>(w->style);
    if (index == GWL_EXSTYLE) return static_cast<LONG>(w->exStyle);
    return ReadExtra<LONG>(*w, index);
}

LONG SetWindowLong(HWND h, int index, LONG value) {
    Window* w = Find(h);
    if (!w) return 0;
    if (index == GWL_STYLE) {
        const LONG old = static_cast<LONG>(w->style);
        // Visibility changes only through ShowWindow, which keeps the screen in step.
        w->style = (static_cast<DWORD>(value) & ~WS_VISIBLE) | (w->style & WS_VISIBLE);
        w->frameDirty = true;
        return old;
    }
    if (index == GWL_EXSTYLE) {
        const LONG old = static_cast<LONG>(w->exStyle);
        w->exStyle = static_cast<DWORD>(value);
        return old;
    }
    return SwapExtra<LONG>(*w, index, value);
}

WORD GetWindowWord(HWND h, int index) {
    const Window* w = Find(h);
    if (!w) return 0;
    if (index == GWW_ID) return static_cast<WORD>(w->id);
    if (index == GWW_HINSTANCE) return w->instance.value;
    if (index == GWW_HWNDPARENT) return GetParent(h).value;
    return ReadExtra<WORD>(*w, index);
}

WORD SetWindowWord(HWND h, int index, WORD value) {
    Window* w = Find(h);
    if (!w) return 0;
    if (index == GWW_ID) {
        const WORD old = static_cast<WORD>(w->id);
        w->id = value;
        return old;
    }
    return SwapExtra<WORD>(*w, index, value);
}

namespace user::detail {

ClassData* GetClassData(HWND h) {
    Window* w = Find(h);
    return w ? w->classData.get() : nullptr;
}

ClassData* SetClassData(HWND h, std::unique_ptr<ClassData> data) {
    Window* w = Find(h);
    if (!w) return nullptr;
    // The old data goes only after the window holds the new, in case its
    // destructor looks at the window.
    std::swap(w->classData, data);
    return w->classData.get();
}

}  // namespace user::detail
