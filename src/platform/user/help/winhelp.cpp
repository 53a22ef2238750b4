// WinHelp and the help window: one normal top-level window, "Help - FILE",
// with the topic list on the left, an "Index" button under it and the
// current topic on the right, word-wrapped to its width and scrolled by its
// scroll bar, the keys or the wheel. The window is sized by its frame, and
// its size and place are kept for the next time in "winhelp.ini" of the
// Windows directory ([Windows Help] M_WindowPosition=[x,y,width,height,0],
// as the help viewer always kept them). The file is read again at every
// request, so it is never stale.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/gdi/gdi.h"
#include "platform/kernel/profile.h"
#include "platform/kernel/rect.h"
#include "platform/user/dialog/dialog_internal.h"
#include "platform/user/help/help.h"
#include "platform/user/look/control_paint.h"
#include "platform/user/look/text_wrap.h"

namespace user::help {
namespace {

// Answers help requests by loading a file, picking a topic and showing it in a single reusable
// window. WinHelp drives the work: it loads and checks everything first, then has EnsureWindow
// create the window if needed, fills the topic list and calls ShowTopic. The window procedures and
// helpers share the one global viewer, whose wrapped lines are rebuilt by Wrap when the topic or
// the layout changes and are then read by painting and scrolling. Closing the window stores its
// place and resets viewer, so the next request starts afresh.
constexpr const char* kWindowClass = "HelpViewer";
constexpr const char* kTextClass = "HelpText";
constexpr int kTopicListId = 1;
constexpr int kIndexButtonId = 2;
constexpr int kTextId = 3;
constexpr int kListWidth = 160;
constexpr int kButtonHeight = 24;
constexpr int kPad = 4;
constexpr int kDefaultWidth = 560, kDefaultHeight = 380;
// The limit for dragging the frame and also the smallest stored size that StartingPlace accepts.
constexpr int kMinWidth = 300, kMinHeight = 160;
constexpr const char* kPlaceFile = "winhelp.ini";
constexpr const char* kPlaceSection = "Windows Help";
constexpr const char* kPlaceKey = "M_WindowPosition";

// State of the one help window. The handles are set by EnsureWindow and cleared together with the
// rest on WM_DESTROY.
struct Viewer {
    HWND window;
    HWND list;
    HWND index;
    HWND text;
    HelpFile file;
    std::string path;
    // Position in file.topics, and also the row in the list box, since FillTopicList adds the
    // titles in the same order.
    std::size_t topic = 0;
    int scroll = 0;                  // first line shown
    std::vector<std::string> lines;  // the current topic, wrapped to the text area
    // Runs parallel to lines: true where the line belongs to the topic's title. Both must grow and
    // be cleared together, because PaintText uses one index for both.
    std::vector<bool> titleLine;
};

Viewer viewer;

int LineHeight() {
    return 16;  // the system font's height
}

// Rebuilds lines and titleLine from the current topic at the text area's present width. Anything
// that changes the topic or that width has to call it again. Both vectors are cleared first, so an
// early return leaves an empty text rather than the old one.
void Wrap() {
    viewer.lines.clear();
    viewer.titleLine.clear();
    if (!viewer.text || viewer.topic >= viewer.file.topics.size()) return;
    RECT r;
    GetClientRect(viewer.text, &r);
    // The scroll bar and a pad on each side are taken off: a client width of 328 leaves 328 - 17 -
    // 8 = 303 pixels. The lower bound of 8 keeps the width positive while the control still has
    // its first 16-pixel size.
    const int width = std::max(8, r.right - paint::kScrollWidth - 2 * kPad);
    HDC dc = GetDC(viewer.text);
    const MeasureText measure = [dc](std::string_view s) { return paint::TextWidth(dc, s); };
    const Topic& t = viewer.file.topics[viewer.topic];
    auto add = [&](const std::string& text, bool title) {
        const std::string shown = ToLatin1(text);
        for (std::string& line : WrapKeepingIndent(shown, width, measure)) {
            viewer.lines.push_back(std::move(line));
            viewer.titleLine.push_back(title);
        }
    };
    add(t.title.empty() ? std::string("Contents") : t.title, true);
    for (const std::string& p : t.paragraphs) {
        // An empty line separates each paragraph from what stands above it; it needs its own
        // titleLine entry to keep the two vectors in step.
        viewer.lines.emplace_back();
        viewer.titleLine.push_back(false);
        add(p, false);
    }
    ReleaseDC(viewer.text, dc);
}

// Counts only rows that fit whole: a client height of 340 gives (340 - 8) / 16 = 20. The result is
// at least 1, so paging always moves.
int Rows() {
    RECT r;
    GetClientRect(viewer.text, &r);
    return std::max(1, (r.bottom - 2 * kPad) / LineHeight());
}

// The first line that still fills the area to its end: 48 lines in 20 rows give 28. A topic that
// fits gives 0, which also means that there is nothing to scroll.
int MaxScroll() {
    return std::max(0, static_cast<int>(viewer.lines.size()) - Rows());
}

// Callers may pass any line, even a negative one, as it is clamped here. An unchanged position
// causes no repaint.
void ScrollTo(int line) {
    line = std::clamp(line, 0, MaxScroll());
    if (line == viewer.scroll) return;
    viewer.scroll = line;
    InvalidateRect(viewer.text, nullptr, FALSE);
}

// Expects i to be a valid position in file.topics and the list to be filled already. Selecting the
// row keeps the list in step when the topic was reached through the button or WinHelp rather than
// the list.
void ShowTopic(std::size_t i) {
    viewer.topic = i;
    viewer.scroll = 0;
    Wrap();
    SendMessage(viewer.list, LB_SETCURSEL, static_cast<WPARAM>(i), 0);
    InvalidateRect(viewer.text, nullptr, FALSE);
}

void FillTopicList() {
    SendMessage(viewer.list, LB_RESETCONTENT, 0, 0);
    for (const Topic& t : viewer.file.topics) {
        const std::string title = ToLatin1(t.title.empty() ? std::string("Contents") : t.title);
        SendMessage(viewer.list, LB_ADDSTRING, 0, PointerToLParam(title.c_str()));
    }
}

// With a client area of 500 by 360, listBottom is 360 - 24 - 8 = 328, so the list spans 4 to 328
// and the button 332 to 356. The text starts at 168 and is 500 - 160 - 12 = 328 wide, which leaves
// a pad of 4 at the right.
void Layout() {
    RECT r;
    GetClientRect(viewer.window, &r);
    const int listBottom = std::max(kPad + 16, r.bottom - kButtonHeight - 2 * kPad);
    MoveWindow(viewer.list, kPad, kPad, kListWidth, listBottom - kPad, TRUE);
    MoveWindow(viewer.index, kPad, listBottom + kPad, kListWidth, kButtonHeight, TRUE);
    MoveWindow(viewer.text, kListWidth + 2 * kPad, kPad, std::max(16, r.right - kListWidth - 3 * kPad),
               std::max(16, r.bottom - 2 * kPad), TRUE);
    // Must follow the moves, since the line breaks depend on the text control's new width.
    Wrap();
}

// Where the window stood when it was last closed, if that is still a place
// on this screen at a size it may have; else centred at its first size.
RECT StartingPlace() {
    const int sw = GetSystemMetrics(SM_CXSCREEN), sh = GetSystemMetrics(SM_CYSCREEN);
    char text[64] = {};
    GetPrivateProfileString(kPlaceSection, kPlaceKey, "", text, sizeof text, kPlaceFile);
    int x = 0, y = 0, width = 0, height = 0, maximized = 0;
    // All five numbers must be read, or the stored place is ignored. Comparing width with sw - x,
    // after x is known not to be negative, avoids the overflow that x + width could cause with
    // huge stored numbers. On a 640-pixel screen, x = 100 with width 560 fails, since only 540
    // remain.
    if (std::sscanf(text, "[%d,%d,%d,%d,%d]", &x, &y, &width, &height, &maximized) == 5 &&
        width >= kMinWidth && height >= kMinHeight && x >= 0 && y >= 0 && width <= sw - x && height <= sh - y)
        return RECT{x, y, x + width, y + height};
    width = std::min(kDefaultWidth, sw);
    height = std::min(kDefaultHeight, sh);
    x = (sw - width) / 2;
    // A third of the spare height goes above the window, so it sits a little over the middle: on a
    // 640 by 480 screen the first place is x = 40, y = 33.
    y = (sh - height) / 3;
    return RECT{x, y, x + width, y + height};
}

// Stores the outer frame as left, top, width and height, the form that StartingPlace reads back.
// The window must still exist when this is called.
void KeepPlace(HWND w) {
    RECT r;
    GetWindowRect(w, &r);
    char text[64];
    std::snprintf(text, sizeof text, "[%d,%d,%d,%d,0]", static_cast<int>(r.left), static_cast<int>(r.top),
                  static_cast<int>(r.right - r.left), static_cast<int>(r.bottom - r.top));
    // A Windows directory that cannot be written keeps the place for this run only.
    static_cast<void>(WritePrivateProfileString(kPlaceSection, kPlaceKey, text, kPlaceFile));
}

void PaintText(HWND w, HDC dc) {
    RECT r;
    GetClientRect(w, &r);
    paint::Fill(dc, r, paint::kWindow);
    paint::Frame(dc, r, paint::kFrame);
    const RECT bar{r.right - paint::kScrollWidth, r.top, r.right, r.bottom};
    const int rows = Rows();
    for (int row = 0; row < rows; ++row) {
        const std::size_t i = static_cast<std::size_t>(viewer.scroll) + static_cast<std::size_t>(row);
        if (i >= viewer.lines.size()) break;
        paint::Text(dc, kPad, kPad + row * LineHeight(), viewer.lines[i],
                    viewer.titleLine[i] ? paint::kSelection : paint::kText);
    }
    paint::Fill(dc, bar, paint::kFace);
    paint::Frame(dc, bar, paint::kFrame);
    const RECT up{bar.left, bar.top, bar.right, bar.top + paint::kScrollWidth};
    const RECT down{bar.left, bar.bottom - paint::kScrollWidth, bar.right, bar.bottom};
    for (const RECT& a : {up, down}) {
        paint::Frame(dc, a, paint::kFrame);
        paint::Bevel(dc, kernel::Inset(a, 1), false);
    }
    const bool scrolls = MaxScroll() > 0;
    paint::Arrow(dc, up, true, scrolls ? paint::kFrame : paint::kShadow);
    paint::Arrow(dc, down, false, scrolls ? paint::kFrame : paint::kShadow);
    // How far the thumb's top can travel. In a client height of 340 the arrows end at 17 and begin
    // at 323, so span is 323 - 17 - 17 = 289. Scrolled to 14 of 28, the thumb stands at 17 + 144 =
    // 161; at 28 it touches the lower arrow. A bar too short for any travel gets no thumb.
    const int span = down.top - up.bottom - paint::kScrollWidth;
    if (scrolls && span > 0) {
        const int y = up.bottom + span * viewer.scroll / MaxScroll();
        const RECT thumb{bar.left, y, bar.right, y + paint::kScrollWidth};
        paint::Frame(dc, thumb, paint::kFrame);
        paint::Bevel(dc, kernel::Inset(thumb, 1), false);
    }
}

LRESULT TextProcedure(HWND w, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_ERASEBKGND:
            // PaintText fills the whole client area, so erasing it first would only add flicker.
            return 1;
        case WM_PAINT: {
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(w, &ps);
            PaintText(w, dc);
            EndPaint(w, &ps);
            return 0;
        }
        case WM_LBUTTONDOWN: {
            // Key messages go to the window with the focus, so a click anywhere in the text or on
            // its bar makes the scrolling keys work.
            SetFocus(w);
            RECT r;
            GetClientRect(w, &r);
            const int x = static_cast<std::int16_t>(LOWORD(lParam)),
                      y = static_cast<std::int16_t>(HIWORD(lParam));
            if (x < r.right - paint::kScrollWidth) return 0;
            // The arrows move by one line. Between them a click pages up or down by the half of
            // the client area it falls in, not by where the thumb is.
            if (y < paint::kScrollWidth)
                ScrollTo(viewer.scroll - 1);
            else if (y >= r.bottom - paint::kScrollWidth)
                ScrollTo(viewer.scroll + 1);
            else
                ScrollTo(y < r.bottom / 2 ? viewer.scroll - Rows() : viewer.scroll + Rows());
            return 0;
        }
        case WM_MOUSEWHEEL:
            // The signed low word of wParam is the wheel's turn, positive when turned away from
            // the user, hence the minus sign. Multiplying before dividing keeps parts of a notch
            // that amount to whole lines.
            ScrollTo(viewer.scroll - kWheelScrollLines * static_cast<std::int16_t>(wParam) / WHEEL_DELTA);
            return 0;
        case WM_KEYDOWN:
            switch (wParam) {
                case VK_UP:
                    ScrollTo(viewer.scroll - 1);
                    break;
                case VK_DOWN:
                    ScrollTo(viewer.scroll + 1);
                    break;
                case VK_PRIOR:
                    ScrollTo(viewer.scroll - Rows());
                    break;
                case VK_NEXT:
                    ScrollTo(viewer.scroll + Rows());
                    break;
                case VK_HOME:
                    ScrollTo(0);
                    break;
                case VK_END:
                    ScrollTo(MaxScroll());
                    break;
                default:
                    break;
            }
            return 0;
        default:
            return DefWindowProc(w, message, wParam, lParam);
    }
}

LRESULT ViewerProcedure(HWND w, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_SIZE:
            // A size message can arrive during creation, before viewer.window and the children are
            // set; EnsureWindow calls Layout itself once they exist.
            if (viewer.window == w && viewer.text) Layout();
            return DefWindowProc(w, message, wParam, lParam);
        case WM_GETMINMAXINFO:
            LParamToPointer<MINMAXINFO>(lParam)->ptMinTrackSize = POINT{kMinWidth, kMinHeight};
            return 0;
        case WM_SETFOCUS:
            // The frame passes the focus on to the text, which is the window that handles the
            // scrolling keys.
            if (viewer.text) SetFocus(viewer.text);
            return 0;
        case WM_COMMAND:
            // The control's number is the whole wParam and the notification code is in the high
            // word of lParam, as in 16-bit Windows.
            if (wParam == kIndexButtonId && HIWORD(lParam) == BN_CLICKED) ShowTopic(viewer.file.index);
            if (wParam == kTopicListId && HIWORD(lParam) == LBN_SELCHANGE) {
                const LRESULT i = SendMessage(viewer.list, LB_GETCURSEL, 0, 0);
                // LB_GETCURSEL gives a negative value when no row is selected, which must not
                // become a topic position.
                if (i >= 0) ShowTopic(static_cast<std::size_t>(i));
            }
            return 0;
        case WM_DESTROY:
            if (viewer.window == w) {
                // The place has to be read before viewer is reset and while the window still has
                // its rectangle.
                KeepPlace(w);
                viewer = Viewer{};
            }
            return DefWindowProc(w, message, wParam, lParam);
        default:
            return DefWindowProc(w, message, wParam, lParam);
    }
}

// Returns true with a laid-out window in viewer, reusing the open one. A new window is created
// without WS_VISIBLE, so it stays hidden until WinHelp has given it its contents.
bool EnsureWindow() {
    if (viewer.window && IsWindow(viewer.window)) return true;
    if (!detail::RegisterDialogClasses()) return false;
    struct ClassEntry {
        const char* name;
        WindowProcedure proc;
    };
    for (const ClassEntry& c :
         {ClassEntry{kWindowClass, ViewerProcedure}, ClassEntry{kTextClass, TextProcedure}}) {
        const char* name = c.name;
        const WindowProcedure proc = c.proc;
        WNDCLASS wc{};
        // The classes outlive the window, so they are already there when help is opened again
        // after being closed.
        if (GetClassInfo(HINSTANCE{}, name, &wc)) continue;
        wc.lpfnWndProc = proc;
        wc.hCursor = LoadCursor(HINSTANCE{}, IDC_ARROW);
        wc.hbrBackground = HBRUSH(static_cast<WORD>(COLOR_BTNFACE + 1));
        wc.lpszClassName = name;
        if (!RegisterClass(&wc)) return false;
    }
    const RECT place = StartingPlace();
    HWND w = CreateWindow(kWindowClass, "Help", WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME,
                          place.left, place.top, place.right - place.left, place.bottom - place.top, HWND{},
                          HMENU{}, HINSTANCE{}, nullptr);
    if (!w) return false;
    // Set before the children are created: if one fails, DestroyWindow brings WM_DESTROY to
    // ViewerProcedure, which recognises the window and clears the handles already stored.
    viewer.window = w;
    viewer.list =
        detail::CreateControl("LISTBOX", "", WS_VISIBLE | WS_BORDER | WS_VSCROLL | LBS_NOTIFY | WS_TABSTOP,
                              RECT{0, 0, 16, 16}, w, kTopicListId);
    viewer.index = detail::CreateControl("BUTTON", "&Index", WS_VISIBLE | BS_PUSHBUTTON | WS_TABSTOP,
                                         RECT{0, 0, 16, 16}, w, kIndexButtonId);
    viewer.text = CreateWindow(kTextClass, "", WS_CHILD | WS_VISIBLE, 0, 0, 16, 16, w,
                               HMENU(static_cast<WORD>(kTextId)), HINSTANCE{}, nullptr);
    if (!viewer.list || !viewer.index || !viewer.text) {
        DestroyWindow(w);
        return false;
    }
    Layout();
    return true;
}

void Complain(HWND owner, const std::string& text) {
    MessageBox(owner, text.c_str(), "Help", MB_OK | MB_ICONEXCLAMATION);
}

// Cuts after the last slash, backslash or colon, so "C:\HELP\APP.HLP" and "C:APP.HLP" both give
// "APP.HLP".
std::string BaseName(const std::string& path) {
    const std::size_t cut = path.find_last_of("/\\:");
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

}  // namespace

HWND HelpWindow() {
    return viewer.window && IsWindow(viewer.window) ? viewer.window : HWND{};
}

int HelpFirstLine() {
    return viewer.scroll;
}

int HelpLineCount() {
    return static_cast<int>(viewer.lines.size());
}

}  // namespace user::help

using namespace user::help;

// Quitting succeeds even when no window is open and never touches the file. Commands other than
// context and index return FALSE without a message; failures to load the file or find the topic
// are also shown to the user.
BOOL WinHelp(HWND window, LPCSTR helpFile, UINT command, DWORD data) {
    if (command == HELP_QUIT) {
        if (HWND w = HelpWindow()) DestroyWindow(w);
        return TRUE;
    }
    if (command != HELP_CONTEXT && command != HELP_INDEX) return FALSE;
    const std::string path = helpFile ? helpFile : "";
    // Loaded into a local, so a bad file or an unknown topic leaves an open help window as it was.
    HelpFile file;
    std::string error;
    if (!LoadHelpFile(path.c_str(), file, error)) {
        Complain(window, error);
        return FALSE;
    }
    std::size_t topic = file.index;
    if (command == HELP_CONTEXT) {
        const Topic* t = file.find(data);
        if (!t) {
            Complain(window, "Help topic " + std::to_string(data) + " is not in help file " + path + ".");
            return FALSE;
        }
        // Turned into a position while file still owns the topics, because the move below empties
        // it.
        topic = static_cast<std::size_t>(t - file.topics.data());
    }
    if (!EnsureWindow()) return FALSE;
    viewer.file = std::move(file);
    viewer.path = path;
    SetWindowText(viewer.window, ("Help - " + BaseName(path)).c_str());
    // The list must be filled before ShowTopic selects a row in it.
    FillTopicList();
    ShowTopic(topic);
    ShowWindow(viewer.window, SW_SHOW);
    BringWindowToTop(viewer.window);
    UpdateWindow(viewer.window);
    return TRUE;
}
