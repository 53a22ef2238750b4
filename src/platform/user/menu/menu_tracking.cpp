// A menu on the screen: a popup window that lists the items, runs its own
// loop until an item is chosen or the menu is dismissed, and then posts the
// command to its owner (WM_SYSCOMMAND for a system menu, WM_COMMAND for any
// other). While it runs, all mouse and keyboard input goes to it: the pointer
// or the arrow keys select, a click, Enter or a mnemonic of one item alone
// chooses (a mnemonic several items share selects the next of them), Escape
// or a click outside dismisses (the click then goes on as usual).
#include <algorithm>
#include <cctype>
#include <cstring>
#include <string_view>

#include "platform/gdi/gdi.h"
#include "platform/user/look/control_paint.h"
#include "platform/user/menu/menu_state.h"

namespace user::detail {

namespace {

// Row heights and side margin in pixels. Painting, measuring and hit testing all use them through
// HeightOf and MenuItemTextOf, so a change here keeps the three in step.
constexpr int kItemHeight = 18;
constexpr int kSeparatorHeight = 8;
constexpr int kMargin = 16;

using Tracking = MenuTracking;

// Empty when no menu is running. Run fills and resets it; the window procedure and
// MenuTrackingInput read it to find the running menu.
std::optional<Tracking>& Current() {
    return MenuRoom().tracking;
}

// Greyed items count as selectable: the highlight may rest on them, but Choose takes no command
// from them.
bool Selectable(const MenuItem& it) {
    return !(it.flags & MF_SEPARATOR);
}

bool Enabled(const MenuItem& it) {
    return Selectable(it) && !(it.flags & (MF_GRAYED | MF_DISABLED));
}

int HeightOf(const MenuItem& it) {
    return (it.flags & MF_SEPARATOR) ? kSeparatorHeight : kItemHeight;
}

std::string_view Label(const MenuItem& it) {
    const std::string_view t(it.text);
    // Without a tab, find gives npos and substr returns the whole text.
    return t.substr(0, t.find('\t'));
}

std::string_view Shortcut(const MenuItem& it) {
    const std::string_view t(it.text);
    const auto tab = t.find('\t');
    return tab == std::string_view::npos ? std::string_view() : t.substr(tab + 1);
}

LRESULT MenuProcedure(HWND h, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_PAINT) return DefWindowProc(h, message, wParam, lParam);
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(h, &ps);
    // The window can be painted when no menu is tracked or its handle is dead; then only the
    // background is drawn.
    const Tracking* t = Current() ? &*Current() : nullptr;
    const Menu* m = t ? FindMenu(t->menu) : nullptr;
    RECT client;
    GetClientRect(h, &client);
    paint::Fill(dc, client, GetSysColor(COLOR_MENU));
    if (m) {
        int y = 0;
        for (std::size_t i = 0; i < m->items.size(); ++i) {
            const MenuItem& it = m->items[i];
            const int ih = HeightOf(it);
            if (it.flags & MF_SEPARATOR) {
                paint::Fill(dc, RECT{0, y + ih / 2, client.right, y + ih / 2 + 1}, paint::kFrame);
            } else {
                const bool sel = static_cast<int>(i) == t->selected;
                COLORREF ink = (it.flags & (MF_GRAYED | MF_DISABLED)) ? GetSysColor(COLOR_GRAYTEXT)
                                                                      : GetSysColor(COLOR_MENUTEXT);
                if (sel) {
                    paint::Fill(dc, RECT{0, y, client.right, y + ih}, GetSysColor(COLOR_HIGHLIGHT));
                    // A greyed item keeps its grey ink under the highlight, so it still reads as
                    // unavailable.
                    if (Enabled(it)) ink = GetSysColor(COLOR_HIGHLIGHTTEXT);
                }
                const int ty = y + (ih - paint::TextHeight(dc)) / 2;
                if (it.flags & MF_CHECKED) paint::Text(dc, 4, ty, "\xD7", ink);
                const MenuItemText place = MenuItemTextOf(dc, *m, i, client.right);
                paint::TextWithMnemonic(dc, place.label.left, ty, Label(it), ink);
                if (!Shortcut(it).empty()) paint::Text(dc, place.shortcut.left, ty, Shortcut(it), ink);
            }
            y += ih;
        }
    }
    EndPaint(h, &ps);
    return 0;
}

bool RegisterMenuClass() {
    // The class is registered once, on the first menu shown; later calls find it and return.
    if (FindClass(kMenuClass)) return true;
    WNDCLASS wc{};
    wc.style = CS_SAVEBITS;
    wc.lpfnWndProc = MenuProcedure;
    wc.lpszClassName = kMenuClass;
    return RegisterClass(&wc) != 0;
}

}  // namespace

SIZE MenuWindowSize(const Menu& m) {
    // The items are measured in the system font, which the menu draws in.
    HDC dc = CreateCompatibleDC(HDC{});
    int width = 0, height = 0;
    for (const MenuItem& it : m.items) {
        height += HeightOf(it);
        const int label = paint::TextWidth(dc, paint::StripMnemonic(Label(it)).text);
        const int sc = paint::TextWidth(dc, Shortcut(it));
        // A label 60 wide with a shortcut 40 wide needs 16 + 60 + 16 + 40 + 16 = 148. The
        // shortcut's extra margin is added only when there is one.
        width = std::max(width, kMargin + label + (sc ? kMargin + sc : 0) + kMargin);
    }
    DeleteDC(dc);
    // The 2 pixels are the one-pixel WS_BORDER on both sides. Six commands and a separator give 6
    // * 18 + 8 = 116, so the window is 118 high.
    return SIZE{width + 2, height + 2};
}

MenuItemText MenuItemTextOf(HDC dc, const Menu& m, std::size_t index, int clientWidth) {
    MenuItemText t;
    if (index >= m.items.size() || (m.items[index].flags & MF_SEPARATOR)) return t;
    const MenuItem& it = m.items[index];
    const int th = paint::TextHeight(dc);
    t.label = RECT{kMargin, 0, kMargin + paint::TextWidth(dc, paint::StripMnemonic(Label(it)).text), th};
    const int sc = paint::TextWidth(dc, Shortcut(it));
    // Shortcuts are aligned at their right edge, half a margin from the side. In a client width of
    // 148, a shortcut 40 wide runs from 100 to 140.
    if (sc) t.shortcut = RECT{clientWidth - kMargin / 2 - sc, 0, clientWidth - kMargin / 2, th};
    return t;
}

namespace {

// Walks the rows as MenuProcedure paints them. For item, separator, item the rows cover 0-17,
// 18-25 and 26-43, so y = 20 hits the separator and gives -1, as does a point below the last row.
int ItemAt(HWND window, const Menu& m, POINT screen) {
    POINT p = screen;
    ScreenToClient(window, &p);
    RECT client;
    GetClientRect(window, &client);
    if (p.x < 0 || p.x >= client.right || p.y < 0) return -1;
    int y = 0;
    for (std::size_t i = 0; i < m.items.size(); ++i) {
        const int ih = HeightOf(m.items[i]);
        if (p.y < y + ih) return Selectable(m.items[i]) ? static_cast<int>(i) : -1;
        y += ih;
    }
    return -1;
}

void Select(Tracking& t, int index) {
    // Without this test every mouse move inside one item would repaint the menu.
    if (t.selected == index) return;
    t.selected = index;
    InvalidateRect(t.window, nullptr, TRUE);
}

// Ends the menu; the message wakes its loop, which looks at `done` only
// between messages.
void Finish(Tracking& t) {
    t.done = true;
    PostMessage(t.window, WM_NULL, 0, 0);
}

void Choose(Tracking& t, int index) {
    const Menu* m = FindMenu(t.menu);
    // Choosing a greyed item also closes the menu, but `chosen` stays 0 and no command is posted.
    Finish(t);
    if (m && index >= 0 && static_cast<std::size_t>(index) < m->items.size() &&
        Enabled(m->items[static_cast<std::size_t>(index)]))
        t.chosen = m->items[static_cast<std::size_t>(index)].id;
}

void Step(Tracking& t, const Menu& m, int direction) {
    const int n = static_cast<int>(m.items.size());
    if (n == 0) return;
    int i = t.selected;
    for (int k = 0; k < n; ++k) {
        // Wraps at both ends. With nothing selected, Down starts at (-1 + 1 + n) % n = 0 and Up at
        // n - 1. At most n steps are tried, so a menu of separators alone ends the loop with the
        // selection unchanged.
        i = (i < 0 && direction < 0) ? n - 1 : (i + direction + n) % n;
        if (Selectable(m.items[static_cast<std::size_t>(i)])) {
            Select(t, i);
            return;
        }
    }
}

// The letter or digit a key names as a mnemonic, with Alt or without; 0 for none.
char MnemonicKey(const display::InputEvent& e) {
    const unsigned vk = e.virtualKey;
    // For letters and digits the virtual key is used, not the character, so the mnemonic works
    // even where Alt changes or suppresses the character.
    if ((vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9'))
        return static_cast<char>(std::tolower(static_cast<int>(vk)));
    return static_cast<char>(std::tolower(e.character));
}

// A letter only one item has chooses it; a letter several share moves the
// highlight to the next of them and chooses nothing, so Enter decides.
void Mnemonic(Tracking& t, const Menu& m, char c) {
    const int n = static_cast<int>(m.items.size());
    int first = -1, matches = 0;
    for (int k = 1; k <= n; ++k) {
        // The search starts after the selected item and comes to it last: with 5 items and 2
        // selected the order is 3, 4, 0, 1, 2. Pressing a shared letter again therefore moves on
        // through its items.
        const int i = (t.selected + k + n) % n;
        const MenuItem& it = m.items[static_cast<std::size_t>(i)];
        if (!Selectable(it) || paint::MnemonicOf(Label(it)) != c) continue;
        if (first < 0) first = i;
        ++matches;
    }
    if (matches == 1)
        Choose(t, first);
    else if (matches > 1)
        Select(t, first);
}

bool InsideMenu(const Tracking& t, POINT screen) {
    RECT r;
    GetWindowRect(t.window, &r);
    return Contains(r, screen);
}

// Runs the menu; the chosen command, or 0.
UINT Run(HMENU menu, HWND owner, POINT at, bool above, bool byKeyboard) {
    Menu* m = FindMenu(menu);
    // Only one menu runs at a time; a second request while one is tracked gives 0.
    if (!m || Current() || !RegisterMenuClass()) return 0;
    SendMessage(owner, WM_INITMENU, menu.value, 0);
    // The owner handles these messages with its own code and may change or destroy the menu, so
    // the pointer is looked up again after each. The size is measured only afterwards, so it
    // covers items the owner has just added.
    if (!(m = FindMenu(menu))) return 0;
    SendMessage(owner, WM_INITMENUPOPUP, menu.value, MAKELPARAM(0, m->system ? 1 : 0));
    if (!(m = FindMenu(menu))) return 0;
    const SIZE size = MenuWindowSize(*m);
    const int sw = GetSystemMetrics(SM_CXSCREEN), sh = GetSystemMetrics(SM_CYSCREEN);
    // The inner max keeps the upper bound from falling below 0 when the menu is wider than the
    // screen; std::clamp requires ordered bounds.
    int x = std::clamp(at.x, 0, std::max(0, sw - size.cx));
    int y = above ? at.y - size.cy : at.y;
    // A menu that would run off the bottom opens upward instead: at y = 590 on a screen 600 high,
    // a menu 118 high starts at 472. One that then passes the top is moved to 0.
    if (y + size.cy > sh) y = at.y - size.cy;
    if (y < 0) y = 0;
    HWND window = CreateWindow(kMenuClass, "", WS_POPUP | WS_BORDER, x, y, size.cx, size.cy, owner, HMENU{},
                               HINSTANCE{}, nullptr);
    if (!window) return 0;
    // Set before the window is shown, because painting and input both look for the menu here.
    Current() = Tracking{menu, owner, window};
    // A menu opened from the keyboard starts with its first selectable item highlighted, so Enter
    // works at once.
    if (byKeyboard) Step(*Current(), *m, 1);
    ShowWindow(window, SW_SHOWNA);
    BringWindowToTop(window);
    UpdateWindow(window);
    while (Current() && !Current()->done) {
        MSG msg;
        if (!GetMessage(&msg, HWND{}, 0, 0)) {
            // GetMessage gives 0 for WM_QUIT and has taken it from the queue. It is posted again
            // with its exit code so that the program's own loop ends too.
            PostQuitMessage(static_cast<int>(msg.wParam));
            break;
        }
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    const UINT chosen = Current() ? Current()->chosen : 0;
    // Tracking ends before the window is destroyed, so input arriving during the destruction is no
    // longer taken for the menu. `chosen` was copied out first.
    Current().reset();
    DestroyWindow(window);
    return chosen;
}

}  // namespace

// Returns true when the menu has used up the event, false when it should go on to the windows as
// usual.
bool MenuTrackingInput(const display::InputEvent& e) {
    using Kind = display::InputEvent::Kind;
    if (!Current()) return false;
    Tracking& t = *Current();
    const Menu* m = FindMenu(t.menu);
    // The menu or its window was destroyed while running. The loop is told to stop, and the event
    // is passed on.
    if (!m || !Find(t.window)) {
        t.done = true;
        return false;
    }
    const POINT p{e.x, e.y};
    switch (e.kind) {
        case Kind::MouseMove:
            // Moving outside leaves the highlight where it was; moving onto a separator clears it,
            // since ItemAt gives -1 there.
            if (InsideMenu(t, p)) Select(t, ItemAt(t.window, *m, p));
            return true;
        case Kind::ButtonDown:
            if (InsideMenu(t, p)) {
                // A press only highlights. The choice is made on release, so the user can press,
                // drag to another item and let go there.
                Select(t, ItemAt(t.window, *m, p));
                return true;
            }
            Finish(t);  // dismissed; the click goes on to where it landed
            return false;
        case Kind::ButtonUp:
            // A release outside or on a separator does nothing, so letting go of the button that
            // opened the menu does not close it.
            if (InsideMenu(t, p) && ItemAt(t.window, *m, p) >= 0) Choose(t, ItemAt(t.window, *m, p));
            return true;
        case Kind::KeyDown:
            switch (e.virtualKey) {
                case VK_UP:
                    Step(t, *m, -1);
                    return true;
                case VK_DOWN:
                    Step(t, *m, 1);
                    return true;
                case VK_RETURN:
                    // Enter with nothing selected leaves the menu open.
                    if (t.selected >= 0) Choose(t, t.selected);
                    return true;
                case VK_ESCAPE:
                    Finish(t);
                    return true;
                default:
                    break;
            }
            if (const char c = MnemonicKey(e)) Mnemonic(t, *m, c);
            // Keys that match nothing are swallowed too, so typing does not reach the window
            // behind the menu.
            return true;
        case Kind::KeyUp:
            return true;
        default:
            return false;
    }
}

void TrackSystemMenu(HWND h, POINT screen, bool byKeyboard) {
    HMENU menu = GetSystemMenu(h, FALSE);
    if (!menu) return;
    // Done before Run sends WM_INITMENU, so the owner can still change these states in its
    // handler.
    UpdateSystemMenuStates(h, menu);
    const bool iconic = IsIconic(h);
    RECT r;
    GetWindowRect(h, &r);
    // An icon's menu opens above it; a window's under its system-menu box.
    const POINT at = iconic ? POINT{r.left, r.top}
                            : POINT{r.left, byKeyboard ? screen.y : r.top + GetSystemMetrics(SM_CYCAPTION)};
    const UINT chosen = Run(menu, h, at, iconic, byKeyboard);
    // The window may have been destroyed while the menu ran its loop, so it is looked up again
    // before the command is posted.
    if (chosen && Find(h)) PostMessage(h, WM_SYSCOMMAND, chosen, 0);
}

}  // namespace user::detail

using namespace user::detail;

BOOL TrackPopupMenu(HMENU menu, UINT, int x, int y, int, HWND owner, const RECT*) {
    if (!FindMenu(menu) || !Find(owner)) return FALSE;
    const UINT chosen = Run(menu, owner, POINT{x, y}, false, false);
    if (chosen && Find(owner)) PostMessage(owner, WM_COMMAND, chosen, 0);
    // TRUE does not mean that something was chosen: a dismissed menu returns it as well. The
    // choice reaches the owner only as the posted WM_COMMAND.
    return TRUE;
}
