// The "COMBOBOX" class as a drop-down list (CBS_DROPDOWNLIST): a field that
// shows the selected item and a button with an arrow; a click, Alt+Down or
// F4 drops the list below the field in a popup of its own, which never takes
// the activation. While it is down, Up and Down move in it, a click on an
// item or Enter chooses it and closes the list, Alt+Up or Alt+Down closes it
// on the item shown, Escape, F4 or a click elsewhere close it unchanged. Up
// and Down change the selection with the list closed. CBN_SELCHANGE tells
// the parent of every change made by the user.
#include <algorithm>
#include <string>
#include <utility>

#include "platform/gdi/gdi.h"
#include "platform/kernel/rect.h"
#include "platform/user/dialog/controls/item_list.h"
#include "platform/user/dialog/dialog_internal.h"
#include "platform/user/look/control_paint.h"
#include "platform/user/lparam_pointer.h"

namespace user::detail {
namespace {

constexpr const char* kDropClass = "ComboDropList";

struct ComboState : ClassData {
    ItemList list;
    bool focused = false;
    HWND drop;       // the dropped list, 0 when closed
    int hot = -1;    // the item under the mouse or keys in the dropped list
    int top = 0;     // first item shown in the dropped list
    int listHeight;  // the dropped list's height from the template
};

// What a dropped list keeps: the combo box it belongs to.
struct DropState : ClassData {
    explicit DropState(HWND c) : combo(c) {}
    HWND combo;
};

int VisibleRows(HWND combo, const ComboState& s) {
    RECT r;
    GetClientRect(s.drop ? s.drop : combo, &r);
    return std::max(1, (r.bottom - 2) / ListRowHeight(combo));
}

void CloseDrop(HWND combo, ComboState& s, bool choose) {
    if (!s.drop) return;
    HWND drop = s.drop;
    s.drop = HWND{};
    SetClassData(drop, nullptr);
    if (GetCapture() == drop) ReleaseCapture();
    DestroyWindow(drop);
    // Items may have been removed while the list was down.
    const bool changed = choose && s.hot >= 0 && s.hot < s.list.count() && s.hot != s.list.selected;
    if (changed) s.list.selected = s.hot;
    InvalidateRect(combo, nullptr, FALSE);
    NotifyParent(combo, CBN_CLOSEUP);
    if (changed) NotifyParent(combo, CBN_SELCHANGE);
}

void OpenDrop(HWND combo, ComboState& s) {
    if (s.drop || !IsWindowEnabled(combo)) return;
    NotifyParent(combo, CBN_DROPDOWN);
    RECT r;
    GetClientRect(combo, &r);
    POINT below{0, r.bottom};
    ClientToScreen(combo, &below);
    const int rowH = ListRowHeight(combo);
    const int wanted = std::max(1, s.list.count()) * rowH + 2;
    const int height = std::max(rowH + 2, std::min(wanted, s.listHeight));
    s.hot = s.list.selected;
    s.top = 0;
    s.drop = CreateWindow(kDropClass, "", WS_POPUP, below.x, below.y, r.right, height, combo, HMENU{},
                          HINSTANCE{}, nullptr);
    if (!s.drop) return;
    SetClassData(s.drop, std::make_unique<DropState>(combo));
    s.top = TopShowing(0, s.hot, VisibleRows(combo, s));
    // The list never takes the activation: the dialog keeps its caption and
    // the combo box the keyboard, which works the list while it is down.
    ShowWindow(s.drop, SW_SHOWNOACTIVATE);
    SetCapture(s.drop);
    InvalidateRect(combo, nullptr, FALSE);
}

void MoveHot(HWND combo, ComboState& s, int to) {
    if (s.list.items.empty()) return;
    s.hot = std::clamp(to, 0, s.list.count() - 1);
    s.top = TopShowing(s.top, s.hot, VisibleRows(combo, s));
    InvalidateRect(s.drop, nullptr, FALSE);
}

void SelectByUser(HWND combo, ComboState& s, int to) {
    if (s.list.items.empty()) return;
    to = std::clamp(to, 0, s.list.count() - 1);
    if (to == s.list.selected) return;
    s.list.selected = to;
    InvalidateRect(combo, nullptr, FALSE);
    NotifyParent(combo, CBN_SELCHANGE);
}

void PaintField(HWND w, HDC dc, const ComboState& s) {
    RECT r;
    GetClientRect(w, &r);
    const bool enabled = IsWindowEnabled(w);
    paint::Fill(dc, r, paint::kWindow);
    paint::Frame(dc, r, paint::kFrame);
    const RECT button{r.right - paint::kScrollWidth, r.top, r.right, r.bottom};
    paint::Frame(dc, button, paint::kFrame);
    paint::Bevel(dc, kernel::Inset(button, 1), static_cast<bool>(s.drop));
    // The arrow with the bar under it, as the drop button showed it.
    RECT arrow = button;
    arrow.bottom -= 3;
    paint::Arrow(dc, arrow, false, enabled ? paint::kFrame : paint::kShadow);
    const int cx = (button.left + button.right) / 2;
    const int barY = (arrow.top + arrow.bottom + 4) / 2 + 2;
    paint::Fill(dc, RECT{cx - 3, barY, cx + 4, barY + 1}, enabled ? paint::kFrame : paint::kShadow);
    const int th = paint::TextHeight(dc);
    const RECT text{r.left + 2, (r.bottom - th) / 2, button.left - 2, (r.bottom - th) / 2 + th};
    if (s.list.selected >= 0) {
        const std::string& t = s.list.text(s.list.selected);
        if (s.focused && !s.drop) paint::Fill(dc, text, paint::kSelection);
        paint::Text(dc, text.left + 1, text.top, t,
                    !enabled                 ? paint::kGrayText
                    : (s.focused && !s.drop) ? paint::kSelectionText
                                             : paint::kText);
    }
    if (s.focused && !s.drop) paint::FocusFrame(dc, text);
}

void PaintDrop(HWND drop, HDC dc, HWND combo, const ComboState& s) {
    RECT r;
    GetClientRect(drop, &r);
    paint::Fill(dc, r, paint::kWindow);
    paint::Frame(dc, r, paint::kFrame);
    const int rowH = ListRowHeight(combo);
    for (int row = 0; row < VisibleRows(combo, s); ++row) {
        const int i = s.top + row;
        if (i >= s.list.count()) break;
        // The list is dropped only while the combo box is enabled.
        const RECT cell{1, 1 + row * rowH, r.right - 1, 1 + (row + 1) * rowH};
        PaintListRow(dc, cell, s.list.text(i), i == s.hot, true);
    }
}

LRESULT DropProcedure(HWND drop, UINT message, WPARAM wParam, LPARAM lParam) {
    const DropState* owner = ClassDataOf<DropState>(drop);
    ComboState* state = owner ? ClassDataOf<ComboState>(owner->combo) : nullptr;
    if (!state) return DefWindowProc(drop, message, wParam, lParam);
    const HWND combo = owner->combo;
    ComboState& s = *state;
    const int x = static_cast<std::int16_t>(LOWORD(lParam)), y = static_cast<std::int16_t>(HIWORD(lParam));
    RECT r;
    GetClientRect(drop, &r);
    const bool inside = x >= 0 && y >= 0 && x < r.right && y < r.bottom;
    const int row = s.top + (y - 1) / ListRowHeight(combo);
    switch (message) {
        case WM_ERASEBKGND:
            return 1;
        case WM_PAINT: {
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(drop, &ps);
            HFONT old = SelectObject(dc, ControlFont(combo));
            PaintDrop(drop, dc, combo, s);
            SelectObject(dc, old);
            EndPaint(drop, &ps);
            return 0;
        }
        case WM_MOUSEMOVE:
            if (inside && row < s.list.count()) MoveHot(combo, s, row);
            return 0;
        case WM_LBUTTONDOWN:
            if (!inside) {
                // A press on the field's own button closes the list too.
                CloseDrop(combo, s, false);
                return 0;
            }
            if (row < s.list.count()) MoveHot(combo, s, row);
            return 0;
        case WM_LBUTTONUP:
            if (inside && row < s.list.count()) {
                s.hot = row;
                CloseDrop(combo, s, true);
            }
            return 0;
        case WM_MOUSEWHEEL: {
            const int lines = -kWheelScrollLines * static_cast<std::int16_t>(wParam) / WHEEL_DELTA;
            const int top = std::clamp(s.top + lines, 0, std::max(0, s.list.count() - VisibleRows(combo, s)));
            if (top != s.top) {
                s.top = top;
                InvalidateRect(drop, nullptr, FALSE);
            }
            return 0;
        }
        default:
            return DefWindowProc(drop, message, wParam, lParam);
    }
}

}  // namespace

LRESULT ComboBoxProcedure(HWND w, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CREATE: {
            if (WNDCLASS wc{}; !GetClassInfo(HINSTANCE{}, kDropClass, &wc)) {
                wc.lpfnWndProc = DropProcedure;
                wc.lpszClassName = kDropClass;
                RegisterClass(&wc);
            }
            // The template's height is that of the field with its list dropped.
            RECT r;
            GetClientRect(w, &r);
            ComboState s;
            const int field = ListRowHeight(w) + 6;
            s.listHeight = std::max(field, r.bottom - field);
            SetClassData(w, std::make_unique<ComboState>(std::move(s)));
            // The window itself is only the field.
            RECT outer;
            GetWindowRect(w, &outer);
            POINT at{outer.left, outer.top};
            ScreenToClient(GetParent(w), &at);
            MoveWindow(w, at.x, at.y, outer.right - outer.left, field, FALSE);
            return 0;
        }
        case WM_DESTROY: {
            if (ComboState* s = ClassDataOf<ComboState>(w); s && s->drop) {
                const HWND drop = std::exchange(s->drop, HWND{});
                SetClassData(drop, nullptr);
                DestroyWindow(drop);
            }
            SetClassData(w, nullptr);
            return DefWindowProc(w, message, wParam, lParam);
        }
        default:
            break;
    }
    ComboState* state = ClassDataOf<ComboState>(w);
    if (!state) return DefWindowProc(w, message, wParam, lParam);
    ComboState& s = *state;
    const int count = s.list.count();
    const int index = static_cast<std::int16_t>(wParam);
    switch (message) {
        case WM_GETDLGCODE:
            return DLGC_WANTARROWS | DLGC_WANTCHARS;
        case WM_ERASEBKGND:
            return 1;
        case WM_PAINT: {
            ControlPaint p(w);
            PaintField(w, p.dc(), s);
            return 0;
        }
        case WM_SETFOCUS:
            s.focused = true;
            InvalidateRect(w, nullptr, FALSE);
            return 0;
        case WM_KILLFOCUS:
            s.focused = false;
            CloseDrop(w, s, false);
            InvalidateRect(w, nullptr, FALSE);
            return 0;
        case WM_ENABLE:
            if (!wParam) CloseDrop(w, s, false);
            InvalidateRect(w, nullptr, FALSE);
            return 0;
        case CB_ADDSTRING: {
            const int i =
                s.list.insert(-1, LParamToPointer<const char>(lParam), (StyleOf(w) & CBS_SORT) != 0);
            InvalidateRect(w, nullptr, FALSE);
            return i;
        }
        case CB_DELETESTRING: {
            const int left = s.list.erase(index);
            if (left < 0) return CB_ERR;
            InvalidateRect(w, nullptr, FALSE);
            return left;
        }
        case CB_RESETCONTENT:
            CloseDrop(w, s, false);
            s.list.clear();
            InvalidateRect(w, nullptr, FALSE);
            return CB_OKAY;
        case CB_GETCOUNT:
            return count;
        case CB_GETCURSEL:
            return s.list.selected;
        case CB_SETCURSEL:
            s.list.selected = s.list.has(index) ? index : -1;
            InvalidateRect(w, nullptr, FALSE);
            return s.list.selected >= 0 ? s.list.selected : CB_ERR;
        case CB_GETLBTEXTLEN:
            return s.list.textLength(index);
        case CB_GETLBTEXT:
            // As on the platform, the buffer must hold CB_GETLBTEXTLEN + 1 bytes.
            return s.list.copyText(index, LParamToPointer<char>(lParam));
        case CB_SHOWDROPDOWN:
            if (wParam)
                OpenDrop(w, s);
            else
                CloseDrop(w, s, false);
            return TRUE;
        case CB_GETDROPPEDSTATE:
            return s.drop ? TRUE : FALSE;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
            if (GetFocus() != w) SetFocus(w);
            if (s.drop)
                CloseDrop(w, s, false);
            else
                OpenDrop(w, s);
            return 0;
        case WM_SYSKEYDOWN:
            if (wParam == VK_DOWN || wParam == VK_UP) {
                if (s.drop)
                    CloseDrop(w, s, true);
                else
                    OpenDrop(w, s);
                return 0;
            }
            return DefWindowProc(w, message, wParam, lParam);
        case WM_KEYDOWN:
            if (wParam == VK_F4) {
                if (s.drop)
                    CloseDrop(w, s, false);
                else
                    OpenDrop(w, s);
                return 0;
            }
            if (s.drop) {
                switch (wParam) {
                    case VK_UP:
                        MoveHot(w, s, s.hot < 0 ? 0 : s.hot - 1);
                        break;
                    case VK_DOWN:
                        MoveHot(w, s, s.hot + 1);
                        break;
                    case VK_HOME:
                        MoveHot(w, s, 0);
                        break;
                    case VK_END:
                        MoveHot(w, s, count - 1);
                        break;
                    case VK_RETURN:
                        CloseDrop(w, s, true);
                        break;
                    case VK_ESCAPE:
                        CloseDrop(w, s, false);
                        break;
                    default:
                        break;
                }
                return 0;
            }
            switch (wParam) {
                case VK_UP:
                case VK_LEFT:
                    SelectByUser(w, s, s.list.selected < 0 ? 0 : s.list.selected - 1);
                    break;
                case VK_DOWN:
                case VK_RIGHT:
                    SelectByUser(w, s, s.list.selected + 1);
                    break;
                case VK_HOME:
                    SelectByUser(w, s, 0);
                    break;
                case VK_END:
                    SelectByUser(w, s, count - 1);
                    break;
                default:
                    break;
            }
            return 0;
        default:
            return DefWindowProc(w, message, wParam, lParam);
    }
}

// While the list is dropped, Enter and Escape belong to it, not to the dialog.
bool ComboIsDropped(HWND w) {
    const ComboState* s = ClassDataOf<ComboState>(w);
    return s && s->drop;
}

}  // namespace user::detail
