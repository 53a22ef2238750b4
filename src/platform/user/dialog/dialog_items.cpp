// What the dialog manager and the controls share: a dialog's state found
// from its window or a control's, the controls' ids, styles and fonts,
// notifications to the parent, and the dialog-item calls (GetDlgItem,
// SetDlgItemText, CheckRadioButton, ...), which work on any window's
// children.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "platform/gdi/gdi.h"
#include "platform/user/core/window_state.h"
#include "platform/user/dialog/dialog_internal.h"
#include "platform/user/lparam_pointer.h"

namespace user::detail {

// Finds dialogs and controls from window handles and ids, and carries out the item calls on top of
// that. The state hangs on the dialog's window, so a control reaches it, and its font, through its
// parent. The text, number and check calls go through GetDlgItem and then send an ordinary window
// message, so the control's own procedure does the work. A missing control makes setters do
// nothing and getters return 0 or empty text.
DialogState* FindDialog(HWND dialog) {
    return ClassDataOf<DialogState>(dialog);
}

DialogState* DialogOfControl(HWND control) {
    return FindDialog(GetParent(control));
}

// Sign extension makes an id stored as 0xFFFF compare equal to -1 in the callers.
int ControlId(HWND control) {
    return static_cast<std::int16_t>(GetWindowWord(control, GWW_ID));
}

HFONT ControlFont(HWND control) {
    if (const DialogState* s = DialogOfControl(control)) return s->font;
    return HFONT(GetStockObject(SYSTEM_FONT));
}

DWORD StyleOf(HWND w) {
    return static_cast<DWORD>(GetWindowLong(w, GWL_STYLE));
}

bool DrawsOwnBorder(HWND w) {
    if (!(StyleOf(w) & WS_BORDER)) return false;
    RECT outer, inner;
    GetWindowRect(w, &outer);
    GetClientRect(w, &inner);
    // Equal sizes mean the window has no frame around its client area, so the control has to draw
    // the border itself.
    return outer.right - outer.left == inner.right && outer.bottom - outer.top == inner.bottom;
}

void NotifyParent(HWND control, WORD code) {
    SendMessage(GetParent(control), WM_COMMAND, static_cast<WPARAM>(ControlId(control)),
                MAKELPARAM(control.value, code));
}

void ClickDialogButton(HWND dialog, int id) {
    HWND button = GetDlgItem(dialog, id);
    // Keyboard shortcuts for a disabled button must have no effect. Without such a button the
    // command is still sent, with handle 0.
    if (button && !IsWindowEnabled(button)) return;
    SendMessage(dialog, WM_COMMAND, static_cast<WPARAM>(id), MAKELPARAM(button.value, BN_CLICKED));
}

// The rectangle is in the parent's client pixels and holds edges, so width and height are taken as
// differences: left 10 and right 60 make 50. Null text becomes an empty string.
HWND CreateControl(const char* className, const char* text, DWORD style, RECT px, HWND parent, int id) {
    HWND w = CreateWindow(className, text ? text : "", style | WS_CHILD, px.left, px.top, px.right - px.left,
                          px.bottom - px.top, parent, HMENU(static_cast<WORD>(id)), HINSTANCE{}, nullptr);
    return w;
}

// The DC is taken first because the font is selected into it; the previous font is kept for the
// destructor.
ControlDC::ControlDC(HWND control) : hwnd_(control), dc_(GetDC(control)) {
    old_ = SelectObject(dc_, ControlFont(control));
}
ControlDC::~ControlDC() {
    SelectObject(dc_, old_);
    ReleaseDC(hwnd_, dc_);
}

ControlPaint::ControlPaint(HWND control) : hwnd_(control) {
    BeginPaint(control, &ps_);
    old_ = SelectObject(ps_.hdc, ControlFont(control));
}
// EndPaint must come last, as the DC belongs to the paint and ends with it.
ControlPaint::~ControlPaint() {
    SelectObject(ps_.hdc, old_);
    EndPaint(hwnd_, &ps_);
}

}  // namespace user::detail

using namespace user::detail;

HWND GetDlgItem(HWND dialog, int id) {
    if (const DialogState* s = FindDialog(dialog)) {
        for (const DialogItem& item : s->items)
            if (item.id == id && IsWindow(item.hwnd)) return item.hwnd;
        // A dialog stops here: a child window missing from its item list is not found by its id.
        return HWND{};
    }
    // Any other window's children are found by their ids too.
    if (const Window* w = Find(dialog)) {
        for (HWND c : w->children)
            if (const Window* cw = Find(c); cw && static_cast<std::int16_t>(cw->id) == id) return c;
    }
    return HWND{};
}

int GetDlgCtrlID(HWND control) {
    return ControlId(control);
}

void SetDlgItemText(HWND dialog, int id, LPCSTR text) {
    if (HWND w = GetDlgItem(dialog, id)) SendMessage(w, WM_SETTEXT, 0, PointerToLParam(text ? text : ""));
}

int GetDlgItemText(HWND dialog, int id, LPSTR buffer, int max) {
    if (!buffer || max <= 0) return 0;
    // Emptied first, so the caller can read the buffer even if the control does not exist.
    buffer[0] = 0;
    HWND w = GetDlgItem(dialog, id);
    if (!w) return 0;
    return static_cast<int>(SendMessage(w, WM_GETTEXT, static_cast<WPARAM>(max), PointerToLParam(buffer)));
}

void SetDlgItemInt(HWND dialog, int id, UINT value, BOOL isSigned) {
    // Room enough for either format: a 32-bit unsigned number has at most 10 digits, and the
    // signed form at most 6 characters.
    char text[16];
    if (isSigned)
        std::snprintf(text, sizeof text, "%d", static_cast<int>(static_cast<std::int16_t>(value)));
    else
        std::snprintf(text, sizeof text, "%u", static_cast<unsigned>(value));
    SetDlgItemText(dialog, id, text);
}

UINT GetDlgItemInt(HWND dialog, int id, BOOL* translated, BOOL isSigned) {
    char text[32];
    GetDlgItemText(dialog, id, text, sizeof text);
    char* p = text;
    while (*p == ' ') ++p;
    char* end = nullptr;
    const long v = std::strtol(p, &end, 10);
    while (end && *end == ' ') ++end;
    // Blank text fails because strtol leaves end at p. The '-' test also refuses "-0" for an
    // unsigned read, which the range alone would accept.
    const bool ok = end != p && end && *end == 0 &&
                    (isSigned ? (v >= -32768 && v <= 32767) : (v >= 0 && v <= 65535 && *p != '-'));
    if (translated) *translated = ok ? TRUE : FALSE;
    // Failure gives 0, like a genuine 0; translated tells them apart. A negative number comes back
    // converted to UINT, so the caller must cast it to a signed type.
    return ok ? static_cast<UINT>(v) : 0;
}

LRESULT SendDlgItemMessage(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam) {
    HWND w = GetDlgItem(dialog, id);
    return w ? SendMessage(w, message, wParam, lParam) : 0;
}

void CheckRadioButton(HWND dialog, int firstId, int lastId, int checkId) {
    // With ids 101 to 103 and checkId 102, the three buttons receive 0, 1 and 0 in turn.
    for (int id = firstId; id <= lastId; ++id)
        if (HWND w = GetDlgItem(dialog, id)) SendMessage(w, BM_SETCHECK, id == checkId ? 1 : 0, 0);
}

void CheckDlgButton(HWND dialog, int id, UINT check) {
    SendDlgItemMessage(dialog, id, BM_SETCHECK, check, 0);
}

UINT IsDlgButtonChecked(HWND dialog, int id) {
    return static_cast<UINT>(SendDlgItemMessage(dialog, id, BM_GETCHECK, 0, 0));
}
