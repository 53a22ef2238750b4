// The "COMBOBOX" class as a drop-down list (CBS_DROPDOWNLIST): a field that
// shows the selected item and a button with an arrow; a click, Alt+Down or
// F4 drops the list below the field in a popup of its own, a click on an
// item or Enter chooses it and closes the list, Escape or a click elsewhere
// closes it unchanged. Up and Down change the selection with the list
// closed. CBN_SELCHANGE tells the parent of every change made by the user.
#include <algorithm>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/gdi/gdi.h"
#include "platform/user/control_paint.h"
#include "platform/user/dialog_internal.h"
#include "platform/user/lparam_pointer.h"

namespace user::detail {
namespace {

constexpr const char* kDropClass = "ComboDropList";
constexpr UINT kKeyF4 = 0x73;  // VK_F4

// One combo box's whole state. selected and hot are indices into items, -1 for none; selected is
// the settled choice, hot only a candidate that replaces it when CloseDrop is told to choose.
struct ComboState {
    std::vector<std::string> items;
    int selected = -1;
    bool focused = false;
    HWND drop;       // the dropped list, 0 when closed
    int hot = -1;    // the item under the mouse or keys in the dropped list
    int top = 0;     // first item shown in the dropped list
    int listHeight;  // the dropped list's height from the template
};

// Keyed by handle value, from WM_CREATE to WM_DESTROY. An unordered_map keeps references to its
// elements valid while others are added, so a ComboState& survives the creation of another combo
// box.
std::unordered_map<WORD, ComboState>& States() {
    static std::unordered_map<WORD, ComboState> states;
    return states;
}
// The combo box each dropped list belongs to.
std::unordered_map<WORD, HWND>& DropOwners() {
    static std::unordered_map<WORD, HWND> owners;
    return owners;
}

// Never below 1, as VisibleRows and DropProcedure divide by it.
int RowHeight(HWND combo) {
    ControlDC dc(combo);
    return std::max(1, paint::TextHeight(dc.dc()));
}

// Whole rows that fit between the two one-pixel frame lines: a client height of 100 with rows of
// 16 gives (100 - 2) / 16 = 6. It measures the list only once s.drop is set, the field before
// that.
int VisibleRows(HWND combo, const ComboState& s) {
    RECT r;
    GetClientRect(s.drop ? s.drop : combo, &r);
    return std::max(1, (r.bottom - 2) / RowHeight(combo));
}

// Closes the list, making hot the selection when choose is set; does nothing when no list is open.
// s.drop and the owner entry are cleared before DestroyWindow, so a nested call returns at once
// and messages sent to the dying list go to DefWindowProc, not to this state.
void CloseDrop(HWND combo, ComboState& s, bool choose) {
    if (!s.drop) return;
    HWND drop = s.drop;
    s.drop = HWND{};
    DropOwners().erase(drop.value);
    if (GetCapture() == drop) ReleaseCapture();
    DestroyWindow(drop);
    // Confirming the item already selected is no change, so the parent then gets CBN_CLOSEUP
    // alone. A new selection is stored before either notice, so CB_GETCURSEL asked from the
    // parent's handler gives the new index.
    const bool changed = choose && s.hot >= 0 && s.hot != s.selected;
    if (changed) s.selected = s.hot;
    InvalidateRect(combo, nullptr, FALSE);
    NotifyParent(combo, CBN_CLOSEUP);
    if (changed) NotifyParent(combo, CBN_SELCHANGE);
}

void OpenDrop(HWND combo, ComboState& s) {
    if (s.drop || !IsWindowEnabled(combo)) return;
    // Sent before the items are counted, so a parent that fills the list on CBN_DROPDOWN gets a
    // popup of the right height.
    NotifyParent(combo, CBN_DROPDOWN);
    RECT r;
    GetClientRect(combo, &r);
    POINT below{0, r.bottom};
    ClientToScreen(combo, &below);
    const int rowH = RowHeight(combo);
    const int wanted = static_cast<int>(std::max<std::size_t>(1, s.items.size())) * rowH + 2;
    // As tall as the items need, within the template's limit and with room for at least one row.
    // Ten items with rows of 16 want 162; a listHeight of 100 cuts that to 100.
    const int height = std::max(rowH + 2, std::min(wanted, s.listHeight));
    s.hot = s.selected;
    s.top = 0;
    s.drop = CreateWindow(kDropClass, "", WS_POPUP | WS_VISIBLE, below.x, below.y, r.right, height, combo,
                          HMENU{}, HINSTANCE{}, nullptr);
    if (!s.drop) return;
    DropOwners()[s.drop.value] = combo;
    // Scrolls just far enough to show the selection on the last row: with 6 rows and item 8 hot,
    // top becomes 8 - 6 + 1 = 3 and items 3 to 8 show.
    if (s.hot >= VisibleRows(combo, s)) s.top = s.hot - VisibleRows(combo, s) + 1;
    // With the capture the list also gets presses outside itself, which is how a click elsewhere
    // closes it.
    SetCapture(s.drop);
    InvalidateRect(combo, nullptr, FALSE);
}

// Moves the highlight in the open list and scrolls the least that keeps it in view. An index
// outside the items is clamped, so callers can pass hot - 1 or hot + 1 unchecked. selected stays
// as it was.
void MoveHot(HWND combo, ComboState& s, int to) {
    if (s.items.empty()) return;
    s.hot = std::clamp(to, 0, static_cast<int>(s.items.size()) - 1);
    const int rows = VisibleRows(combo, s);
    if (s.hot < s.top) s.top = s.hot;
    if (s.hot >= s.top + rows) s.top = s.hot - rows + 1;
    InvalidateRect(s.drop, nullptr, FALSE);
}

// Changes the selection while the list is closed. Up on the first item or Down on the last is
// clamped back to the same index, so no CBN_SELCHANGE is sent.
void SelectByUser(HWND combo, ComboState& s, int to) {
    if (s.items.empty()) return;
    to = std::clamp(to, 0, static_cast<int>(s.items.size()) - 1);
    if (to == s.selected) return;
    s.selected = to;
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
    paint::Bevel(dc, RECT{button.left + 1, button.top + 1, button.right - 1, button.bottom - 1},
                 static_cast<bool>(s.drop));
    // The arrow with the bar under it, as the drop button showed it.
    RECT arrow = button;
    arrow.bottom -= 3;
    paint::Arrow(dc, arrow, false, enabled ? paint::kFrame : paint::kShadow);
    const int cx = (button.left + button.right) / 2;
    // For a button from y 0 to 22, arrow.bottom is 19 and the bar lies at (0 + 19 + 4) / 2 + 2 =
    // 13. It is 7 pixels wide, the right edge being exclusive.
    const int barY = (arrow.top + arrow.bottom + 4) / 2 + 2;
    paint::Fill(dc, RECT{cx - 3, barY, cx + 4, barY + 1}, enabled ? paint::kFrame : paint::kShadow);
    const int th = paint::TextHeight(dc);
    const RECT text{r.left + 2, (r.bottom - th) / 2, button.left - 2, (r.bottom - th) / 2 + th};
    if (s.selected >= 0) {
        const std::string& t = s.items[static_cast<std::size_t>(s.selected)];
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
    const int rowH = RowHeight(combo);
    for (int row = 0; row < VisibleRows(combo, s); ++row) {
        const int i = s.top + row;
        if (i >= static_cast<int>(s.items.size())) break;
        // Rows start below the frame line: with rows of 16, row 2 spans y 33 to 49. The row
        // formula in DropProcedure undoes this, (40 - 1) / 16 = 2, so the two must change
        // together.
        const RECT cell{1, 1 + row * rowH, r.right - 1, 1 + (row + 1) * rowH};
        const bool hot = i == s.hot;
        if (hot) paint::Fill(dc, cell, paint::kSelection);
        paint::Text(dc, cell.left + 2, cell.top, s.items[static_cast<std::size_t>(i)],
                    hot ? paint::kSelectionText : paint::kText);
    }
}

// Serves the popup for its combo box, going from list handle to owner and from owner to state.
// While the list is being created or destroyed it has no owner entry, and the default procedure
// answers.
LRESULT DropProcedure(HWND drop, UINT message, WPARAM wParam, LPARAM lParam) {
    auto owner = DropOwners().find(drop.value);
    if (owner == DropOwners().end()) return DefWindowProc(drop, message, wParam, lParam);
    const HWND combo = owner->second;
    auto found = States().find(combo.value);
    if (found == States().end()) return DefWindowProc(drop, message, wParam, lParam);
    ComboState& s = found->second;
    // Signed, because under the capture the mouse may be left of or above the list. Only the mouse
    // messages carry a position; the others do not use x, y and row.
    const int x = static_cast<std::int16_t>(LOWORD(lParam)), y = static_cast<std::int16_t>(HIWORD(lParam));
    RECT r;
    GetClientRect(drop, &r);
    const bool inside = x >= 0 && y >= 0 && x < r.right && y < r.bottom;
    const int row = s.top + (y - 1) / RowHeight(combo);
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
            if (inside && row < static_cast<int>(s.items.size())) MoveHot(combo, s, row);
            return 0;
        case WM_LBUTTONDOWN:
            if (!inside) {
                // A press on the field's own button closes the list too.
                CloseDrop(combo, s, false);
                return 0;
            }
            if (row < static_cast<int>(s.items.size())) MoveHot(combo, s, row);
            return 0;
        case WM_LBUTTONUP:
            // The release that ends the opening press on the field arrives here through the
            // capture, outside the list, and must leave it open. A release below the last item is
            // ignored too.
            if (inside && row < static_cast<int>(s.items.size())) {
                s.hot = row;
                CloseDrop(combo, s, true);
            }
            return 0;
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
            const int field = RowHeight(w) + 6;
            // The rest of the template's height goes to the list: a client height of 100 with a
            // field of 22 leaves 78. A template no taller than the field still gives the list a
            // field's height.
            s.listHeight = std::max(field, r.bottom - field);
            States()[w.value] = std::move(s);
            // The window itself is only the field.
            RECT outer;
            GetWindowRect(w, &outer);
            POINT at{outer.left, outer.top};
            ScreenToClient(GetParent(w), &at);
            MoveWindow(w, at.x, at.y, outer.right - outer.left, field, FALSE);
            return 0;
        }
        case WM_DESTROY: {
            auto it = States().find(w.value);
            // The owner entry goes before the list is destroyed, so DropProcedure no longer
            // reaches the state about to be erased. No CBN_CLOSEUP is sent on this way.
            if (it != States().end() && it->second.drop) {
                DropOwners().erase(it->second.drop.value);
                DestroyWindow(it->second.drop);
            }
            States().erase(w.value);
            return DefWindowProc(w, message, wParam, lParam);
        }
        default:
            break;
    }
    auto found = States().find(w.value);
    if (found == States().end()) return DefWindowProc(w, message, wParam, lParam);
    ComboState& s = found->second;
    const int count = static_cast<int>(s.items.size());
    // wParam is 16 bits unsigned, so a -1 arrives as 0xFFFF and becomes -1 again here.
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
            const char* text = LParamToPointer<const char>(lParam);
            std::string t = text ? text : "";
            std::size_t pos = s.items.size();
            // A sorted box puts the text after the items that compare less or equal without regard
            // to case, so equal texts keep the order in which they were added.
            if (static_cast<DWORD>(GetWindowLong(w, GWL_STYLE)) & CBS_SORT) {
                pos = 0;
                while (pos < s.items.size() && strcasecmp(s.items[pos].c_str(), t.c_str()) <= 0) ++pos;
            }
            s.items.insert(s.items.begin() + static_cast<std::ptrdiff_t>(pos), std::move(t));
            // Keeps the same item selected after the shift: with item 1 selected, inserting at 1
            // makes it 2. Appending shifts nothing, as pos is then beyond selected.
            if (s.selected >= static_cast<int>(pos)) ++s.selected;
            InvalidateRect(w, nullptr, FALSE);
            return static_cast<LRESULT>(pos);
        }
        case CB_DELETESTRING:
            if (index < 0 || index >= count) return CB_ERR;
            s.items.erase(s.items.begin() + index);
            // Deleting an earlier item moves the index down with the selected one, from 3 to 2.
            if (s.selected == index)
                s.selected = -1;
            else if (s.selected > index)
                --s.selected;
            InvalidateRect(w, nullptr, FALSE);
            return count - 1;
        case CB_RESETCONTENT:
            CloseDrop(w, s, false);
            s.items.clear();
            s.selected = -1;
            InvalidateRect(w, nullptr, FALSE);
            return CB_OKAY;
        case CB_GETCOUNT:
            return count;
        case CB_GETCURSEL:
            return s.selected;
        case CB_SETCURSEL:
            // An index out of range, -1 included, clears the selection and answers CB_ERR.
            // CBN_SELCHANGE is not sent, being for the user's changes.
            s.selected = index >= 0 && index < count ? index : -1;
            InvalidateRect(w, nullptr, FALSE);
            return s.selected >= 0 ? s.selected : CB_ERR;
        case CB_GETLBTEXTLEN:
            return index >= 0 && index < count
                       ? static_cast<LRESULT>(s.items[static_cast<std::size_t>(index)].size())
                       : CB_ERR;
        case CB_GETLBTEXT: {
            // As on the platform, the buffer must hold CB_GETLBTEXTLEN + 1 bytes.
            char* buffer = LParamToPointer<char>(lParam);
            if (index < 0 || index >= count || !buffer) return CB_ERR;
            const std::string& t = s.items[static_cast<std::size_t>(index)];
            std::memcpy(buffer, t.c_str(), t.size() + 1);
            return static_cast<LRESULT>(t.size());
        }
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
            // Alt+Up and Alt+Down both toggle the list, and closing it this way chooses the hot
            // item. Other system keys go on to DefWindowProc, which handles Alt+F4 and the system
            // menu.
            if (wParam == VK_DOWN || wParam == VK_UP) {
                if (s.drop)
                    CloseDrop(w, s, true);
                else
                    OpenDrop(w, s);
                return 0;
            }
            return DefWindowProc(w, message, wParam, lParam);
        case WM_KEYDOWN:
            if (wParam == kKeyF4) {
                if (s.drop)
                    CloseDrop(w, s, true);
                else
                    OpenDrop(w, s);
                return 0;
            }
            // With the list open the keys move only hot; the selection waits until the list is
            // closed by a choice, so passing over items sends no CBN_SELCHANGE.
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
                    SelectByUser(w, s, s.selected < 0 ? 0 : s.selected - 1);
                    break;
                case VK_DOWN:
                case VK_RIGHT:
                    SelectByUser(w, s, s.selected + 1);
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
    // find adds no entry, so asking about a window that is not a combo box gives false and leaves
    // the map unchanged.
    auto it = States().find(w.value);
    return it != States().end() && it->second.drop;
}

}  // namespace user::detail
