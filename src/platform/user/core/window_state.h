// What the window layer keeps about each window and class, shared by its
// source files: the handle table of windows, the registered classes, the
// z-order of top-level windows and the layer-wide input state.
//
// Outer rectangle: a window's frame, in screen coordinates for a top-level
// window and in its parent's client coordinates for a child. Native area: the
// screen rectangle a top-level window's surface covers; the outer rectangle,
// or for an icon the icon with its title under it.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/display.h"
#include "platform/gdi/surface.h"
#include "platform/kernel/handle_table.h"
#include "platform/kernel/programmer_error.h"
#include "platform/kernel/rect.h"
#include "platform/kernel/wintypes.h"
#include "platform/user/core/class_data.h"
#include "platform/user/user.h"

// A programmer's error: reported with file and line, fatal in debug builds.
#define USER_ASSERT(cond, what) PLATFORM_ASSERT("USER", cond, what)

namespace user::detail {

using kernel::Contains;
using kernel::Intersect;
using kernel::IsEmpty;
using kernel::Offset;
using kernel::Union;

struct WindowClass {
    std::string name;
    WNDCLASS wc;  // lpszClassName and lpszMenuName point into the strings here
    std::string menuName;
    bool menuIsInteger = false;
};

struct Window {
    WindowClass* cls = nullptr;
    std::string className;  // kept to find a class that was re-registered
    WindowProcedure procedure = nullptr;
    DWORD style = 0;
    DWORD exStyle = 0;
    std::string text;
    HINSTANCE instance;
    HWND parent;  // children only
    HWND owner;   // top-level windows only
    int id = 0;   // children only
    HMENU menu;   // top-level windows only
    HMENU systemMenu;
    RECT rect;         // outer rectangle
    RECT restoreRect;  // the outer rectangle before minimizing
    bool iconic = false;
    int iconSlot = -1;
    std::vector<BYTE> extra;
    std::unique_ptr<ClassData> classData;
    std::vector<HWND> children;  // top of the z-order first

    RECT update{};  // client coordinates; empty: nothing to paint
    bool updateErase = false;
    bool frameDirty = false;
    bool painting = false;
    bool created = false;
    bool destroying = false;

    // Top-level windows only.
    std::optional<gdi::Surface> surface;
    display::NativeId native = 0;
    RECT nativeRect{};
    RECT dirty{};  // surface coordinates not yet presented
};

kernel::HandleTable<HWND, Window>& Windows();
Window* Find(HWND w);
bool IsTopLevel(const Window& w);
// Top-level windows, top of the z-order first.
std::vector<HWND>& ZOrder();

WindowClass* FindClass(const char* name);

// ---- geometry (window_geometry.cpp) ----
// A top-level window with the dialog frame (DS_MODALFRAME, which on a child
// is a control style, or WS_EX_DLGMODALFRAME).
bool HasDialogFrame(const Window& w);
// Frame thickness on each side and the caption's height.
struct FrameMetrics {
    int border = 0;
    int caption = 0;
};
FrameMetrics FrameOf(const Window& w);
// The client rectangle in the window's outer coordinates (0,0 = outer corner).
RECT ClientInOuter(const Window& w);
// The outer rectangle's top-left and the client's top-left on the screen.
POINT OuterOnScreen(HWND w);
POINT ClientOnScreen(HWND w);
// The top-level window that holds `w` (itself for a top-level window).
HWND TopLevelOf(HWND w);
// Where screen point p falls on the top-level's surface.
POINT ScreenToSurface(const Window& top, POINT p);
// The client rectangle of `w` on its top-level's surface, cut by every
// ancestor's client area.
RECT VisibleClientOnSurface(HWND w);
RECT OuterOnSurface(HWND w);
// Whether the window and all its ancestors are visible.
bool IsShownOnScreen(HWND w);
// Every window under the screen point, deepest child first then its
// ancestors; 0 when the point is on the desktop.
HWND WindowAtPoint(POINT screen);

// ---- display bookkeeping (window_display.cpp) ----
// The display the caller connected (SetDisplay); null before one is. A
// window is made only on a display, so one with a native window has it.
display::Display* Screen();
// The connected display when `w` has a native window on it; null for a
// child, or for a window left when its display was disconnected.
display::Display* NativeScreen(const Window& w);
void UseDisplay(display::Display* display);
void SyncNative(Window& w);  // bounds, visibility and title of the native window
void MarkDirty(Window& top, RECT surfaceRect);
// Presents every top-level window's changed part; `first`'s top-level
// before the others (a window being shown goes out ahead of a repaint of
// another).
void PresentDirty(HWND first = HWND{});
display::Role RoleOf(const Window& w);
// The first top-level window with a class icon gives the display the
// program's icon.
void OfferProgramIcon(const Window& w);

// ---- painting (paint.cpp) ----
void InvalidateTree(HWND w);  // the whole window and its children, frame included
// What a top-level window no longer covers of the screen rectangle (it was
// hidden or moved away) is invalidated, with erasing, in the windows below it.
void ExposeBelow(HWND leaving, RECT screen);
// The first window needing WM_PAINT, parents before children; 0 if none.
HWND NextWindowToPaint();
void PaintFramesNow();
void ReleaseWindowDCs(HWND w);
std::size_t LiveWindowDCCount();

// ---- non-client (nonclient.cpp) ----
void PaintNonClient(HWND w);
int HitTest(HWND w, POINT screen);

// ---- focus, activation, capture (focus.cpp) ----
void Activate(HWND w, bool byClick);
void ForgetWindowInput(HWND w);  // focus, capture, activation leaving a dying window
HWND ActiveWindow();

// ---- queue and input (message_queue.cpp, input.cpp) ----
void RemoveMessagesFor(HWND w);
void HandleInput(const display::InputEvent& e);
bool InputAllowed(HWND w);

// ---- timers (timer.cpp) ----
void KillTimersOf(HWND w);
// Milliseconds until the next timer is due from now; kForever when none.
display::Milliseconds TimeToNextTimer();
// Fills msg with the next due timer's WM_TIMER and schedules it again.
bool TakeDueTimer(MSG* msg, HWND filter);

// ---- icons and desktop (desktop_icon.cpp) ----
RECT IconRectForSlot(int slot);
RECT IconCellAround(RECT icon);
int FreeIconSlot();
// Puts the icons that stand in their slots back into them, in the display's
// work area as it is now (a panel came or went).
void RelayIcons();
// The icon's 32x32 picture as 0xAARRGGBB pixels (transparent where the
// screen shows through); false for a handle that is no icon.
bool IconPicture(HICON icon, gdi::Surface& argb);
void DrawIconAt(HDC dc, int x, int y, HICON icon);
// The rows of the pixels DrawIconAt covers at (x, y), added to `out` as
// one-pixel-high rectangles.
void AddIconShape(HICON icon, int x, int y, std::vector<display::Rect>& out);
HICON ClassIconOrDefault(const Window& w);

// The classes of the platform's own windows that the core gives a display
// role by name: the menu on the screen and the dialog box.
inline constexpr const char* kMenuClass = "#32768";
inline constexpr const char* kDialogClass = "#32770";

// ---- moving a window with the mouse or keyboard (window_move.cpp) ----
void BeginMove(HWND w, POINT screenStart, bool byKeyboard);
// Where the user last dropped an icon of the class, in an earlier run too:
// its rectangle, when its cell lies wholly on today's work area.
std::optional<RECT> RememberedIconPlace(const std::string& className);
void RememberIconPlace(const std::string& className, POINT topLeft);
// Sizing by the frame's part `hit` (HTLEFT ... HTBOTTOMRIGHT) with the mouse,
// or by the keys as the Move command moves.
void BeginSize(HWND w, POINT screenStart, int hit, bool byKeyboard);
bool MoveInput(const display::InputEvent& e);  // true: consumed

// ---- the clipboard (clipboard.cpp) ----
// Frees the clipboard's block and takes its text off the desktop, before a
// reset of the layer.
void DropClipboard();

// Calls the window's procedure, guarding against a handle that died.
LRESULT CallProcedure(HWND w, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace user::detail
