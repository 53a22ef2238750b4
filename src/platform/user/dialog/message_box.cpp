// MessageBox: a modal framed window with a caption, an optional icon (stop,
// question, exclamation, information), the text (broken into lines at '\n'
// and wrapped) and a row of push buttons. Enter presses the default button,
// Escape the Cancel button (or OK when there is no Cancel); the system menu's
// Close does the same as Escape. Runs in the modal loop, with the owner
// disabled until it is answered.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/user/core/window_state.h"
#include "platform/user/look/control_paint.h"
#include "platform/user/look/text_wrap.h"

namespace user::detail {

namespace {

constexpr const char* kBoxClass = "#MessageBox";
constexpr int kMargin = 16;
constexpr int kButtonWidth = 72;
constexpr int kButtonHeight = 26;
constexpr int kButtonGap = 12;
constexpr int kLineHeight = 16;
// An assumed width for every character, used to wrap the text and size the box before there is a
// DC to measure with.
constexpr int kCharWidth = 8;
constexpr int kMaxTextWidth = 400;

// The rectangle is in client coordinates, laid out by MessageBox before the window exists;
// painting and hit testing both rely on it.
struct Button {
    int id;
    const char* label;
    RECT rect{};
};

// Lives on MessageBox's stack for the length of the call. The lines are views, so the text is set
// before it is wrapped and must not change afterwards. `focus` is always a valid index into the
// buttons, while `pressed` is -1 when no button is held down. `result` counts only once `done` is
// set.
struct Box {
    std::string text;
    std::vector<std::string_view> lines;
    HICON icon;
    std::vector<Button> buttons;
    int focus = 0;
    int pressed = -1;
    int escapeId = IDOK;
    bool done = false;
    int result = 0;
};

// What a box's window keeps: the box that MessageBox is running.
struct BoxLink : ClassData {
    // The link does not own the box, so MessageBox takes it off the window before the box goes out
    // of scope.
    explicit BoxLink(Box* b) : box(b) {}
    Box* box;
};

// Null for messages that arrive while the window is being created, and again once the link is
// removed.
Box* BoxOf(HWND h) {
    const BoxLink* link = ClassDataOf<BoxLink>(h);
    return link ? link->box : nullptr;
}

// The order is the order on screen, left to right, and also what the MB_DEFBUTTON flags and the
// focus index count by. The list is never empty: an unknown type gets a lone OK.
std::vector<Button> ButtonsFor(UINT type) {
    switch (type & MB_TYPEMASK) {
        case MB_OKCANCEL:
            return {{IDOK, "OK"}, {IDCANCEL, "Cancel"}};
        case MB_ABORTRETRYIGNORE:
            return {{IDABORT, "&Abort"}, {IDRETRY, "&Retry"}, {IDIGNORE, "&Ignore"}};
        case MB_YESNOCANCEL:
            return {{IDYES, "&Yes"}, {IDNO, "&No"}, {IDCANCEL, "Cancel"}};
        case MB_YESNO:
            return {{IDYES, "&Yes"}, {IDNO, "&No"}};
        case MB_RETRYCANCEL:
            return {{IDRETRY, "&Retry"}, {IDCANCEL, "Cancel"}};
        default:
            return {{IDOK, "OK"}};
    }
}

LPCSTR IconFor(UINT style) {
    switch (style & MB_ICONMASK) {
        case MB_ICONSTOP:
            return IDI_HAND;
        case MB_ICONQUESTION:
            return IDI_QUESTION;
        case MB_ICONEXCLAMATION:
            return IDI_EXCLAMATION;
        case MB_ICONINFORMATION:
            return IDI_ASTERISK;
        default:
            return nullptr;
    }
}

// The box's answer; its modal run ends, its owner enabled again at once.
void Finish(HWND h, Box& b, int id) {
    // The answer is stored before the loop is told to end, since MessageBox reads it as soon as
    // the loop returns. The window itself stays until MessageBox destroys it.
    b.done = true;
    b.result = id;
    user::EndModalLoop(h);
}

int ButtonAt(const Box& b, POINT p) {
    for (std::size_t i = 0; i < b.buttons.size(); ++i) {
        if (Contains(b.buttons[i].rect, p)) return static_cast<int>(i);
    }
    return -1;
}

void Paint(HWND h, Box& b) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(h, &ps);
    RECT client;
    GetClientRect(h, &client);
    // Fills the whole client area, because WM_ERASEBKGND leaves the background to this painting.
    paint::Fill(dc, client, GetSysColor(COLOR_WINDOW));
    int textLeft = kMargin;
    if (b.icon) {
        DrawIconAt(dc, kMargin, kMargin, b.icon);
        textLeft += GetSystemMetrics(SM_CXICON) + kMargin;
    }
    const int textHeight = static_cast<int>(b.lines.size()) * kLineHeight;
    // Text shorter than the icon is centred against it: one 16-pixel line beside a 32-pixel icon
    // starts at 16 + (32 - 16) / 2 = 24. Taller text starts at the margin.
    const int top = kMargin + std::max(0, (b.icon ? GetSystemMetrics(SM_CYICON) : 0) - textHeight) / 2;
    for (std::size_t i = 0; i < b.lines.size(); ++i)
        paint::Text(dc, textLeft, top + static_cast<int>(i) * kLineHeight, b.lines[i],
                    GetSysColor(COLOR_WINDOWTEXT));
    for (std::size_t i = 0; i < b.buttons.size(); ++i) {
        const Button& button = b.buttons[i];
        const bool isFocus = static_cast<int>(i) == b.focus;
        const bool down = static_cast<int>(i) == b.pressed;
        paint::PushButtonFrame(dc, button.rect, down, isFocus);
        // The width is measured without the '&', which would otherwise push the label off centre.
        const paint::MnemonicText stripped = paint::StripMnemonic(button.label);
        const std::string_view label(stripped.text);
        const int w = paint::TextWidth(dc, label);
        const int x = (button.rect.left + button.rect.right - w) / 2 + (down ? 1 : 0);
        const int y = (button.rect.top + button.rect.bottom - paint::TextHeight(dc)) / 2 + (down ? 1 : 0);
        paint::TextWithMnemonic(dc, x, y, button.label, GetSysColor(COLOR_BTNTEXT));
        if (isFocus) paint::FocusFrame(dc, RECT{x - 2, y, x + w + 2, y + paint::TextHeight(dc)});
    }
    EndPaint(h, &ps);
}

LRESULT BoxProcedure(HWND h, UINT message, WPARAM wParam, LPARAM lParam) {
    Box* b = BoxOf(h);
    if (!b) return DefWindowProc(h, message, wParam, lParam);
    // The coordinates are signed: while the mouse is captured it may be left of or above the
    // client area, and 0xFFFB must read as -5, not 65531. Only the mouse messages use this point.
    const POINT p{static_cast<std::int16_t>(LOWORD(static_cast<DWORD>(lParam))),
                  static_cast<std::int16_t>(HIWORD(static_cast<DWORD>(lParam)))};
    switch (message) {
        case WM_PAINT:
            Paint(h, *b);
            return 0;
        case WM_ERASEBKGND:
            return 1;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
            if (int i = ButtonAt(*b, p); i >= 0) {
                b->pressed = b->focus = i;
                // With the capture, the button-up arrives here even when the mouse is released
                // outside the window.
                SetCapture(h);
                InvalidateRect(h, nullptr, FALSE);
            }
            return 0;
        case WM_LBUTTONUP: {
            const int was = b->pressed;
            b->pressed = -1;
            if (GetCapture() == h) ReleaseCapture();
            InvalidateRect(h, nullptr, FALSE);
            // A click counts only when released over the button it began on. The test for -1
            // matters: a press and release both outside the buttons would otherwise compare equal
            // and index the list with -1.
            if (was >= 0 && ButtonAt(*b, p) == was)
                Finish(h, *b, b->buttons[static_cast<std::size_t>(was)].id);
            return 0;
        }
        case WM_KEYDOWN:
            if (wParam == VK_RETURN || wParam == VK_SPACE) {
                Finish(h, *b, b->buttons[static_cast<std::size_t>(b->focus)].id);
            } else if (wParam == VK_ESCAPE) {
                Finish(h, *b, b->escapeId);
            } else if (wParam == VK_TAB || wParam == VK_RIGHT || wParam == VK_LEFT) {
                const int n = static_cast<int>(b->buttons.size());
                const bool back = wParam == VK_LEFT || (GetKeyState(VK_SHIFT) & 0x8000);
                // Stepping back adds n - 1 to keep the sum from going negative: with three
                // buttons, back from 0 gives (0 + 2) % 3 = 2.
                b->focus = (b->focus + (back ? n - 1 : 1)) % n;
                InvalidateRect(h, nullptr, FALSE);
            }
            return 0;
        case WM_CHAR: {
            const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(wParam)));
            // The mnemonics within each set from ButtonsFor differ, so at most one button answers.
            for (const Button& button : b->buttons)
                if (c && paint::MnemonicOf(button.label) == c) Finish(h, *b, button.id);
            return 0;
        }
        case WM_CLOSE:
            // Not passed on to DefWindowProc, which would destroy the window; MessageBox does that
            // after its loop.
            Finish(h, *b, b->escapeId);
            return 0;
        default:
            return DefWindowProc(h, message, wParam, lParam);
    }
}

// The box's first steps in its modal run, its owner disabled.
void ShowBox(HWND h) {
    ShowWindow(h, SW_SHOW);
    SetFocus(h);
    UpdateWindow(h);
}

bool RegisterBoxClass() {
    if (FindClass(kBoxClass)) return true;
    WNDCLASS wc{};
    wc.lpfnWndProc = BoxProcedure;
    wc.lpszClassName = kBoxClass;
    // The customary + 1 keeps colour index 0 distinct from a null brush.
    wc.hbrBackground = HBRUSH(static_cast<WORD>(COLOR_WINDOW + 1));
    return RegisterClass(&wc) != 0;
}

}  // namespace

}  // namespace user::detail

using namespace user::detail;

// Lays out the box, runs it modally and returns the chosen button's id, or 0 when the class or
// window could not be created or the box was destroyed unanswered.
int MessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT style) {
    if (!RegisterBoxClass()) return 0;
    Box box;
    box.text = text ? text : "";
    box.buttons = ButtonsFor(style);
    box.escapeId = box.buttons.size() == 1 ? box.buttons[0].id : IDCANCEL;
    // These two sets have no Cancel, so Escape and Close give their last button: No or Ignore.
    if ((style & MB_TYPEMASK) == MB_YESNO || (style & MB_TYPEMASK) == MB_ABORTRETRYIGNORE)
        box.escapeId = box.buttons.back().id;
    if (style & MB_DEFBUTTON3)
        box.focus = 2;
    else if (style & MB_DEFBUTTON2)
        box.focus = 1;
    // A default button beyond the row falls back to the last one: MB_OK with MB_DEFBUTTON2 gives
    // min(1, 0) = 0.
    box.focus = std::min(box.focus, static_cast<int>(box.buttons.size()) - 1);
    if (LPCSTR icon = IconFor(style)) box.icon = LoadIcon(HINSTANCE{}, icon);
    // At 8 pixels a character, the 400-pixel limit allows 50 characters to a line. The width below
    // must use the same measure to agree with the wrapping.
    box.lines = user::WrapText(box.text, kMaxTextWidth,
                               [](std::string_view s) { return static_cast<int>(s.size()) * kCharWidth; });

    int textWidth = 0;
    for (std::string_view line : box.lines)
        textWidth = std::max(textWidth, static_cast<int>(line.size()) * kCharWidth);
    const int iconSize = box.icon ? GetSystemMetrics(SM_CXICON) : 0;
    const int contentWidth = textWidth + (box.icon ? iconSize + kMargin : 0);
    // One gap fewer than there are buttons: three take 3 * 84 - 12 = 240 pixels.
    const int buttonsWidth = static_cast<int>(box.buttons.size()) * (kButtonWidth + kButtonGap) - kButtonGap;
    const int captionWidth =
        static_cast<int>(std::string_view(caption ? caption : "").size()) * kCharWidth + 40;
    // The widest of text, button row and caption decides, so a long caption widens the box beyond
    // the text limit.
    const int clientWidth = std::max({contentWidth, buttonsWidth, captionWidth}) + 2 * kMargin;
    const int contentHeight = std::max(iconSize, static_cast<int>(box.lines.size()) * kLineHeight);
    const int buttonTop = kMargin + contentHeight + kMargin;
    const int clientHeight = buttonTop + kButtonHeight + kMargin - 4;
    // Centres the row: OK and Cancel take 156 pixels, so in a client area 188 wide they start at
    // 16 and 100.
    int x = (clientWidth - buttonsWidth) / 2;
    for (auto& b : box.buttons) {
        b.rect = RECT{x, buttonTop, x + kButtonWidth, buttonTop + kButtonHeight};
        x += kButtonWidth + kButtonGap;
    }

    const DWORD frameStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    const int frame = GetSystemMetrics(SM_CXDLGFRAME);
    // CreateWindow takes the outer size, so the frame and caption are added to the client size.
    const int width = clientWidth + 2 * frame;
    const int height = clientHeight + 2 * frame + GetSystemMetrics(SM_CYCAPTION) - 1;
    const int sx = (GetSystemMetrics(SM_CXSCREEN) - width) / 2,
              sy = (GetSystemMetrics(SM_CYSCREEN) - height) / 2;
    // The owner may be a control; its top-level window is the one to own the box and be disabled.
    const HWND top = owner ? TopLevelOf(owner) : HWND{};
    HWND h = CreateWindow(kBoxClass, caption ? caption : "Error", frameStyle, sx, sy, width, height, top,
                          HMENU{}, HINSTANCE{}, nullptr);
    if (!h) return 0;
    // Attached before the modal run, since ShowBox paints at once and needs the box.
    SetClassData(h, std::make_unique<BoxLink>(&box));
    // A box destroyed before it was answered (with its owner) ends its loop too.
    user::RunModalLoop(top, h, ShowBox, nullptr);
    // The owner is enabled again; it takes the activation back as the box goes.
    SetClassData(h, nullptr);
    // The window may already have gone with its owner. The link is cleared first, so messages sent
    // during destruction get default handling.
    if (IsWindow(h)) DestroyWindow(h);
    return box.done ? box.result : 0;
}

// Accepts any sound type and stays silent.
void MessageBeep(UINT) {}
