// The "BUTTON" class: push buttons (the default one with a heavier frame),
// radio buttons, group boxes and owner-drawn buttons. A button shows its
// pressed look while the mouse is held on it and sends BN_CLICKED when the
// button is released inside it. Radio buttons change their check only when
// told (BM_SETCHECK), except BS_AUTORADIOBUTTON, which checks itself and
// clears the other automatic ones of its group.
#include <memory>

#include "platform/gdi/gdi.h"
#include "platform/user/dialog/control_text.h"
#include "platform/user/dialog/dialog_internal.h"
#include "platform/user/look/control_paint.h"
#include "platform/user/lparam_pointer.h"

namespace user::detail {
namespace {

// Runs a button window from its messages, with one ButtonState per window holding the check,
// press, capture and focus flags. Mouse, space and BM_SETSTATE all change the press through
// SetPressed, which has StateChanged repaint the button or tell an owner-drawn one's parent. A
// release that counts ends in Click, which settles an automatic radio group and then notifies the
// parent. Painting picks a routine by the type bits of the style and takes the text's position
// from the shared layout functions. The state exists only between WM_CREATE and WM_DESTROY, so the
// procedure handles those two before looking it up.
struct ButtonState : ClassData {
    bool checked = false;
    bool pressed = false;   // shown pressed (mouse or space held on it)
    bool tracking = false;  // the mouse went down on it and is captured
    bool focused = false;
};

// Made at WM_CREATE and freed at WM_DESTROY, as the other controls' states.
ButtonState* StateOf(HWND w) {
    return ClassDataOf<ButtonState>(w);
}

// Read from the window's style at each use and not kept in the state, so a BM_SETSTYLE takes
// effect at once.
DWORD Type(HWND w) {
    return StyleOf(w) & BS_TYPEMASK;
}

bool IsRadio(DWORD type) {
    return type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON;
}

// The buffer is emptied first, so it is a valid string even if nothing is written to it.
void GetText(HWND w, char* text, int size) {
    text[0] = 0;
    GetWindowText(w, text, size);
}

void SendDrawItem(HWND w, HDC dc, UINT action, const ButtonState& s) {
    DRAWITEMSTRUCT dis{};
    dis.CtlType = ODT_BUTTON;
    dis.CtlID = static_cast<UINT>(ControlId(w));
    dis.itemAction = action;
    dis.itemState = (s.pressed ? ODS_SELECTED : 0) | (s.focused ? ODS_FOCUS : 0) |
                    (IsWindowEnabled(w) ? 0 : ODS_DISABLED);
    dis.hwndItem = w;
    dis.hDC = dc;
    GetClientRect(w, &dis.rcItem);
    // The structure lives on this stack frame and `dc` belongs to the caller, so the parent may
    // use both only while it handles the message.
    SendMessage(GetParent(w), WM_DRAWITEM, dis.CtlID, PointerToLParam(&dis));
}

void PaintPush(HWND w, HDC dc, const ButtonState& s, bool isDefault) {
    RECT r;
    GetClientRect(w, &r);
    paint::PushButtonFrame(dc, r, s.pressed, isDefault);
    char text[256];
    GetText(w, text, sizeof text);
    // The text is measured without its '&' markers but drawn from the marked original, which
    // TextWithMnemonic needs to find the mnemonic.
    const TextPlacement t = PushButtonText(dc, r, paint::StripMnemonic(text).text, s.pressed);
    paint::TextWithMnemonic(dc, t.at.x, t.at.y, text, IsWindowEnabled(w) ? paint::kText : paint::kGrayText);
    if (s.focused) paint::FocusFrame(dc, t.box);
}

void PaintRadio(HWND w, HDC dc, const ButtonState& s) {
    RECT r;
    GetClientRect(w, &r);
    paint::Fill(dc, r, paint::kWindow);
    const bool enabled = IsWindowEnabled(w);
    // 12 is the circle size that RadioButtonText leaves room for, so the two must change together.
    // In a button 20 high the circle starts at 4.
    paint::RadioCircle(dc, 0, (r.bottom - 12) / 2, s.checked, !enabled);
    char text[256];
    GetText(w, text, sizeof text);
    const TextPlacement t = RadioButtonText(dc, r, paint::StripMnemonic(text).text);
    paint::TextWithMnemonic(dc, t.at.x, t.at.y, text, enabled ? paint::kText : paint::kGrayText);
    if (s.focused) paint::FocusFrame(dc, t.box);
}

void PaintGroup(HWND w, HDC dc) {
    RECT r;
    GetClientRect(w, &r);
    char text[256];
    GetText(w, text, sizeof text);
    const int th = paint::TextHeight(dc);
    // The top line runs through the middle of the caption: with text 13 high it lies 6 pixels
    // down.
    paint::Frame(dc, RECT{r.left, r.top + th / 2, r.right, r.bottom}, paint::kFrame);
    if (text[0]) {
        const TextPlacement t = GroupBoxText(dc, r, paint::StripMnemonic(text).text);
        // Must come after the frame and before the text: it wipes the piece of the top line that
        // the caption stands on.
        paint::Fill(dc, t.box, paint::kWindow);
        paint::TextWithMnemonic(dc, t.at.x, t.at.y, text,
                                IsWindowEnabled(w) ? paint::kText : paint::kGrayText);
    }
}

void Paint(HWND w, HDC dc, ButtonState& s) {
    switch (Type(w)) {
        case BS_PUSHBUTTON:
            PaintPush(w, dc, s, false);
            break;
        case BS_DEFPUSHBUTTON:
            PaintPush(w, dc, s, true);
            break;
        case BS_RADIOBUTTON:
        case BS_AUTORADIOBUTTON:
            PaintRadio(w, dc, s);
            break;
        case BS_GROUPBOX:
            PaintGroup(w, dc);
            break;
        case BS_OWNERDRAW:
            SendDrawItem(w, dc, ODA_DRAWENTIRE, s);
            break;
        // A type without a case of its own is drawn as a plain push button.
        default:
            PaintPush(w, dc, s, false);
            break;
    }
}

// A change of pressed or focused state: owner-drawn buttons are told what
// changed; the others repaint.
void StateChanged(HWND w, UINT action) {
    ButtonState* s = StateOf(w);
    if (!s) return;
    if (Type(w) == BS_OWNERDRAW) {
        // An owner-drawn button is drawn right here, outside WM_PAINT, so it needs a device
        // context of its own.
        ControlDC dc(w);
        SendDrawItem(w, dc.dc(), action, *s);
    } else {
        InvalidateRect(w, nullptr, FALSE);
    }
}

void SetPressed(HWND w, bool pressed) {
    ButtonState* s = StateOf(w);
    // Mouse moves and repeated key presses call this again and again; an unchanged state ends here
    // without a repaint or a message to the parent.
    if (!s || s->pressed == pressed) return;
    s->pressed = pressed;
    StateChanged(w, ODA_SELECT);
}

void AutoRadioCheck(HWND w) {
    // Clear the other automatic radio buttons of this button's group.
    const HWND dialog = GetParent(w);
    HWND h = GetNextDlgGroupItem(dialog, w, FALSE);
    // The walk normally ends on coming back round to `w`. The step limit ends it when the group's
    // order never leads back there.
    for (int guard = 0; h && h != w && guard < 1024; ++guard) {
        if (Type(h) == BS_AUTORADIOBUTTON) SendMessage(h, BM_SETCHECK, 0, 0);
        h = GetNextDlgGroupItem(dialog, h, FALSE);
    }
    SendMessage(w, BM_SETCHECK, 1, 0);
}

// The check is set before BN_CLICKED goes out, so a parent that asks for it while handling the
// click gets the new one. A plain BS_RADIOBUTTON keeps its check as it was.
void Click(HWND w) {
    if (Type(w) == BS_GROUPBOX) return;
    if (Type(w) == BS_AUTORADIOBUTTON) AutoRadioCheck(w);
    NotifyParent(w, BN_CLICKED);
}

}  // namespace

LRESULT ButtonProcedure(HWND w, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY) {
        SetClassData(w, nullptr);
        return DefWindowProc(w, message, wParam, lParam);
    }
    if (message == WM_CREATE) {
        SetClassData(w, std::make_unique<ButtonState>());
        return 0;
    }
    ButtonState* state = StateOf(w);
    // Messages that come before WM_CREATE or after WM_DESTROY find no state and get the default
    // handling.
    if (!state) return DefWindowProc(w, message, wParam, lParam);
    ButtonState& s = *state;
    switch (message) {
        case WM_GETDLGCODE: {
            const DWORD t = Type(w);
            if (t == BS_DEFPUSHBUTTON) return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
            if (t == BS_PUSHBUTTON || t == BS_OWNERDRAW) return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
            if (IsRadio(t)) return DLGC_BUTTON | DLGC_RADIOBUTTON;
            if (t == BS_GROUPBOX) return DLGC_STATIC;
            return DLGC_BUTTON;
        }
        case WM_NCHITTEST:
            if (Type(w) == BS_GROUPBOX) return HTTRANSPARENT;
            return DefWindowProc(w, message, wParam, lParam);
        case WM_ERASEBKGND:
            return 1;  // painting covers the whole button
        case WM_PAINT: {
            ControlPaint p(w);
            Paint(w, p.dc(), s);
            return 0;
        }
        case WM_SETTEXT: {
            // The default handling stores the new text, which the repaint then reads back from the
            // window.
            const LRESULT r = DefWindowProc(w, message, wParam, lParam);
            InvalidateRect(w, nullptr, TRUE);
            return r;
        }
        case WM_ENABLE:
            InvalidateRect(w, nullptr, TRUE);
            return 0;
        case WM_SETFOCUS:
            s.focused = true;
            StateChanged(w, ODA_FOCUS);
            return 0;
        case WM_KILLFOCUS: {
            s.focused = false;
            // Losing the focus calls off a press without a click: the later button or space
            // release finds its flag cleared and does nothing.
            if (s.tracking) {
                s.tracking = false;
                ReleaseCapture();
            }
            if (s.pressed) SetPressed(w, false);
            StateChanged(w, ODA_FOCUS);
            return 0;
        }
        // The second press of a double click is handled like the first, so two quick clicks can
        // each send BN_CLICKED.
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK: {
            if (Type(w) == BS_GROUPBOX) {
                // Group boxes let clicks through to the dialog underneath.
                POINT p{static_cast<std::int16_t>(LOWORD(lParam)), static_cast<std::int16_t>(HIWORD(lParam))};
                // Goes through screen coordinates to the parent's: a click at 5,6 in a group box
                // standing at 10,20 reaches the parent as 15,26.
                ClientToScreen(w, &p);
                ScreenToClient(GetParent(w), &p);
                return SendMessage(GetParent(w), message, wParam, MAKELPARAM(p.x, p.y));
            }
            // The focus is taken before the press begins, because losing it is what cancels a
            // press.
            if (GetFocus() != w) SetFocus(w);
            s.tracking = true;
            SetCapture(w);
            SetPressed(w, true);
            return 0;
        }
        case WM_MOUSEMOVE: {
            if (!s.tracking) return 0;
            RECT r;
            GetClientRect(w, &r);
            // While captured, the mouse can be left of or above the button, so the halves are read
            // as signed: 0xFFFB is -5.
            const int x = static_cast<std::int16_t>(LOWORD(lParam)),
                      y = static_cast<std::int16_t>(HIWORD(lParam));
            SetPressed(w, x >= 0 && y >= 0 && x < r.right && y < r.bottom);
            return 0;
        }
        case WM_LBUTTONUP: {
            if (!s.tracking) return 0;
            s.tracking = false;
            ReleaseCapture();
            RECT r;
            GetClientRect(w, &r);
            const int x = static_cast<std::int16_t>(LOWORD(lParam)),
                      y = static_cast<std::int16_t>(HIWORD(lParam));
            const bool inside = x >= 0 && y >= 0 && x < r.right && y < r.bottom;
            // The button comes up before the parent hears of the click. Click stays last because
            // the parent may destroy the button in answer, and `s` goes with it.
            SetPressed(w, false);
            if (inside) Click(w);
            return 0;
        }
        case WM_KEYDOWN:
            if (wParam == VK_SPACE && Type(w) != BS_GROUPBOX) SetPressed(w, true);
            return 0;
        case WM_KEYUP:
            // Space counts only if the button is still shown pressed, so a key that went down
            // elsewhere does not click it.
            if (wParam == VK_SPACE && s.pressed) {
                SetPressed(w, false);
                Click(w);
            }
            return 0;
        case BM_GETCHECK:
            return s.checked ? 1 : 0;
        case BM_SETCHECK: {
            const bool c = wParam != 0;
            if (s.checked != c) {
                s.checked = c;
                // The other types keep the flag too, but do not show it and need no repaint.
                if (IsRadio(Type(w))) InvalidateRect(w, nullptr, FALSE);
            }
            return 0;
        }
        case BM_GETSTATE: {
            // A checked radio button with the focus answers 1 + 8 = 9.
            return (s.checked ? 1 : 0) | (s.pressed ? 4 : 0) | (s.focused ? 8 : 0);
        }
        case BM_SETSTATE:
            // Changes only the pressed look; no click is sent.
            SetPressed(w, wParam != 0);
            return 0;
        case BM_SETSTYLE: {
            const DWORD style = StyleOf(w);
            // Only the type bits are replaced; the other style bits and the button's state stay.
            SetWindowLong(w, GWL_STYLE, static_cast<LONG>((style & ~BS_TYPEMASK) | (wParam & BS_TYPEMASK)));
            if (lParam) InvalidateRect(w, nullptr, TRUE);
            return 0;
        }
        default:
            return DefWindowProc(w, message, wParam, lParam);
    }
}

}  // namespace user::detail
