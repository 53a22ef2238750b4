// The "EDIT" class, single-line: typing at the caret, a selection made with
// Shift and the arrows or by dragging the mouse, Backspace, Delete, Home and
// End, EM_LIMITTEXT. Without ES_AUTOHSCROLL the text never scrolls: typing
// stops when the next character would not fit the box. Every change of the
// text, WM_SETTEXT included, is announced with EN_CHANGE.
#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>

#include "platform/gdi/gdi.h"
#include "platform/user/dialog/dialog_internal.h"
#include "platform/user/look/control_paint.h"
#include "platform/user/lparam_pointer.h"

namespace user::detail {
namespace {

constexpr std::size_t kDefaultLimit = 30000;
constexpr int kMargin = 2;

// Kept per window as its class data: attached in WM_CREATE, dropped in WM_DESTROY. The caret and
// anchor are positions between characters, from 0 to text.size(); the selection is the range
// between them, and equal values mean there is none.
struct EditState : ClassData {
    std::string text;
    std::size_t caret = 0;
    std::size_t anchor = 0;  // the other end of the selection
    std::size_t limit = kDefaultLimit;
    std::size_t scroll = 0;  // first character shown
    bool focused = false;
    bool dragging = false;
};

// The distance from the client edge to the text, used on both sides: 2 pixels, or 3 when the
// control draws its own border.
int Inset(HWND w) {
    return kMargin + (DrawsOwnBorder(w) ? 1 : 0);
}

// One asterisk stands for each character of a password, so an index into the text is also an index
// into this string. Painting, scrolling and hit testing all measure this string, not the text
// itself.
std::string Shown(HWND w, const EditState& s) {
    if (StyleOf(w) & ES_PASSWORD) return std::string(s.text.size(), '*');
    return s.text;
}

int Width(HWND w, std::string_view text) {
    ControlDC dc(w);
    return paint::TextWidth(dc.dc(), text);
}

int Usable(HWND w) {
    RECT r;
    GetClientRect(w, &r);
    return std::max(0, r.right - 2 * Inset(w));
}

// Needs the caret to be within the text. Scrolls left at once to a caret before the first shown
// character, and right one character at a time until the stretch from scroll to the caret fits.
void KeepCaretVisible(HWND w, EditState& s) {
    if (!(StyleOf(w) & ES_AUTOHSCROLL)) {
        s.scroll = 0;
        return;
    }
    const std::string shown = Shown(w, s);
    if (s.caret < s.scroll) s.scroll = s.caret;
    // With 8-pixel characters, 40 usable pixels, scroll 0 and the caret at 7, the widths tried are
    // 56, 48 and 40, so scroll stops at 2.
    while (s.scroll < s.caret &&
           Width(w, std::string_view(shown).substr(s.scroll, s.caret - s.scroll)) > Usable(w))
        ++s.scroll;
}

// Hands the text to the default procedure so that the window's own text matches. Calling it
// directly, not by sending WM_SETTEXT to the window, keeps Changed from re-entering the WM_SETTEXT
// case below.
void SyncWindowText(HWND w, const EditState& s) {
    DefWindowProc(w, WM_SETTEXT, 0, PointerToLParam(s.text.c_str()));
}

// The common last step of typing, deleting and WM_SETTEXT. The parent is told last, so a handler
// that reads the control finds text, caret and scroll already up to date.
void Changed(HWND w, EditState& s) {
    KeepCaretVisible(w, s);
    SyncWindowText(w, s);
    InvalidateRect(w, nullptr, FALSE);
    NotifyParent(w, EN_CHANGE);
}

std::size_t SelStart(const EditState& s) {
    return std::min(s.caret, s.anchor);
}
std::size_t SelEnd(const EditState& s) {
    return std::max(s.caret, s.anchor);
}

// Gives false when nothing is selected, which lets Delete and Backspace fall through to removing a
// single character. The caller must then call Changed.
bool DeleteSelection(EditState& s) {
    if (s.caret == s.anchor) return false;
    const std::size_t a = SelStart(s);
    s.text.erase(a, SelEnd(s) - a);
    s.caret = s.anchor = a;
    return true;
}

// Builds the new text in a copy and commits it only after both limits pass, so a refused character
// leaves the text and the selection as they were.
void Insert(HWND w, EditState& s, char c) {
    const DWORD style = StyleOf(w);
    if (style & ES_UPPERCASE) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (style & ES_LOWERCASE) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    std::string next = s.text;
    const std::size_t a = SelStart(s);
    next.erase(a, SelEnd(s) - a);
    // Tested after the selection is taken out, so typing over a selection works in a full field:
    // with limit 5 and two of five characters selected, 3 remain and the new one fits.
    if (next.size() >= s.limit) {
        NotifyParent(w, EN_MAXTEXT);
        return;
    }
    next.insert(a, 1, c);
    if (!(style & ES_AUTOHSCROLL)) {
        // The candidate is not in the state yet, so Shown cannot be used and the masking is
        // repeated here.
        const std::string shown = (style & ES_PASSWORD) ? std::string(next.size(), '*') : next;
        if (Width(w, shown) > Usable(w)) {
            NotifyParent(w, EN_MAXTEXT);
            return;
        }
    }
    s.text = std::move(next);
    s.caret = s.anchor = a + 1;
    Changed(w, s);
}

// Gives the position between characters nearest to x. With 8-pixel characters and inset 3, x = 14
// is 11 pixels into the text, left of the second character's middle at 12, and gives 1; x = 15
// gives 2. Left of the text it gives scroll, past the end the text's length.
std::size_t CharAt(HWND w, const EditState& s, int x) {
    const std::string shown = Shown(w, s);
    const int local = x - Inset(w);
    std::size_t i = s.scroll;
    while (i < shown.size()) {
        const int left = Width(w, std::string_view(shown).substr(s.scroll, i - s.scroll));
        const int right = Width(w, std::string_view(shown).substr(s.scroll, i + 1 - s.scroll));
        if (local < (left + right) / 2) break;
        ++i;
    }
    return i;
}

// Clamps only upwards, so callers may pass caret + 1 at the end but must not subtract from a caret
// of 0. Without extend the anchor follows and the selection ends.
void MoveCaret(HWND w, EditState& s, std::size_t to, bool extend) {
    s.caret = std::min(to, s.text.size());
    if (!extend) s.anchor = s.caret;
    KeepCaretVisible(w, s);
    InvalidateRect(w, nullptr, FALSE);
}

void Paint(HWND w, HDC dc, const EditState& s) {
    RECT r;
    GetClientRect(w, &r);
    paint::Fill(dc, r, paint::kWindow);
    if (DrawsOwnBorder(w)) paint::Frame(dc, r, paint::kFrame);
    const int inset = Inset(w);
    const int th = paint::TextHeight(dc);
    const int y = std::max(0, (r.bottom - th) / 2);
    const std::string shown = Shown(w, s);
    // The min keeps substr from throwing when scroll lies past the end of the text.
    const std::string_view visible = std::string_view(shown).substr(std::min(s.scroll, shown.size()));
    const bool enabled = IsWindowEnabled(w);
    paint::Text(dc, inset, y, visible, enabled ? paint::kText : paint::kGrayText);
    // The x of a position, measured from the first shown character; a position scrolled off to the
    // left gives the text's left edge.
    auto xOf = [&](std::size_t i) {
        return inset + paint::TextWidth(
                           dc, std::string_view(shown).substr(s.scroll, i > s.scroll ? i - s.scroll : 0));
    };
    if (s.focused && s.caret != s.anchor) {
        // The part of the selection left of scroll is cut off. When the whole selection lies
        // there, b is not above a and nothing is drawn.
        const std::size_t a = std::max(SelStart(s), s.scroll), b = SelEnd(s);
        if (b > a) {
            const int x0 = xOf(a), x1 = xOf(b);
            paint::Fill(dc, RECT{x0, y, x1, y + th}, paint::kSelection);
            paint::Text(dc, x0, y, std::string_view(shown).substr(a, b - a), paint::kSelectionText);
        }
    }
    // The caret is a one-pixel bar drawn with the text, which is why each caret move and focus
    // change invalidates the window.
    if (s.focused && s.caret >= s.scroll) {
        const int x = xOf(s.caret);
        paint::Fill(dc, RECT{x, y, x + 1, y + th}, paint::kText);
    }
}

bool ShiftDown() {
    return GetKeyState(VK_SHIFT) < 0;
}

}  // namespace

// Creation and destruction come first because they attach and drop the state; the other messages
// need it, and go to the default procedure while there is none.
LRESULT EditProcedure(HWND w, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CREATE: {
            EditState s;
            char initial[512];
            initial[0] = 0;
            GetWindowText(w, initial, sizeof initial);
            s.text = initial;
            SetClassData(w, std::make_unique<EditState>(std::move(s)));
            return 0;
        }
        case WM_DESTROY:
            SetClassData(w, nullptr);
            return DefWindowProc(w, message, wParam, lParam);
        default:
            break;
    }
    EditState* state = ClassDataOf<EditState>(w);
    if (!state) return DefWindowProc(w, message, wParam, lParam);
    EditState& s = *state;
    switch (message) {
        case WM_GETDLGCODE:
            // Tells the dialog manager to leave arrows and characters to this control, and that it
            // accepts EM_SETSEL.
            return DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
        case WM_ERASEBKGND:
            // Reported as done because Paint fills the whole client area itself.
            return 1;
        case WM_PAINT: {
            ControlPaint p(w);
            Paint(w, p.dc(), s);
            return 0;
        }
        case WM_SETTEXT: {
            const char* text = LParamToPointer<const char>(lParam);
            s.text = text ? text : "";
            s.caret = s.anchor = 0;
            s.scroll = 0;
            Changed(w, s);
            return TRUE;
        }
        case WM_GETTEXT: {
            char* buffer = LParamToPointer<char>(lParam);
            if (!buffer || wParam == 0) return 0;
            // One byte is kept for the terminator: a buffer of 5 takes at most 4 characters. The
            // zero test above keeps wParam - 1 from wrapping around.
            const std::size_t n = std::min<std::size_t>(s.text.size(), wParam - 1u);
            std::memcpy(buffer, s.text.data(), n);
            buffer[n] = 0;
            return static_cast<LRESULT>(n);
        }
        case WM_GETTEXTLENGTH:
            return static_cast<LRESULT>(s.text.size());
        case EM_LIMITTEXT:
            // Zero restores the default. The limit is read only in Insert, so text that is already
            // longer stays.
            s.limit = wParam ? wParam : kDefaultLimit;
            return 0;
        case EM_GETSEL:
            return MAKELONG(static_cast<WORD>(SelStart(s)), static_cast<WORD>(SelEnd(s)));
        case EM_SETSEL: {
            const WORD a = LOWORD(lParam), b = HIWORD(lParam);
            // The word 0xFFFF means the end of the text here. With five characters, the pair 0 and
            // 0xFFFF puts the anchor at 0 and the caret at 5; a start of 0xFFFF puts both at the
            // end position, leaving no selection.
            const std::size_t end = b == 0xFFFF ? s.text.size() : std::min<std::size_t>(b, s.text.size());
            s.anchor = a == 0xFFFF ? end : std::min<std::size_t>(a, s.text.size());
            s.caret = end;
            KeepCaretVisible(w, s);
            InvalidateRect(w, nullptr, FALSE);
            return 0;
        }
        case WM_SETFOCUS:
            s.focused = true;
            InvalidateRect(w, nullptr, FALSE);
            NotifyParent(w, EN_SETFOCUS);
            return 0;
        case WM_KILLFOCUS:
            s.focused = false;
            InvalidateRect(w, nullptr, FALSE);
            NotifyParent(w, EN_KILLFOCUS);
            return 0;
        case WM_ENABLE:
            InvalidateRect(w, nullptr, FALSE);
            return 0;
        case WM_LBUTTONDOWN: {
            if (GetFocus() != w) SetFocus(w);
            // The signed cast matters once the mouse is captured: a pointer left of the window has
            // a negative x, which would otherwise read as a large positive one.
            MoveCaret(w, s, CharAt(w, s, static_cast<std::int16_t>(LOWORD(lParam))), ShiftDown());
            s.dragging = true;
            SetCapture(w);
            return 0;
        }
        case WM_MOUSEMOVE:
            if (s.dragging) MoveCaret(w, s, CharAt(w, s, static_cast<std::int16_t>(LOWORD(lParam))), true);
            return 0;
        case WM_LBUTTONUP:
            // Capture is released only for a drag begun by a press in this control.
            if (s.dragging) {
                s.dragging = false;
                ReleaseCapture();
            }
            return 0;
        case WM_LBUTTONDBLCLK:
            // Selects everything: the first call puts the anchor at 0, the second moves just the
            // caret to the end.
            MoveCaret(w, s, 0, false);
            MoveCaret(w, s, s.text.size(), true);
            return 0;
        case WM_KEYDOWN: {
            const bool shift = ShiftDown();
            switch (wParam) {
                case VK_LEFT:
                    // Without Shift an arrow key first collapses a selection to its edge on that
                    // side, and does not step a character further.
                    if (!shift && s.caret != s.anchor)
                        MoveCaret(w, s, SelStart(s), false);
                    else
                        MoveCaret(w, s, s.caret ? s.caret - 1 : 0, shift);
                    return 0;
                case VK_RIGHT:
                    if (!shift && s.caret != s.anchor)
                        MoveCaret(w, s, SelEnd(s), false);
                    else
                        MoveCaret(w, s, s.caret + 1, shift);
                    return 0;
                case VK_HOME:
                    MoveCaret(w, s, 0, shift);
                    return 0;
                case VK_END:
                    MoveCaret(w, s, s.text.size(), shift);
                    return 0;
                case VK_DELETE:
                    // The comma expression erases the character after the caret and yields true,
                    // so Changed runs only when something was removed.
                    if (DeleteSelection(s) || (s.caret < s.text.size() && (s.text.erase(s.caret, 1), true))) {
                        s.anchor = s.caret;
                        Changed(w, s);
                    }
                    return 0;
                default:
                    return 0;
            }
        }
        case WM_CHAR: {
            const unsigned char c = static_cast<unsigned char>(wParam);
            if (c == '\b') {
                // The caret steps back before the erase: in "abc" with the caret at 2, index 1
                // goes, leaving "ac" and the caret at 1. The anchor must then follow, or a
                // selection would appear.
                if (DeleteSelection(s) || (s.caret > 0 && (s.text.erase(--s.caret, 1), true))) {
                    s.anchor = s.caret;
                    Changed(w, s);
                }
            } else if (c >= 0x20 && c != 0x7F) {
                Insert(w, s, static_cast<char>(c));
            }
            return 0;
        }
        default:
            return DefWindowProc(w, message, wParam, lParam);
    }
}

}  // namespace user::detail
