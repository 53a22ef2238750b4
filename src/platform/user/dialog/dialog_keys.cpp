// The dialog's keyboard: Tab and Shift+Tab through the WS_TABSTOP controls,
// the arrow keys within a group (a group runs from a WS_GROUP control to the
// next one), Enter for the focused push button or else the default button
// (BS_DEFPUSHBUTTON, or id 1), Escape for id 2, and the '&' mnemonics, typed
// with Alt or, where the focused control takes no characters, alone: a
// button's mnemonic clicks it, a static's moves on to the control after it,
// and a mnemonic several controls share only moves the focus among them.
#include <cctype>

#include "platform/user/dialog/dialog_internal.h"
#include "platform/user/look/control_paint.h"

namespace user::detail {
namespace {

bool Usable(HWND w) {
    return IsWindowVisible(w) && IsWindowEnabled(w);
}

int IndexOf(const DialogState& s, HWND w) {
    for (std::size_t i = 0; i < s.items.size(); ++i)
        if (s.items[i].hwnd == w) return static_cast<int>(i);
    return -1;
}

UINT DialogCode(HWND w) {
    return static_cast<UINT>(SendMessage(w, WM_GETDLGCODE, 0, 0));
}

// Focus to a control; an edit box reached from the keyboard has its text selected.
void FocusControl(HWND dialog, HWND w) {
    if (!w) return;
    SetFocus(w);
    if (DialogState* s = FindDialog(dialog)) s->lastFocus = w;
    if (DialogCode(w) & DLGC_HASSETSEL) SendMessage(w, EM_SETSEL, 0, MAKELPARAM(0, 0xFFFF));
}

// The control of the dialog that holds the focus or contains it.
HWND FocusedItem(HWND dialog) {
    HWND f = GetFocus();
    while (f && GetParent(f) != dialog) {
        HWND p = GetParent(f);
        if (!p || p == f) return HWND{};
        f = p;
    }
    return f;
}

HWND DefaultButton(HWND dialog, const DialogState& s) {
    for (const DialogItem& item : s.items)
        if ((DialogCode(item.hwnd) & DLGC_DEFPUSHBUTTON)) return item.hwnd;
    return GetDlgItem(dialog, IDOK);
}

// `button` is a push, check or radio button: callers ask its code first.
void PressButton(HWND dialog, HWND button) {
    FocusControl(dialog, button);
    NotifyParent(button, BN_CLICKED);
}

// The control a mnemonic of item i reaches: the item itself, or for a label
// the next control after it that can take the focus; 0 when none can.
HWND MnemonicTarget(const DialogState& s, int i) {
    const int n = static_cast<int>(s.items.size());
    HWND w = s.items[static_cast<std::size_t>(i)].hwnd;
    if (!(DialogCode(w) & DLGC_STATIC)) return IsWindowEnabled(w) ? w : HWND{};
    for (int j = 1; j < n; ++j) {
        HWND next = s.items[static_cast<std::size_t>((i + j) % n)].hwnd;
        if (Usable(next) && !(DialogCode(next) & DLGC_STATIC)) return next;
    }
    return HWND{};
}

bool HasMnemonic(HWND w, char key) {
    if (!IsWindowVisible(w)) return false;
    const UINT code = DialogCode(w);
    if ((code & DLGC_STATIC) && (StyleOf(w) & SS_NOPREFIX) && !(code & DLGC_BUTTON)) return false;
    char text[256];
    text[0] = 0;
    GetWindowText(w, text, sizeof text);
    return paint::MnemonicOf(text) == key;
}

// A mnemonic only one control has acts on it at once: a button is pressed,
// anything else takes the focus. One that several controls share moves the
// focus to the next of them and presses nothing.
bool Mnemonic(HWND dialog, DialogState& s, char key) {
    key = static_cast<char>(std::tolower(static_cast<unsigned char>(key)));
    if (!key || s.items.empty()) return false;
    const int n = static_cast<int>(s.items.size());
    const int start = IndexOf(s, FocusedItem(dialog));
    HWND first{};
    int matches = 0;
    for (int k = 1; k <= n; ++k) {
        const int i = (start + k + n) % n;
        if (!HasMnemonic(s.items[static_cast<std::size_t>(i)].hwnd, key)) continue;
        const HWND target = MnemonicTarget(s, i);
        if (!target) continue;
        if (!first) first = target;
        ++matches;
    }
    if (!first) return false;
    if (matches == 1 && (DialogCode(first) & DLGC_BUTTON))
        PressButton(dialog, first);
    else
        FocusControl(dialog, first);
    return true;
}

}  // namespace
}  // namespace user::detail

using namespace user::detail;

HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous) {
    const DialogState* s = FindDialog(dialog);
    if (!s || s->items.empty()) return HWND{};
    const int n = static_cast<int>(s->items.size());
    const int start = IndexOf(*s, control);
    for (int k = 1; k <= n; ++k) {
        const int i = previous ? ((start < 0 ? 0 : start) - k + 2 * n) % n : (start + k + n) % n;
        HWND w = s->items[static_cast<std::size_t>(i)].hwnd;
        if ((StyleOf(w) & WS_TABSTOP) && Usable(w)) return w;
    }
    return control;
}

HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous) {
    const DialogState* s = FindDialog(dialog);
    const int at = s ? IndexOf(*s, control) : -1;
    if (at < 0) return HWND{};
    const int n = static_cast<int>(s->items.size());
    // The group: back to its WS_GROUP control, forward to before the next one.
    int first = at;
    while (first > 0 && !(StyleOf(s->items[static_cast<std::size_t>(first)].hwnd) & WS_GROUP)) --first;
    int last = at;
    while (last + 1 < n && !(StyleOf(s->items[static_cast<std::size_t>(last) + 1].hwnd) & WS_GROUP)) ++last;
    const int size = last - first + 1;
    for (int k = 1; k <= size; ++k) {
        const int off = ((at - first) + (previous ? -k : k) + 2 * size) % size;
        HWND w = s->items[static_cast<std::size_t>(first) + static_cast<std::size_t>(off)].hwnd;
        if (Usable(w) && !(DialogCode(w) & DLGC_STATIC)) return w;
    }
    return control;
}

BOOL IsDialogMessage(HWND dialog, MSG* msg) {
    DialogState* s = FindDialog(dialog);
    if (!s || !msg) return FALSE;
    // Only messages for the dialog or its controls.
    if (msg->hwnd != dialog && GetParent(msg->hwnd) != dialog) return FALSE;
    HWND focused = FocusedItem(dialog);
    const UINT code = focused ? DialogCode(focused) : 0;
    if (focused) s->lastFocus = focused;
    switch (msg->message) {
        case WM_KEYDOWN:
            if (code & DLGC_WANTALLKEYS) return FALSE;
            switch (msg->wParam) {
                case VK_TAB: {
                    if (code & DLGC_WANTTAB) return FALSE;
                    const bool back = GetKeyState(VK_SHIFT) < 0;
                    FocusControl(dialog, GetNextDlgTabItem(dialog, focused, back ? TRUE : FALSE));
                    return TRUE;
                }
                case VK_LEFT:
                case VK_UP:
                case VK_RIGHT:
                case VK_DOWN: {
                    if (code & DLGC_WANTARROWS) return FALSE;
                    if (!focused) return TRUE;
                    const bool back = msg->wParam == VK_LEFT || msg->wParam == VK_UP;
                    HWND next = GetNextDlgGroupItem(dialog, focused, back ? TRUE : FALSE);
                    if (next && next != focused) {
                        // Moving onto a radio button chooses it, as a click would.
                        if (DialogCode(next) & DLGC_RADIOBUTTON)
                            PressButton(dialog, next);
                        else
                            FocusControl(dialog, next);
                    }
                    return TRUE;
                }
                case VK_RETURN: {
                    if (focused && ComboIsDropped(focused)) return FALSE;
                    HWND button = (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON))
                                      ? focused
                                      : DefaultButton(dialog, *s);
                    const int id = button ? ControlId(button) : IDOK;
                    ClickDialogButton(dialog, id);
                    return TRUE;
                }
                case VK_ESCAPE:
                    if (focused && ComboIsDropped(focused)) return FALSE;
                    ClickDialogButton(dialog, IDCANCEL);
                    return TRUE;
                default:
                    return FALSE;
            }
        case WM_CHAR:
            if (code & (DLGC_WANTCHARS | DLGC_WANTALLKEYS)) return FALSE;
            if (msg->wParam == '\t' || msg->wParam == '\r' || msg->wParam == 0x1B) return TRUE;
            Mnemonic(dialog, *s, static_cast<char>(msg->wParam));
            return TRUE;
        case WM_SYSKEYDOWN: {
            const WPARAM k = msg->wParam;
            const bool letter = (k >= 'A' && k <= 'Z') || (k >= '0' && k <= '9');
            if (!letter) return FALSE;
            return Mnemonic(dialog, *s, static_cast<char>(k)) ? TRUE : FALSE;
        }
        case WM_SYSCHAR:
            return Mnemonic(dialog, *s, static_cast<char>(msg->wParam)) ? TRUE : FALSE;
        default:
            return FALSE;
    }
}
