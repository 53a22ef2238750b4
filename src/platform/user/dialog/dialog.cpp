// Modal dialogs from templates: DialogBox builds the dialog window and its
// controls in template order, runs a nested message loop with the owner
// disabled until EndDialog, and hands back EndDialog's result. The dialog
// window's own procedure calls the program's dialog procedure first and does
// the default handling for what that procedure leaves (returns FALSE for).
#include <strings.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/gdi/gdi.h"
#include "platform/kernel/resource.h"
#include "platform/user/core/window_state.h"
#include "platform/user/dialog/dialog_internal.h"
#include "platform/user/look/control_paint.h"
#include "platform/user/lparam_pointer.h"
#include "platform/user/templates.h"

namespace user::detail {
namespace {

// The dialog being created, until its window has a handle to hang it on.
const DialogState* creatingDialog = nullptr;

// The name is tested just for being there: any non-empty one gives the same dialog font, and a
// null or empty one gives the system font.
HFONT FontForTemplate(const DialogTemplate& t) {
    if (t.fontName && *t.fontName) return gdi::DialogFont();
    return HFONT(GetStockObject(SYSTEM_FONT));
}

// A handle that is no longer a window counts as hidden, so the caller never takes an origin from
// it.
bool IsIconicOrHidden(HWND w) {
    return !IsWindow(w) || IsIconic(w) || !IsWindowVisible(w);
}

// Keeps the whole window on the screen, its top-left corner first.
void ClampToScreen(RECT& r) {
    const int sw = GetSystemMetrics(SM_CXSCREEN), sh = GetSystemMetrics(SM_CYSCREEN);
    const int w = r.right - r.left, h = r.bottom - r.top;
    int x = r.left, y = r.top;
    // On a screen 640 wide, a window 200 wide at x 500 moves to 440. One 700 wide at x 10 goes to
    // -60 here and back to 0 below, so an oversized window loses its right edge, not its left.
    if (x + w > sw) x = sw - w;
    if (y + h > sh) y = sh - h;
    if (x < 0) x = 0;
    if (y < 0) y = 0;
    r = RECT{x, y, x + w, y + h};
}

// Takes the first match in template order, testing the styles as they are now, since the program
// may have hidden or disabled controls. Null when nothing qualifies.
HWND FirstTabStop(const DialogState& s) {
    for (const DialogItem& item : s.items) {
        const DWORD style = StyleOf(item.hwnd);
        if ((style & WS_TABSTOP) && IsWindowVisible(item.hwnd) && IsWindowEnabled(item.hwnd))
            return item.hwnd;
    }
    return HWND{};
}

}  // namespace

// Gives null once WM_DESTROY has detached the state, which is how callers notice that a dialog
// died while program code ran.
DialogState* FindDialog(HWND dialog) {
    return ClassDataOf<DialogState>(dialog);
}

// Looks at the direct parent alone, so a window nested inside another control finds no dialog.
DialogState* DialogOfControl(HWND control) {
    return FindDialog(GetParent(control));
}

// The id is kept as a word and read back signed: 0xFFFF gives -1, the usual id of labels.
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
    // A client rectangle starts at 0, 0, so its right and bottom are its size. A 100 by 20 window
    // with a 100 by 20 client area has no frame; with 98 by 18 it has one.
    return outer.right - outer.left == inner.right && outer.bottom - outer.top == inner.bottom;
}

// SendMessage returns after the parent has handled the notification, and that handler may have
// destroyed the control.
void NotifyParent(HWND control, WORD code) {
    SendMessage(GetParent(control), WM_COMMAND, static_cast<WPARAM>(ControlId(control)),
                MAKELPARAM(control.value, code));
}

void ClickDialogButton(HWND dialog, int id) {
    HWND button = GetDlgItem(dialog, id);
    // A disabled button swallows the click, but a missing one does not: the command then goes out
    // with a null handle, so closing a dialog without a Cancel button still sends IDCANCEL.
    if (button && !IsWindowEnabled(button)) return;
    SendMessage(dialog, WM_COMMAND, static_cast<WPARAM>(id), MAKELPARAM(button.value, BN_CLICKED));
}

// A child window carries its id in the menu argument. The cast to a word turns -1 into 65535, and
// ControlId turns it back.
HWND CreateControl(const char* className, const char* text, DWORD style, RECT px, HWND parent, int id) {
    HWND w = CreateWindow(className, text ? text : "", style | WS_CHILD, px.left, px.top, px.right - px.left,
                          px.bottom - px.top, parent, HMENU(static_cast<WORD>(id)), HINSTANCE{}, nullptr);
    return w;
}

ControlDC::ControlDC(HWND control) : hwnd_(control), dc_(GetDC(control)) {
    old_ = SelectObject(dc_, ControlFont(control));
}
// Undoes the constructor in reverse: the old font goes back in before the DC is released.
ControlDC::~ControlDC() {
    SelectObject(dc_, old_);
    ReleaseDC(hwnd_, dc_);
}

ControlPaint::ControlPaint(HWND control) : hwnd_(control) {
    BeginPaint(control, &ps_);
    old_ = SelectObject(ps_.hdc, ControlFont(control));
}
// The font is restored while the DC is still valid, before EndPaint gives it up.
ControlPaint::~ControlPaint() {
    SelectObject(ps_.hdc, old_);
    EndPaint(hwnd_, &ps_);
}

BOOL RegisterDialogClasses() {
    struct Entry {
        const char* name;
        WindowProcedure procedure;
        UINT style;
    };
    const Entry classes[] = {
        {"BUTTON", ButtonProcedure, CS_DBLCLKS},     {"STATIC", StaticProcedure, 0},
        {"EDIT", EditProcedure, CS_DBLCLKS},         {"LISTBOX", ListBoxProcedure, CS_DBLCLKS},
        {"COMBOBOX", ComboBoxProcedure, CS_DBLCLKS}, {kDialogClass, DialogWindowProcedure, 0},
    };
    for (const Entry& e : classes) {
        WNDCLASS wc{};
        // A class that already exists is left as it is, so DialogBox can call this every time, and
        // a call after a failure carries on with the classes still absent.
        if (GetClassInfo(HINSTANCE{}, e.name, &wc)) continue;
        wc.style = e.style;
        wc.lpfnWndProc = e.procedure;
        wc.hCursor = LoadCursor(HINSTANCE{}, IDC_ARROW);
        wc.lpszClassName = e.name;
        if (!RegisterClass(&wc)) return FALSE;
    }
    return TRUE;
}

LRESULT DialogWindowProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    DialogState* s = FindDialog(dialog);
    // CreateWindow sends messages before DialogBox has the handle. The first of them attaches the
    // pending state here, so the program's procedure sees the creation messages too.
    if (!s && creatingDialog) s = AttachClassData(dialog, *creatingDialog);
    if (!s) return DefWindowProc(dialog, message, wParam, lParam);
    if (s->procedure) {
        const BOOL handled = s->procedure(dialog, message, wParam, lParam);
        s = FindDialog(dialog);  // the procedure may have destroyed the dialog
        if (!s) return 0;
        // The procedure's own value goes back to the sender, except that any nonzero answer to
        // WM_ERASEBKGND becomes 1.
        if (handled) return message == WM_ERASEBKGND ? 1 : handled;
    }
    switch (message) {
        case WM_ERASEBKGND: {
            RECT r;
            GetClientRect(dialog, &r);
            paint::Fill(HDC(static_cast<WORD>(wParam)), r, paint::kWindow);
            return 1;
        }
        case WM_CLOSE:
            // Closing does not destroy the window: it becomes a Cancel command, and the program's
            // procedure decides whether to call EndDialog.
            ClickDialogButton(dialog, IDCANCEL);
            return 0;
        case WM_SETFOCUS:
            // Focus given to the dialog itself is passed on to a control: the remembered one if it
            // still exists, else the first tab stop.
            if (s->lastFocus && IsWindow(s->lastFocus))
                SetFocus(s->lastFocus);
            else if (HWND first = FirstTabStop(*s))
                SetFocus(first);
            return 0;
        case WM_DESTROY:
            // The program's procedure has already seen this message. From here FindDialog gives
            // null, which also stops the loop in DialogBox.
            SetClassData(dialog, nullptr);
            return DefWindowProc(dialog, message, wParam, lParam);
        default:
            return DefWindowProc(dialog, message, wParam, lParam);
    }
}

}  // namespace user::detail

using namespace user::detail;

// Returns when the dialog is over. The result is -1 if the template, the classes, the window or a
// control cannot be had, and also if the dialog is destroyed or WM_QUIT arrives without EndDialog
// having been called.
int DialogBox(HINSTANCE instance, LPCSTR templateName, HWND owner, DialogProcedure procedure) {
    const kernel::Resource* res = kernel::FindProgramResource(kernel::ResourceType::Dialog, templateName);
    if (!res || !res->data || !RegisterDialogClasses()) return -1;
    const auto& t = *static_cast<const user::DialogTemplate*>(res->data);

    DialogState state;
    state.procedure = procedure;
    // The order matters: the font gives the base units, and those convert the template's measures
    // to pixels below.
    state.font = FontForTemplate(t);
    MeasureDialogFont(state);

    // The template places the dialog from its owner's client origin; an owner
    // shown as an icon (or none) leaves the screen as the reference.
    const RECT client = DialogUnitsToPixels(state, t.x, t.y, t.cx, t.cy);
    POINT origin{0, 0};
    if (owner && !IsIconicOrHidden(owner) && !(t.style & DS_ABSALIGN)) ClientToScreen(owner, &origin);

    // Kept hidden whatever the template says, so that the controls exist and WM_INITDIALOG has run
    // before anything shows.
    const DWORD style = (t.style & ~WS_VISIBLE) | WS_POPUP;
    // Set just around CreateWindow, so that a window procedure call outside it cannot pick up this
    // state.
    creatingDialog = &state;
    HWND dialog = CreateWindow(kDialogClass, t.caption ? t.caption : "", style, origin.x + client.left,
                               origin.y + client.top, client.right - client.left, client.bottom - client.top,
                               owner, HMENU{}, instance, nullptr);
    creatingDialog = nullptr;
    if (!dialog) return -1;
    DialogState* s = AttachClassData(dialog, state);

    // Grow the window by its frame so the client area is the template's size.
    RECT outer, inner;
    GetWindowRect(dialog, &outer);
    GetClientRect(dialog, &inner);
    POINT innerOrigin{0, 0};
    ClientToScreen(dialog, &innerOrigin);
    // Say the client area should be 200 by 120 at (100, 100), and the window made so far has its
    // client area at (103, 122), 194 by 95. The frame then starts at (97, 78) and ends at (303,
    // 223): 206 by 145, which leaves exactly 200 by 120 inside.
    RECT frame{origin.x + client.left - (innerOrigin.x - outer.left),
               origin.y + client.top - (innerOrigin.y - outer.top), 0, 0};
    frame.right = frame.left + (client.right - client.left) + (outer.right - outer.left) - inner.right;
    frame.bottom = frame.top + (client.bottom - client.top) + (outer.bottom - outer.top) - inner.bottom;
    ClampToScreen(frame);
    MoveWindow(dialog, frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top, FALSE);

    for (const user::DialogItemTemplate& item : t.items) {
        const RECT px = DialogUnitsToPixels(*s, item.x, item.y, item.cx, item.cy);
        HWND control = CreateControl(item.className, item.text, item.style, px, dialog, item.id);
        // Creating a control can run the program's procedure, which may destroy the dialog, so the
        // state is looked up again before use.
        s = FindDialog(dialog);
        if (!control || !s) {
            // The owner is not disabled yet, so this exit has nothing to restore there.
            if (IsWindow(dialog)) DestroyWindow(dialog);
            return -1;
        }
        s->items.push_back(DialogItem{control, item.id});
    }

    // An owner that was disabled beforehand is left alone, now and at the end.
    const bool ownerWasEnabled = owner && IsWindowEnabled(owner);
    if (ownerWasEnabled) {
        EnableWindow(owner, FALSE);
        s->disabledOwner = owner;
    }

    HWND first = FirstTabStop(*s);
    // A nonzero answer asks for the focus on the first tab stop; zero means the procedure has
    // placed it. The handler may have destroyed that control, hence IsWindow.
    if (SendMessage(dialog, WM_INITDIALOG, first.value, 0) && first && IsWindow(first)) SetFocus(first);

    int result = -1;
    s = FindDialog(dialog);
    // If WM_INITDIALOG already called EndDialog, the dialog is never shown and the loop below does
    // not start.
    if (s && !s->ended) {
        ShowWindow(dialog, SW_SHOW);
        UpdateWindow(dialog);
        if (HWND f = GetFocus(); !f || (f != dialog && GetParent(f) != dialog))
            SetFocus(first ? first : dialog);
    }
    // The state is fetched anew each round, so both EndDialog and the destruction of the window
    // end the loop.
    while ((s = FindDialog(dialog)) && !s->ended) {
        MSG msg{};
        // No window filter: messages for the program's other windows are dispatched from here too,
        // so they go on painting.
        if (!GetMessage(&msg, HWND{}, 0, 0)) {
            PostQuitMessage(static_cast<int>(msg.wParam));  // the outer loop must see it too
            break;
        }
        if (!IsDialogMessage(dialog, &msg)) {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
    }
    // The result is read before DestroyWindow, which detaches the state.
    if ((s = FindDialog(dialog)) && s->ended) result = s->result;
    // The owner comes back before the dialog goes, so it gets the activation.
    // EndDialog hid the dialog while the owner was still disabled, which left
    // nothing active: hand the activation to the owner now that it can take it.
    if (ownerWasEnabled && IsWindow(owner)) {
        EnableWindow(owner, TRUE);
        const HWND active = GetActiveWindow();
        // Another window that the program has activated meanwhile keeps the activation.
        if (IsWindowVisible(owner) && (!active || active == dialog)) SetActiveWindow(owner);
    }
    if (IsWindow(dialog)) DestroyWindow(dialog);
    return result;
}

// Destroys nothing: it marks the state and hides the window, and DialogBox cleans up once the
// running handler has returned. For a window without dialog state it does nothing.
void EndDialog(HWND dialog, int result) {
    if (DialogState* s = FindDialog(dialog)) {
        s->ended = true;
        s->result = result;
        // The owner is enabled before the dialog hides, so the activation
        // goes back to it rather than to some other window.
        if (IsWindow(s->disabledOwner)) EnableWindow(s->disabledOwner, TRUE);
        ShowWindow(dialog, SW_HIDE);
    }
}

// A dialog answers from its item list, so of two controls with the same id the earlier in the
// template wins, and destroyed ones are passed over.
HWND GetDlgItem(HWND dialog, int id) {
    if (const DialogState* s = FindDialog(dialog)) {
        for (const DialogItem& item : s->items)
            if (item.id == id && IsWindow(item.hwnd)) return item.hwnd;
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
    // With a usable buffer, a missing control leaves an empty string and the result 0.
    if (!buffer || max <= 0) return 0;
    buffer[0] = 0;
    HWND w = GetDlgItem(dialog, id);
    if (!w) return 0;
    return static_cast<int>(SendMessage(w, WM_GETTEXT, static_cast<WPARAM>(max), PointerToLParam(buffer)));
}

void SetDlgItemInt(HWND dialog, int id, UINT value, BOOL isSigned) {
    char text[16];
    // Signed output keeps the low 16 bits: 65535 is written as -1 and 40000 as -25536.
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
    // Needs at least one digit and nothing but spaces after the number, within 16 bits: "12x" and
    // 70000 fail, and -5 passes just when isSigned is set.
    const bool ok = end != p && end && *end == 0 &&
                    (isSigned ? (v >= -32768 && v <= 32767) : (v >= 0 && v <= 65535 && *p != '-'));
    if (translated) *translated = ok ? TRUE : FALSE;
    return ok ? static_cast<UINT>(v) : 0;
}

LRESULT SendDlgItemMessage(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam) {
    HWND w = GetDlgItem(dialog, id);
    return w ? SendMessage(w, message, wParam, lParam) : 0;
}

// Both ends of the range are included and missing ids are skipped. A checkId outside the range
// clears the whole group.
void CheckRadioButton(HWND dialog, int firstId, int lastId, int checkId) {
    for (int id = firstId; id <= lastId; ++id)
        if (HWND w = GetDlgItem(dialog, id)) SendMessage(w, BM_SETCHECK, id == checkId ? 1 : 0, 0);
}

void CheckDlgButton(HWND dialog, int id, UINT check) {
    SendDlgItemMessage(dialog, id, BM_SETCHECK, check, 0);
}

// A missing button gives 0, the same as an unchecked one.
UINT IsDlgButtonChecked(HWND dialog, int id) {
    return static_cast<UINT>(SendDlgItemMessage(dialog, id, BM_GETCHECK, 0, 0));
}
