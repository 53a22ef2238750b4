// Modal dialogs from templates: DialogBox builds the dialog window and its
// controls in template order, runs it in the modal loop (RunModalLoop, with
// the dialog's keyboard as its filter) until EndDialog, and hands back
// EndDialog's result. The dialog window's own procedure calls the program's
// dialog procedure first and does the default handling for what that
// procedure leaves (returns FALSE for); it registers with the controls'
// classes.
#include "platform/gdi/gdi.h"
#include "platform/kernel/resource.h"
#include "platform/user/core/window_state.h"
#include "platform/user/dialog/dialog_internal.h"
#include "platform/user/look/control_paint.h"
#include "platform/user/templates.h"

namespace user::detail {
namespace {

// The dialog being created, until its window has a handle to hang it on.
const DialogState* creatingDialog = nullptr;

HFONT FontForTemplate(const DialogTemplate& t) {
    if (t.fontName && *t.fontName) return gdi::DialogFont();
    return HFONT(GetStockObject(SYSTEM_FONT));
}

bool IsIconicOrHidden(HWND w) {
    return !IsWindow(w) || IsIconic(w) || !IsWindowVisible(w);
}

// Keeps the whole window on the screen, its top-left corner first.
void ClampToScreen(RECT& r) {
    const int sw = GetSystemMetrics(SM_CXSCREEN), sh = GetSystemMetrics(SM_CYSCREEN);
    const int w = r.right - r.left, h = r.bottom - r.top;
    int x = r.left, y = r.top;
    if (x + w > sw) x = sw - w;
    if (y + h > sh) y = sh - h;
    if (x < 0) x = 0;
    if (y < 0) y = 0;
    r = RECT{x, y, x + w, y + h};
}

HWND FirstTabStop(const DialogState& s) {
    for (const DialogItem& item : s.items) {
        const DWORD style = StyleOf(item.hwnd);
        if ((style & WS_TABSTOP) && IsWindowVisible(item.hwnd) && IsWindowEnabled(item.hwnd))
            return item.hwnd;
    }
    return HWND{};
}

// The dialog's first steps in its modal run, its owner disabled: the
// procedure's WM_INITDIALOG, then, unless that ended it, the dialog shown
// with the focus in it.
void StartDialog(HWND dialog) {
    DialogState* s = FindDialog(dialog);
    if (!s) return;
    HWND first = FirstTabStop(*s);
    if (SendMessage(dialog, WM_INITDIALOG, first.value, 0) && first && IsWindow(first)) SetFocus(first);
    s = FindDialog(dialog);
    if (!s || s->ended) return;
    ShowWindow(dialog, SW_SHOW);
    UpdateWindow(dialog);
    if (HWND f = GetFocus(); !f || (f != dialog && GetParent(f) != dialog)) SetFocus(first ? first : dialog);
}

bool DialogKeys(HWND dialog, MSG* msg) {
    return IsDialogMessage(dialog, msg) != FALSE;
}

}  // namespace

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
    if (!s && creatingDialog) s = AttachClassData(dialog, *creatingDialog);
    if (!s) return DefWindowProc(dialog, message, wParam, lParam);
    if (s->procedure) {
        const BOOL handled = s->procedure(dialog, message, wParam, lParam);
        s = FindDialog(dialog);  // the procedure may have destroyed the dialog
        if (!s) return 0;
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
            ClickDialogButton(dialog, IDCANCEL);
            return 0;
        case WM_SETFOCUS:
            if (s->lastFocus && IsWindow(s->lastFocus))
                SetFocus(s->lastFocus);
            else if (HWND first = FirstTabStop(*s))
                SetFocus(first);
            return 0;
        case WM_DESTROY:
            SetClassData(dialog, nullptr);
            return DefWindowProc(dialog, message, wParam, lParam);
        default:
            return DefWindowProc(dialog, message, wParam, lParam);
    }
}

}  // namespace user::detail

using namespace user::detail;

int DialogBox(HINSTANCE instance, LPCSTR templateName, HWND owner, DialogProcedure procedure) {
    const kernel::Resource* res = kernel::FindProgramResource(kernel::ResourceType::Dialog, templateName);
    if (!res || !res->data || !RegisterDialogClasses()) return -1;
    const auto& t = *static_cast<const user::DialogTemplate*>(res->data);

    DialogState state;
    state.procedure = procedure;
    state.font = FontForTemplate(t);
    MeasureDialogFont(state);

    // The template places the dialog from its owner's client origin; an owner
    // shown as an icon (or none) leaves the screen as the reference.
    const RECT client = DialogUnitsToPixels(state, t.x, t.y, t.cx, t.cy);
    POINT origin{0, 0};
    if (owner && !IsIconicOrHidden(owner) && !(t.style & DS_ABSALIGN)) ClientToScreen(owner, &origin);

    const DWORD style = (t.style & ~WS_VISIBLE) | WS_POPUP;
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
    RECT frame{origin.x + client.left - (innerOrigin.x - outer.left),
               origin.y + client.top - (innerOrigin.y - outer.top), 0, 0};
    frame.right = frame.left + (client.right - client.left) + (outer.right - outer.left) - inner.right;
    frame.bottom = frame.top + (client.bottom - client.top) + (outer.bottom - outer.top) - inner.bottom;
    ClampToScreen(frame);
    MoveWindow(dialog, frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top, FALSE);

    for (const user::DialogItemTemplate& item : t.items) {
        const RECT px = DialogUnitsToPixels(*s, item.x, item.y, item.cx, item.cy);
        HWND control = CreateControl(item.className, item.text, item.style, px, dialog, item.id);
        s = FindDialog(dialog);
        if (!control || !s) {
            if (IsWindow(dialog)) DestroyWindow(dialog);
            return -1;
        }
        s->items.push_back(DialogItem{control, item.id});
    }

    // A loop ended by WM_QUIT or by the dialog's destruction leaves -1.
    user::RunModalLoop(owner, dialog, StartDialog, DialogKeys);
    int result = -1;
    if (const DialogState* ended = FindDialog(dialog); ended && ended->ended) result = ended->result;
    if (IsWindow(dialog)) DestroyWindow(dialog);
    return result;
}

void EndDialog(HWND dialog, int result) {
    if (DialogState* s = FindDialog(dialog)) {
        s->ended = true;
        s->result = result;
        // The owner is enabled before the dialog hides, so the activation
        // goes back to it rather than to some other window.
        user::EndModalLoop(dialog);
        ShowWindow(dialog, SW_HIDE);
    }
}
