// The "LISTBOX" class, single selection: strings kept in order or sorted
// without regard to case (LBS_SORT), one selected item, notifications to the
// parent with LBS_NOTIFY (LBN_SELCHANGE when the user changes the selection,
// LBN_DBLCLK on a double click), the arrow and page keys, a first letter
// jumping to the next item that starts with it, with WS_VSCROLL a scroll
// bar whose arrows, page areas and thumb work with the mouse, and with
// LBS_OWNERDRAWFIXED rows of the owner's height that the owner draws.
#include <algorithm>

#include "platform/gdi/gdi.h"
#include "platform/kernel/rect.h"
#include "platform/user/dialog/controls/item_list.h"
#include "platform/user/dialog/dialog_internal.h"
#include "platform/user/look/control_paint.h"
#include "platform/user/lparam_pointer.h"

namespace user::detail {
namespace {

// What a held mouse button is doing: selecting rows or moving the scroll bar's thumb. While it is
// not None the control has asked for the mouse capture.
enum class Drag { None, Items, Thumb };

// Attached to the window in WM_CREATE and dropped in WM_DESTROY. The procedure changes it through
// the helpers below, which work out the geometry afresh from the window and this state.
struct ListState : ClassData {
    ItemList list;
    // Zero means that no owner has measured the rows, and LayoutOf then takes the font's height.
    int ownerRowHeight = 0;  // LBS_OWNERDRAWFIXED: what the owner measured
    // Index of the first row shown. SetTop keeps it between 0 and MaxTop.
    int top = 0;
    bool focused = false;
    Drag drag = Drag::None;
    int thumbGrab = 0;  // pixels from the thumb's top where it was grabbed
};

struct Layout {
    RECT items;     // where the rows are drawn
    RECT bar;       // the scroll bar (empty without WS_VSCROLL)
    RECT up, down;  // its arrow boxes
    RECT track;     // between them
    int rowHeight;
    int rows;  // whole rows that fit
};

// Nothing is cached, so a new size, style or row height takes effect at the next call. Callers
// that change the state get a matching layout only by calling again.
Layout LayoutOf(HWND w) {
    Layout l{};
    RECT r;
    GetClientRect(w, &r);
    const int b = DrawsOwnBorder(w) ? 1 : 0;
    l.items = kernel::Inset(r, b);
    if (StyleOf(w) & WS_VSCROLL) {
        l.bar = RECT{r.right - paint::kScrollWidth, r.top, r.right, r.bottom};
        l.items.right = l.bar.left;
        // In a short control the two arrow boxes share the height equally, so they do not overlap
        // and the track between them shrinks to nothing or one pixel.
        const int arrow = std::min(paint::kScrollWidth, (l.bar.bottom - l.bar.top) / 2);
        l.up = RECT{l.bar.left, l.bar.top, l.bar.right, l.bar.top + arrow};
        l.down = RECT{l.bar.left, l.bar.bottom - arrow, l.bar.right, l.bar.bottom};
        l.track = RECT{l.bar.left, l.up.bottom, l.bar.right, l.down.top};
    }
    const ListState* s = ClassDataOf<ListState>(w);
    l.rowHeight = s && s->ownerRowHeight ? s->ownerRowHeight : ListRowHeight(w);
    // At least one row, even when the box is lower than a row, so paging and clamping have a
    // usable count. The division needs a row height above 0, which both sources ensure.
    l.rows = std::max(1, (l.items.bottom - l.items.top) / l.rowHeight);
    return l;
}

// The highest top that still fills the view: 25 items with 5 whole rows give 20. A list that fits
// gives 0.
int MaxTop(const ListState& s, const Layout& l) {
    return std::max(0, s.list.count() - l.rows);
}

// The thumb's box in the track, or an empty box when nothing scrolls.
RECT Thumb(const ListState& s, const Layout& l) {
    // Top runs over range while the thumb's upper edge runs over span, the track less the thumb's
    // own height. With range 20, span 100 and top 5, the thumb sits 25 pixels down the track. The
    // early return also guards the division by range.
    const int range = MaxTop(s, l);
    const int span = l.track.bottom - l.track.top - paint::kScrollWidth;
    if (range <= 0 || span <= 0) return RECT{};
    const int y = l.track.top + span * std::min(s.top, range) / range;
    return RECT{l.track.left, y, l.track.right, y + paint::kScrollWidth};
}

// Takes any value, so callers may pass top - 1 at the first row or a whole page too far. Repaints
// only when top really moves.
void SetTop(HWND w, ListState& s, int top) {
    top = std::clamp(top, 0, MaxTop(s, LayoutOf(w)));
    if (top != s.top) {
        s.top = top;
        InvalidateRect(w, nullptr, FALSE);
    }
}

// Scrolls no further than needed to bring the item into view, and leaves top alone when the item
// is already visible.
void ShowItem(HWND w, ListState& s, int i) {
    const int top = TopShowing(s.top, i, LayoutOf(w).rows);
    if (top != s.top) SetTop(w, s, top);
}

// Selects an item for the user: notifies when the selection changed.
void UserSelect(HWND w, ListState& s, int i) {
    // Also needed by the next line: with no items the upper bound would be -1, below the lower
    // one, which std::clamp does not allow.
    if (s.list.items.empty()) return;
    i = std::clamp(i, 0, s.list.count() - 1);
    // Comes before the test for an unchanged selection, so choosing the selected item again still
    // scrolls it back into view, without a notification.
    ShowItem(w, s, i);
    if (i == s.list.selected) return;
    s.list.selected = i;
    InvalidateRect(w, nullptr, FALSE);
    // Sent last, so a parent that asks for the selection in its handler gets the new one.
    // LB_SETCURSEL does not come through here and sends nothing.
    if (StyleOf(w) & LBS_NOTIFY) NotifyParent(w, LBN_SELCHANGE);
}

LRESULT Insert(HWND w, ListState& s, int at, const char* text, bool sorted) {
    // Item indices travel in a 16-bit signed word.
    if (s.list.count() >= 32767) return LB_ERRSPACE;
    const int i = s.list.insert(at, text, sorted);
    if (i < 0) return LB_ERR;
    // Top is left as it is, so an item inserted above the view shifts the visible rows down by
    // one.
    InvalidateRect(w, nullptr, FALSE);
    return i;
}

bool OwnerDraws(HWND w) {
    return (StyleOf(w) & LBS_OWNERDRAWFIXED) != 0;
}

// Asks the parent once, at creation. The structure lives on this stack frame and is valid only
// during the SendMessage.
void MeasureOwnerRows(HWND w, ListState& s) {
    RECT r;
    GetClientRect(w, &r);
    MEASUREITEMSTRUCT mis{};
    mis.CtlType = ODT_LISTBOX;
    mis.CtlID = static_cast<UINT>(ControlId(w));
    mis.itemWidth = static_cast<UINT>(r.right);
    // Filled in beforehand, so an owner that leaves the field alone gets rows of the font's
    // height.
    mis.itemHeight = static_cast<UINT>(ListRowHeight(w));
    SendMessage(GetParent(w), WM_MEASUREITEM, mis.CtlID, PointerToLParam(&mis));
    // The lower bound keeps the height usable as a divisor and distinct from 0, the mark for rows
    // that were not measured.
    s.ownerRowHeight = std::clamp(static_cast<int>(mis.itemHeight), 1, 255);
}

// The owner's row, drawn clipped to it.
void DrawOwnerRow(HWND w, HDC dc, RECT cell, int i, const ListState& s) {
    DRAWITEMSTRUCT dis{};
    dis.CtlType = ODT_LISTBOX;
    dis.CtlID = static_cast<UINT>(ControlId(w));
    dis.itemID = static_cast<UINT>(i);
    dis.itemAction = ODA_DRAWENTIRE;
    dis.itemState = (i == s.list.selected ? ODS_SELECTED : 0) | (s.focused ? ODS_FOCUS : 0) |
                    (IsWindowEnabled(w) ? 0 : ODS_DISABLED);
    dis.hwndItem = w;
    dis.hDC = dc;
    dis.rcItem = cell;
    dis.itemData = s.list.items[static_cast<std::size_t>(i)].data;
    // Clipping can only be narrowed by IntersectClipRect, so it must be restored after each row;
    // otherwise the next row would be cut to its overlap with this one, which is empty.
    const int saved = SaveDC(dc);
    IntersectClipRect(dc, cell.left, cell.top, cell.right, cell.bottom);
    SendMessage(GetParent(w), WM_DRAWITEM, dis.CtlID, PointerToLParam(&dis));
    RestoreDC(dc, saved);
}

void Paint(HWND w, HDC dc, const ListState& s) {
    const Layout l = LayoutOf(w);
    RECT r;
    GetClientRect(w, &r);
    paint::Fill(dc, r, paint::kWindow);
    if (DrawsOwnBorder(w)) paint::Frame(dc, r, paint::kFrame);
    const bool enabled = IsWindowEnabled(w);
    // Goes one row past the whole rows so that a partly visible last row is drawn too. When the
    // rows fit exactly, the test on cell.top ends the loop before it.
    for (int row = 0; row <= l.rows; ++row) {
        const int i = s.top + row;
        if (i >= s.list.count()) break;
        const RECT cell{l.items.left, l.items.top + row * l.rowHeight, l.items.right,
                        l.items.top + (row + 1) * l.rowHeight};
        if (cell.top >= l.items.bottom) break;
        const bool sel = i == s.list.selected;
        if (OwnerDraws(w))
            DrawOwnerRow(w, dc, cell, i, s);
        else
            PaintListRow(dc, cell, s.list.text(i), sel, enabled);
        if (sel && s.focused) paint::FocusFrame(dc, cell);
    }
    // With no items there is no row to carry the focus, so the frame goes where the first row
    // would be.
    if (s.list.items.empty() && s.focused)
        paint::FocusFrame(dc, RECT{l.items.left, l.items.top, l.items.right, l.items.top + l.rowHeight});
    if (StyleOf(w) & WS_VSCROLL) {
        paint::Fill(dc, l.bar, paint::kFace);
        paint::Frame(dc, l.bar, paint::kFrame);
        paint::Bevel(dc, kernel::Inset(l.up, 1), false);
        paint::Bevel(dc, kernel::Inset(l.down, 1), false);
        paint::Frame(dc, RECT{l.up.left, l.up.bottom - 1, l.up.right, l.up.bottom}, paint::kFrame);
        paint::Frame(dc, RECT{l.down.left, l.down.top, l.down.right, l.down.top + 1}, paint::kFrame);
        // Only the colour of the arrows depends on this; the bar itself is drawn even when the
        // list fits.
        const bool scrolls = MaxTop(s, l) > 0 && enabled;
        paint::Arrow(dc, l.up, true, scrolls ? paint::kFrame : paint::kShadow);
        paint::Arrow(dc, l.down, false, scrolls ? paint::kFrame : paint::kShadow);
        const RECT thumb = Thumb(s, l);
        if (thumb.bottom > thumb.top) {
            paint::Frame(dc, thumb, paint::kFrame);
            paint::Bevel(dc, kernel::Inset(thumb, 1), false);
        }
    }
}

// Tests the regions from the outside in: an arrow box moves one row, the thumb starts a drag, and
// the track above or below it moves a page of whole rows. When everything fits there is no thumb,
// and a press on the track does nothing.
void ScrollBarClick(HWND w, ListState& s, const Layout& l, int y) {
    if (y < l.up.bottom)
        SetTop(w, s, s.top - 1);
    else if (y >= l.down.top)
        SetTop(w, s, s.top + 1);
    else {
        const RECT thumb = Thumb(s, l);
        if (thumb.bottom > thumb.top && y >= thumb.top && y < thumb.bottom) {
            s.drag = Drag::Thumb;
            // Remembering where the thumb was grabbed keeps it from jumping so that its top edge
            // meets the pointer at the first move.
            s.thumbGrab = y - thumb.top;
            SetCapture(w);
        } else if (thumb.bottom > thumb.top) {
            SetTop(w, s, y < thumb.top ? s.top - l.rows : s.top + l.rows);
        }
    }
}

void DragThumb(HWND w, ListState& s, int y) {
    const Layout l = LayoutOf(w);
    const int span = l.track.bottom - l.track.top - paint::kScrollWidth;
    if (span <= 0) return;
    const int pos = std::clamp(y - s.thumbGrab - l.track.top, 0, span);
    // The inverse of Thumb, rounded to the nearest row by adding half the span: with 20 as the
    // highest top and a span of 100, pixel 23 gives (460 + 50) / 100 = 5.
    SetTop(w, s, (pos * MaxTop(s, l) + span / 2) / span);
}

// Serves dragging: a pointer above or below the list counts as the first or last whole row in
// view, so it does not scroll. The result can lie past the last item, and the caller must limit
// it.
int RowAt(HWND w, const ListState& s, int y) {
    const Layout l = LayoutOf(w);
    const int row = (y - l.items.top) / l.rowHeight;
    return s.top + std::clamp(row, 0, l.rows - 1);
}

}  // namespace

// Creation and destruction are handled before the state is looked up; without a state the message
// goes to the default procedure. The user's input ends in UserSelect or SetTop, while the LB_
// messages work on the list directly and then bring top and the display into line.
LRESULT ListBoxProcedure(HWND w, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CREATE: {
            auto state = std::make_unique<ListState>();
            // Moving the unique_ptr hands over ownership but does not move the object, so this
            // reference stays valid.
            ListState& made = *state;
            // Attached before the owner is asked for a height, so that messages it sends back
            // while answering find the state.
            SetClassData(w, std::move(state));
            if (OwnerDraws(w)) MeasureOwnerRows(w, made);
            return 0;
        }
        case WM_DESTROY:
            SetClassData(w, nullptr);
            return DefWindowProc(w, message, wParam, lParam);
        default:
            break;
    }
    ListState* state = ClassDataOf<ListState>(w);
    if (!state) return DefWindowProc(w, message, wParam, lParam);
    ListState& s = *state;
    const int count = s.list.count();
    // Read as a signed 16-bit word, so that -1 arrives as -1 whatever the width of WPARAM.
    const int index = static_cast<std::int16_t>(wParam);
    switch (message) {
        case WM_GETDLGCODE:
            return DLGC_WANTARROWS | DLGC_WANTCHARS;
        case WM_ERASEBKGND:
            return 1;
        case WM_PAINT: {
            ControlPaint p(w);
            Paint(w, p.dc(), s);
            return 0;
        }
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
            s.focused = message == WM_SETFOCUS;
            InvalidateRect(w, nullptr, FALSE);
            return 0;
        case WM_ENABLE:
            InvalidateRect(w, nullptr, FALSE);
            return 0;
        case LB_ADDSTRING:
            // The index -1 appends, and is ignored when the list is sorted.
            return Insert(w, s, -1, LParamToPointer<const char>(lParam), (StyleOf(w) & LBS_SORT) != 0);
        case LB_INSERTSTRING:
            // Puts the item where it was asked for, even with LBS_SORT.
            return Insert(w, s, index, LParamToPointer<const char>(lParam), false);
        case LB_DELETESTRING: {
            const int left = s.list.erase(index);
            if (left < 0) return LB_ERR;
            // Passing the current top clamps it to the shorter list: with 10 items, 4 rows and top
            // 6, a deletion lowers top to 5. The repaint below is still needed when top stays.
            SetTop(w, s, s.top);
            InvalidateRect(w, nullptr, FALSE);
            return left;
        }
        case LB_RESETCONTENT:
            s.list.clear();
            s.top = 0;
            InvalidateRect(w, nullptr, FALSE);
            return 0;
        case LB_SETCURSEL:
            // An index outside the list, -1 included, clears the selection and gives LB_ERR.
            if (!s.list.has(index)) {
                s.list.selected = -1;
                InvalidateRect(w, nullptr, FALSE);
                return LB_ERR;
            }
            s.list.selected = index;
            ShowItem(w, s, index);
            InvalidateRect(w, nullptr, FALSE);
            return index;
        case LB_GETCURSEL:
            return s.list.selected;
        case LB_GETCOUNT:
            return count;
        case LB_GETTEXTLEN:
            return s.list.textLength(index);
        case LB_GETTEXT:
            // As on the platform, the buffer must hold LB_GETTEXTLEN + 1 bytes.
            return s.list.copyText(index, LParamToPointer<char>(lParam));
        case LB_GETITEMDATA:
            return s.list.has(index)
                       ? static_cast<LRESULT>(s.list.items[static_cast<std::size_t>(index)].data)
                       : LB_ERR;
        case LB_SETITEMDATA:
            if (!s.list.has(index)) return LB_ERR;
            s.list.items[static_cast<std::size_t>(index)].data = static_cast<DWORD>(lParam);
            return LB_OKAY;
        case LB_GETTOPINDEX:
            return s.top;
        case LB_SETTOPINDEX:
            SetTop(w, s, index);
            return LB_OKAY;
        case LB_GETITEMRECT: {
            RECT* r = LParamToPointer<RECT>(lParam);
            if (!r || index < 0 || index >= count) return LB_ERR;
            const Layout l = LayoutOf(w);
            // Also answers for an item out of view: with top 5 and 16-pixel rows, item 2 starts 48
            // pixels above the list area.
            const int y = l.items.top + (index - s.top) * l.rowHeight;
            *r = RECT{l.items.left, y, l.items.right, y + l.rowHeight};
            return LB_OKAY;
        }
        case LB_FINDSTRING:
            return s.list.findPrefix(index, LParamToPointer<const char>(lParam));
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK: {
            if (GetFocus() != w) SetFocus(w);
            const int x = static_cast<std::int16_t>(LOWORD(lParam)),
                      y = static_cast<std::int16_t>(HIWORD(lParam));
            const Layout l = LayoutOf(w);
            if ((StyleOf(w) & WS_VSCROLL) && kernel::Contains(l.bar, POINT{x, y})) {
                ScrollBarClick(w, s, l, y);
                return 0;
            }
            // Leaves y at or below the area's top, so the division that follows cannot get a
            // negative row.
            if (!kernel::Contains(l.items, POINT{x, y})) return 0;
            // Unlike RowAt this does not limit the row, so a click on a partly visible last row
            // selects it and UserSelect then scrolls it fully into view.
            const int i = (y - l.items.top) / l.rowHeight + s.top;
            if (i >= count) return 0;
            UserSelect(w, s, i);
            if (message == WM_LBUTTONDBLCLK) {
                // Sent even if the selection did not change, and after any LBN_SELCHANGE from
                // UserSelect.
                if (StyleOf(w) & LBS_NOTIFY) NotifyParent(w, LBN_DBLCLK);
            } else {
                s.drag = Drag::Items;
                SetCapture(w);
            }
            return 0;
        }
        case WM_MOUSEMOVE: {
            const int y = static_cast<std::int16_t>(HIWORD(lParam));
            if (s.drag == Drag::Thumb) DragThumb(w, s, y);
            // RowAt can point below the last item when the list does not fill the box; the min
            // then holds the selection on the last one.
            if (s.drag == Drag::Items && count > 0) UserSelect(w, s, std::min(RowAt(w, s, y), count - 1));
            return 0;
        }
        case WM_MOUSEWHEEL:
            // A positive delta moves towards the start. Multiplying before dividing lets part of a
            // wheel step still count when the product reaches WHEEL_DELTA.
            SetTop(w, s, s.top - kWheelScrollLines * static_cast<std::int16_t>(wParam) / WHEEL_DELTA);
            return 0;
        case WM_LBUTTONUP:
            if (s.drag != Drag::None) {
                s.drag = Drag::None;
                ReleaseCapture();
            }
            return 0;
        case WM_KEYDOWN: {
            const int rows = LayoutOf(w).rows;
            const int cur = s.list.selected < 0 ? -1 : s.list.selected;
            switch (wParam) {
                case VK_UP:
                    // Without a selection Up picks the first item; at item 0 the clamp in
                    // UserSelect holds it there.
                    UserSelect(w, s, cur < 0 ? 0 : cur - 1);
                    break;
                case VK_DOWN:
                    // No special case is needed here: without a selection cur is -1, and adding 1
                    // gives the first item.
                    UserSelect(w, s, cur + 1);
                    break;
                case VK_PRIOR:
                    // A page is one less than the visible rows, which leaves one row in common:
                    // with 5 rows, item 7 goes to item 3.
                    UserSelect(w, s, cur - (rows - 1));
                    break;
                case VK_NEXT:
                    UserSelect(w, s, cur < 0 ? rows - 1 : cur + (rows - 1));
                    break;
                case VK_HOME:
                    UserSelect(w, s, 0);
                    break;
                case VK_END:
                    // An empty list gives -1 here, which UserSelect discards before clamping.
                    UserSelect(w, s, count - 1);
                    break;
                default:
                    break;
            }
            return 0;
        }
        case WM_CHAR: {
            // The search takes a terminated string, so the typed character is made into a prefix
            // of length one.
            const char key[2] = {static_cast<char>(wParam), 0};
            if (static_cast<unsigned char>(key[0]) < 0x20) return 0;
            // Starting from the selection makes repeated presses cycle: with apple, avocado and
            // banana, pressing "a" on item 0 goes to 1, and pressing it again wraps back to 0.
            const LRESULT i = ListBoxProcedure(w, LB_FINDSTRING, static_cast<WPARAM>(s.list.selected),
                                               PointerToLParam(key));
            if (i >= 0) UserSelect(w, s, static_cast<int>(i));
            return 0;
        }
        default:
            return DefWindowProc(w, message, wParam, lParam);
    }
}

}  // namespace user::detail
