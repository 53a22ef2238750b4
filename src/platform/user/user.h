// The window layer, the Win16-like face: window classes and windows, the
// message queue and its loop, timers, mouse capture and keyboard focus,
// painting, menus and the system menu, message boxes and system metrics.
//
// Client coordinates count from the top-left of a window's client area (the
// part inside its border and caption); screen coordinates from the top-left
// of the screen. Mouse messages carry client coordinates in lParam
// (MAKELPARAM(x, y)), non-client mouse messages (WM_NC*) screen coordinates
// and the hit-test code (HT*) in wParam. Messages that carry an address
// (WM_CREATE, WM_SETTEXT, WM_GETTEXT, ...) pass it as a token of
// lparam_pointer.h.
#pragma once

#include <cstdint>

#include "platform/display/virtual_keys.h"
#include "platform/kernel/resource_api.h"  // MAKEINTRESOURCE
#include "platform/kernel/wintypes.h"
#include "platform/user/lparam_pointer.h"

// ---- procedures ----
using WindowProcedure = LRESULT (*)(HWND, UINT, WPARAM, LPARAM);
using DialogProcedure = BOOL (*)(HWND, UINT, WPARAM, LPARAM);
using TimerProcedure = void (*)(HWND, UINT, UINT, DWORD);

// A procedure instance is the procedure itself here: there are no data
// segments to bind.
template <class Procedure>
Procedure MakeProcInstance(Procedure procedure, HINSTANCE) {
    return procedure;
}
template <class Procedure>
void FreeProcInstance(Procedure) {}

// ---- integer resource names ----
// True for a name made by MAKEINTRESOURCE rather than a string.
inline bool IS_INTRESOURCE(LPCSTR name) {
    return reinterpret_cast<std::uintptr_t>(name) < 0x10000u;
}
inline const LPCSTR IDI_APPLICATION = MAKEINTRESOURCE(32512);
inline const LPCSTR IDI_HAND = MAKEINTRESOURCE(32513);
inline const LPCSTR IDI_QUESTION = MAKEINTRESOURCE(32514);
inline const LPCSTR IDI_EXCLAMATION = MAKEINTRESOURCE(32515);
inline const LPCSTR IDI_ASTERISK = MAKEINTRESOURCE(32516);
inline const LPCSTR IDC_ARROW = MAKEINTRESOURCE(32512);
inline const LPCSTR IDC_IBEAM = MAKEINTRESOURCE(32513);
inline const LPCSTR IDC_WAIT = MAKEINTRESOURCE(32514);

// ---- messages ----
inline constexpr UINT WM_NULL = 0x0000;
inline constexpr UINT WM_CREATE = 0x0001;
inline constexpr UINT WM_DESTROY = 0x0002;
inline constexpr UINT WM_MOVE = 0x0003;
inline constexpr UINT WM_SIZE = 0x0005;
inline constexpr UINT WM_ACTIVATE = 0x0006;
inline constexpr UINT WM_SETFOCUS = 0x0007;
inline constexpr UINT WM_KILLFOCUS = 0x0008;
inline constexpr UINT WM_ENABLE = 0x000A;
inline constexpr UINT WM_SETTEXT = 0x000C;
inline constexpr UINT WM_GETTEXT = 0x000D;
inline constexpr UINT WM_GETTEXTLENGTH = 0x000E;
inline constexpr UINT WM_PAINT = 0x000F;
inline constexpr UINT WM_CLOSE = 0x0010;
inline constexpr UINT WM_QUIT = 0x0012;
inline constexpr UINT WM_QUERYOPEN = 0x0013;
inline constexpr UINT WM_ERASEBKGND = 0x0014;
inline constexpr UINT WM_SHOWWINDOW = 0x0018;
inline constexpr UINT WM_MOUSEACTIVATE = 0x0021;
inline constexpr UINT WM_NCCREATE = 0x0081;
inline constexpr UINT WM_NCDESTROY = 0x0082;
inline constexpr UINT WM_NCHITTEST = 0x0084;
inline constexpr UINT WM_NCPAINT = 0x0085;
inline constexpr UINT WM_NCACTIVATE = 0x0086;
inline constexpr UINT WM_NCMOUSEMOVE = 0x00A0;
inline constexpr UINT WM_NCLBUTTONDOWN = 0x00A1;
inline constexpr UINT WM_NCLBUTTONUP = 0x00A2;
inline constexpr UINT WM_NCLBUTTONDBLCLK = 0x00A3;
inline constexpr UINT WM_NCRBUTTONDOWN = 0x00A4;
inline constexpr UINT WM_NCRBUTTONUP = 0x00A5;
inline constexpr UINT WM_NCRBUTTONDBLCLK = 0x00A6;
inline constexpr UINT WM_NCMBUTTONDOWN = 0x00A7;
inline constexpr UINT WM_NCMBUTTONUP = 0x00A8;
inline constexpr UINT WM_NCMBUTTONDBLCLK = 0x00A9;
inline constexpr UINT WM_KEYDOWN = 0x0100;
inline constexpr UINT WM_KEYUP = 0x0101;
inline constexpr UINT WM_CHAR = 0x0102;
inline constexpr UINT WM_SYSKEYDOWN = 0x0104;
inline constexpr UINT WM_SYSKEYUP = 0x0105;
inline constexpr UINT WM_SYSCHAR = 0x0106;
inline constexpr UINT WM_COMMAND = 0x0111;
inline constexpr UINT WM_SYSCOMMAND = 0x0112;
inline constexpr UINT WM_TIMER = 0x0113;
inline constexpr UINT WM_INITMENU = 0x0116;
inline constexpr UINT WM_INITMENUPOPUP = 0x0117;
inline constexpr UINT WM_MOUSEMOVE = 0x0200;
inline constexpr UINT WM_LBUTTONDOWN = 0x0201;
inline constexpr UINT WM_LBUTTONUP = 0x0202;
inline constexpr UINT WM_LBUTTONDBLCLK = 0x0203;
inline constexpr UINT WM_RBUTTONDOWN = 0x0204;
inline constexpr UINT WM_RBUTTONUP = 0x0205;
inline constexpr UINT WM_RBUTTONDBLCLK = 0x0206;
inline constexpr UINT WM_MBUTTONDOWN = 0x0207;
inline constexpr UINT WM_MBUTTONUP = 0x0208;
inline constexpr UINT WM_MBUTTONDBLCLK = 0x0209;
// The mouse wheel (later Windows', in a 16-bit wParam): wParam is the signed
// turn, WHEEL_DELTA for each notch away from the user, lParam the pointer in
// screen coordinates. It goes to the window under the pointer;
// DefWindowProc hands a child's on to its parent.
inline constexpr UINT WM_MOUSEWHEEL = 0x020A;
inline constexpr int WHEEL_DELTA = 120;
// How many lines a list or a text scrolls for one notch.
inline constexpr int kWheelScrollLines = 3;
inline constexpr UINT WM_QUERYNEWPALETTE = 0x030F;
inline constexpr UINT WM_PALETTECHANGED = 0x0311;
inline constexpr UINT WM_USER = 0x0400;

// WM_ACTIVATE's wParam.
inline constexpr WPARAM WA_INACTIVE = 0;
inline constexpr WPARAM WA_ACTIVE = 1;
inline constexpr WPARAM WA_CLICKACTIVE = 2;

// WM_SIZE's wParam.
inline constexpr WPARAM SIZE_RESTORED = 0;
inline constexpr WPARAM SIZE_MINIMIZED = 1;

// Mouse messages' wParam: the buttons and keys held.
inline constexpr WPARAM MK_LBUTTON = 0x0001;
inline constexpr WPARAM MK_RBUTTON = 0x0002;
inline constexpr WPARAM MK_SHIFT = 0x0004;
inline constexpr WPARAM MK_CONTROL = 0x0008;
inline constexpr WPARAM MK_MBUTTON = 0x0010;

// Key messages: wParam is the virtual key (VK_* of virtual_keys.h); lParam
// bits 16-23 the character the key makes (0: none), bit 29 set while Alt is
// down, bit 31 on release.

// ---- class and window styles ----
inline constexpr UINT CS_VREDRAW = 0x0001;
inline constexpr UINT CS_HREDRAW = 0x0002;
inline constexpr UINT CS_DBLCLKS = 0x0008;
inline constexpr UINT CS_SAVEBITS = 0x0800;

inline constexpr DWORD WS_OVERLAPPED = 0x00000000L;
inline constexpr DWORD WS_POPUP = 0x80000000L;
inline constexpr DWORD WS_CHILD = 0x40000000L;
inline constexpr DWORD WS_MINIMIZE = 0x20000000L;
inline constexpr DWORD WS_VISIBLE = 0x10000000L;
inline constexpr DWORD WS_DISABLED = 0x08000000L;
inline constexpr DWORD WS_CAPTION = 0x00C00000L;  // WS_BORDER | WS_DLGFRAME
inline constexpr DWORD WS_BORDER = 0x00800000L;
inline constexpr DWORD WS_DLGFRAME = 0x00400000L;
inline constexpr DWORD WS_VSCROLL = 0x00200000L;
inline constexpr DWORD WS_SYSMENU = 0x00080000L;
inline constexpr DWORD WS_THICKFRAME = 0x00040000L;
inline constexpr DWORD WS_GROUP = 0x00020000L;
inline constexpr DWORD WS_TABSTOP = 0x00010000L;
inline constexpr DWORD WS_MINIMIZEBOX = 0x00020000L;
inline constexpr DWORD WS_MAXIMIZEBOX = 0x00010000L;
inline constexpr DWORD WS_OVERLAPPEDWINDOW = 0x00CF0000L;
// The dialog frame, which the window layer draws on any window that asks.
inline constexpr DWORD DS_MODALFRAME = 0x80L;

inline constexpr DWORD WS_EX_DLGMODALFRAME = 0x00000001L;

// x or width of CreateWindow: let the system choose. The 16-bit value
// 0x8000 also arrives as -32768; both are taken.
inline constexpr int CW_USEDEFAULT = 0x8000;

// ---- windows ----
struct WNDCLASS {
    UINT style = 0;
    WindowProcedure lpfnWndProc = nullptr;
    int cbClsExtra = 0;
    int cbWndExtra = 0;
    HINSTANCE hInstance;
    HICON hIcon;
    HCURSOR hCursor;
    // A brush, or a system colour as (HBRUSH)(COLOR_* + 1).
    HBRUSH hbrBackground;
    LPCSTR lpszMenuName = nullptr;
    LPCSTR lpszClassName = nullptr;
};

// WM_CREATE and WM_NCCREATE: lParam is a token for this.
struct CREATESTRUCT {
    void* lpCreateParams = nullptr;
    HINSTANCE hInstance;
    HMENU hMenu;
    HWND hwndParent;
    int cy = 0;
    int cx = 0;
    int y = 0;
    int x = 0;
    DWORD style = 0;
    LPCSTR lpszName = nullptr;
    LPCSTR lpszClass = nullptr;
    DWORD dwExStyle = 0;
};

struct MSG {
    HWND hwnd;
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    DWORD time = 0;
    POINT pt;
};

struct PAINTSTRUCT {
    HDC hdc;
    BOOL fErase = FALSE;
    RECT rcPaint;
    BOOL fRestore = FALSE;
    BOOL fIncUpdate = FALSE;
};

// Nonzero (a class atom) on success; 0 when the name is taken or invalid.
WORD RegisterClass(const WNDCLASS* wc);
BOOL UnregisterClass(LPCSTR className, HINSTANCE instance);
BOOL GetClassInfo(HINSTANCE instance, LPCSTR className, WNDCLASS* out);

// A child window (WS_CHILD) passes its parent and, in `menu`, its id; a
// top-level window passes its owner (or 0) and a menu (0: the class menu).
HWND CreateWindow(LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width, int height,
                  HWND parent, HMENU menu, HINSTANCE instance, void* param);
HWND CreateWindowEx(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width,
                    int height, HWND parent, HMENU menu, HINSTANCE instance, void* param);
// Destroys the window's owned windows and children first, each with
// WM_DESTROY and WM_NCDESTROY.
BOOL DestroyWindow(HWND window);

inline constexpr int SW_HIDE = 0;
inline constexpr int SW_SHOWNORMAL = 1;
inline constexpr int SW_NORMAL = 1;
inline constexpr int SW_SHOWMINIMIZED = 2;
inline constexpr int SW_SHOWMAXIMIZED = 3;
inline constexpr int SW_SHOWNOACTIVATE = 4;
inline constexpr int SW_SHOW = 5;
inline constexpr int SW_MINIMIZE = 6;
inline constexpr int SW_SHOWMINNOACTIVE = 7;
inline constexpr int SW_SHOWNA = 8;
inline constexpr int SW_RESTORE = 9;

// Nonzero when the window was visible before.
BOOL ShowWindow(HWND window, int command);
void UpdateWindow(HWND window);
BOOL IsWindow(HWND window);
BOOL IsWindowVisible(HWND window);
BOOL IsWindowEnabled(HWND window);
BOOL IsIconic(HWND window);
// Nonzero when the window was disabled before.
BOOL EnableWindow(HWND window, BOOL enable);
// The parent of a child window, the owner of an owned top-level window.
HWND GetParent(HWND window);
BOOL IsChild(HWND parent, HWND window);
HWND GetActiveWindow();
HWND SetActiveWindow(HWND window);
HWND BringWindowToTop(HWND window);

int GetWindowText(HWND window, LPSTR buffer, int max);
int GetWindowTextLength(HWND window);
void SetWindowText(HWND window, LPCSTR text);

inline constexpr int GWW_HINSTANCE = -6;
inline constexpr int GWW_HWNDPARENT = -8;
inline constexpr int GWW_ID = -12;
inline constexpr int GWL_STYLE = -16;
inline constexpr int GWL_EXSTYLE = -20;
// Offsets of 0 and up read the window's extra bytes (WNDCLASS::cbWndExtra).
LONG GetWindowLong(HWND window, int index);
LONG SetWindowLong(HWND window, int index, LONG value);
WORD GetWindowWord(HWND window, int index);
WORD SetWindowWord(HWND window, int index, WORD value);

void GetClientRect(HWND window, RECT* rect);
void GetWindowRect(HWND window, RECT* rect);
void ClientToScreen(HWND window, POINT* point);
void ScreenToClient(HWND window, POINT* point);
// Position and size of the outer frame: screen coordinates for a top-level
// window, the parent's client coordinates for a child.
void MoveWindow(HWND window, int x, int y, int width, int height, BOOL repaint);
HWND WindowFromPoint(POINT screenPoint);

inline constexpr UINT SWP_NOSIZE = 0x0001;
inline constexpr UINT SWP_NOMOVE = 0x0002;
inline constexpr UINT SWP_NOZORDER = 0x0004;
inline constexpr UINT SWP_NOREDRAW = 0x0008;
inline constexpr UINT SWP_NOACTIVATE = 0x0010;
inline constexpr UINT SWP_SHOWWINDOW = 0x0040;
inline constexpr UINT SWP_HIDEWINDOW = 0x0080;
inline const HWND HWND_TOP{};
BOOL SetWindowPos(HWND window, HWND insertAfter, int x, int y, int cx, int cy, UINT flags);

// ---- messages and the queue ----
LRESULT SendMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// Queues the message; 0 when the window is not valid or the queue is full.
BOOL PostMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
void PostQuitMessage(int exitCode);
// Blocks until a message; 0 for WM_QUIT, else nonzero. `window` 0 and the
// filter range 0, 0 take any message.
BOOL GetMessage(MSG* msg, HWND window, UINT filterMin, UINT filterMax);
inline constexpr UINT PM_NOREMOVE = 0x0000;
inline constexpr UINT PM_REMOVE = 0x0001;
BOOL PeekMessage(MSG* msg, HWND window, UINT filterMin, UINT filterMax, UINT flags);
// Posts WM_CHAR (or WM_SYSCHAR) for a key press that makes a character.
BOOL TranslateMessage(const MSG* msg);
LRESULT DispatchMessage(const MSG* msg);
LRESULT DefWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CallWindowProc(WindowProcedure procedure, HWND window, UINT message, WPARAM wParam, LPARAM lParam);
DWORD GetMessageTime();
DWORD GetMessagePos();

// ---- timers ----
// The timer's id (nonzero), or 0 when no more timers can be made. Setting an
// existing id of the same window restarts it with the new period.
UINT SetTimer(HWND window, UINT id, UINT elapse, TimerProcedure procedure);
BOOL KillTimer(HWND window, UINT id);

// ---- input: capture, focus ----
HWND SetCapture(HWND window);
void ReleaseCapture();
HWND GetCapture();
HWND SetFocus(HWND window);
HWND GetFocus();
// Whether a key is down: the high bit of the 16-bit result (negative).
int GetKeyState(int virtualKey);

// ---- painting ----
void InvalidateRect(HWND window, const RECT* rect, BOOL erase);
void ValidateRect(HWND window, const RECT* rect);
BOOL GetUpdateRect(HWND window, RECT* rect, BOOL erase);
HDC BeginPaint(HWND window, PAINTSTRUCT* paint);
void EndPaint(HWND window, const PAINTSTRUCT* paint);
// A DC on the client area; on the whole window (frame included) for
// GetWindowDC. Each must be given back by ReleaseDC.
HDC GetDC(HWND window);
HDC GetWindowDC(HWND window);
int ReleaseDC(HWND window, HDC dc);

// ---- system colours and metrics ----
inline constexpr int COLOR_SCROLLBAR = 0;
inline constexpr int COLOR_BACKGROUND = 1;
inline constexpr int COLOR_ACTIVECAPTION = 2;
inline constexpr int COLOR_INACTIVECAPTION = 3;
inline constexpr int COLOR_MENU = 4;
inline constexpr int COLOR_WINDOW = 5;
inline constexpr int COLOR_WINDOWFRAME = 6;
inline constexpr int COLOR_MENUTEXT = 7;
inline constexpr int COLOR_WINDOWTEXT = 8;
inline constexpr int COLOR_CAPTIONTEXT = 9;
inline constexpr int COLOR_ACTIVEBORDER = 10;
inline constexpr int COLOR_INACTIVEBORDER = 11;
inline constexpr int COLOR_APPWORKSPACE = 12;
inline constexpr int COLOR_HIGHLIGHT = 13;
inline constexpr int COLOR_HIGHLIGHTTEXT = 14;
inline constexpr int COLOR_BTNFACE = 15;
inline constexpr int COLOR_BTNSHADOW = 16;
inline constexpr int COLOR_GRAYTEXT = 17;
inline constexpr int COLOR_BTNTEXT = 18;
inline constexpr int COLOR_INACTIVECAPTIONTEXT = 19;
inline constexpr int COLOR_BTNHIGHLIGHT = 20;
COLORREF GetSysColor(int index);

inline constexpr int SM_CXSCREEN = 0;
inline constexpr int SM_CYSCREEN = 1;
inline constexpr int SM_CXVSCROLL = 2;
inline constexpr int SM_CYHSCROLL = 3;
inline constexpr int SM_CYCAPTION = 4;
inline constexpr int SM_CXBORDER = 5;
inline constexpr int SM_CYBORDER = 6;
inline constexpr int SM_CXDLGFRAME = 7;
inline constexpr int SM_CYDLGFRAME = 8;
inline constexpr int SM_CXICON = 11;
inline constexpr int SM_CYICON = 12;
inline constexpr int SM_CXCURSOR = 13;
inline constexpr int SM_CYCURSOR = 14;
inline constexpr int SM_CYMENU = 15;
inline constexpr int SM_CXFULLSCREEN = 16;
inline constexpr int SM_CYFULLSCREEN = 17;
inline constexpr int SM_MOUSEPRESENT = 19;
inline constexpr int SM_CYVSCROLL = 20;
inline constexpr int SM_CXHSCROLL = 21;
inline constexpr int SM_CXMIN = 28;
inline constexpr int SM_CYMIN = 29;
inline constexpr int SM_CXSIZE = 30;
inline constexpr int SM_CYSIZE = 31;
inline constexpr int SM_CXFRAME = 32;
inline constexpr int SM_CYFRAME = 33;
inline constexpr int SM_CXDOUBLECLK = 36;
inline constexpr int SM_CYDOUBLECLK = 37;
inline constexpr int SM_CXICONSPACING = 38;
inline constexpr int SM_CYICONSPACING = 39;
int GetSystemMetrics(int index);

// The part of the screen that the desktop's panels leave free, in screen
// coordinates: all of it when there are none (later Windows' call).
inline constexpr UINT SPI_GETWORKAREA = 48;
BOOL SystemParametersInfo(UINT action, UINT param, void* value, UINT flags);

// ---- hit-test codes (WM_NCHITTEST) ----
inline constexpr int HTERROR = -2;
inline constexpr int HTTRANSPARENT = -1;
inline constexpr int HTNOWHERE = 0;
inline constexpr int HTCLIENT = 1;
inline constexpr int HTCAPTION = 2;
inline constexpr int HTSYSMENU = 3;
inline constexpr int HTMINBUTTON = 8;
inline constexpr int HTMAXBUTTON = 9;
// The edges and corners of a sizing frame (WS_THICKFRAME).
inline constexpr int HTLEFT = 10;
inline constexpr int HTRIGHT = 11;
inline constexpr int HTTOP = 12;
inline constexpr int HTTOPLEFT = 13;
inline constexpr int HTTOPRIGHT = 14;
inline constexpr int HTBOTTOM = 15;
inline constexpr int HTBOTTOMLEFT = 16;
inline constexpr int HTBOTTOMRIGHT = 17;
inline constexpr int HTBORDER = 18;

// Asked of a window before it is sized by its frame: the smallest and the
// largest it may become (ptMinTrackSize, ptMaxTrackSize; the rest is kept
// for the record's shape). lParam points to the record.
inline constexpr UINT WM_GETMINMAXINFO = 0x0024;
struct MINMAXINFO {
    POINT ptReserved;
    POINT ptMaxSize;
    POINT ptMaxPosition;
    POINT ptMinTrackSize;
    POINT ptMaxTrackSize;
};

// ---- system commands (WM_SYSCOMMAND's wParam) ----
inline constexpr UINT SC_SIZE = 0xF000;
inline constexpr UINT SC_MOVE = 0xF010;
inline constexpr UINT SC_MINIMIZE = 0xF020;
inline constexpr UINT SC_MAXIMIZE = 0xF030;
inline constexpr UINT SC_CLOSE = 0xF060;
inline constexpr UINT SC_MOUSEMENU = 0xF090;
inline constexpr UINT SC_KEYMENU = 0xF100;
inline constexpr UINT SC_RESTORE = 0xF120;

// ---- menus ----
inline constexpr UINT MF_INSERT = 0x0000;
inline constexpr UINT MF_CHANGE = 0x0080;
inline constexpr UINT MF_APPEND = 0x0100;
inline constexpr UINT MF_DELETE = 0x0200;
inline constexpr UINT MF_REMOVE = 0x1000;
inline constexpr UINT MF_BYCOMMAND = 0x0000;
inline constexpr UINT MF_BYPOSITION = 0x0400;
inline constexpr UINT MF_SEPARATOR = 0x0800;
inline constexpr UINT MF_ENABLED = 0x0000;
inline constexpr UINT MF_GRAYED = 0x0001;
inline constexpr UINT MF_DISABLED = 0x0002;
inline constexpr UINT MF_UNCHECKED = 0x0000;
inline constexpr UINT MF_CHECKED = 0x0008;
inline constexpr UINT MF_STRING = 0x0000;
inline constexpr UINT MF_POPUP = 0x0010;

HMENU CreateMenu();
HMENU CreatePopupMenu();
BOOL DestroyMenu(HMENU menu);
// The menu resource of this name (a user::MenuTemplate), as a new menu.
HMENU LoadMenu(HINSTANCE instance, LPCSTR name);
HMENU GetMenu(HWND window);
// The window's own copy of the system menu with `revert` FALSE, made on
// first use from the default; with `revert` TRUE the copy is dropped and the
// result is 0.
HMENU GetSystemMenu(HWND window, BOOL revert);
BOOL AppendMenu(HMENU menu, UINT flags, UINT idNewItem, LPCSTR text);
BOOL InsertMenu(HMENU menu, UINT position, UINT flags, UINT idNewItem, LPCSTR text);
BOOL DeleteMenu(HMENU menu, UINT position, UINT flags);
BOOL RemoveMenu(HMENU menu, UINT position, UINT flags);
// The Windows 2 form: MF_APPEND, MF_INSERT, MF_CHANGE, MF_DELETE or MF_REMOVE
// with the other MF_* flags of the item.
BOOL ChangeMenu(HMENU menu, UINT command, LPCSTR text, UINT idNewItem, UINT flags);
BOOL EnableMenuItem(HMENU menu, UINT item, UINT flags);
BOOL CheckMenuItem(HMENU menu, UINT item, UINT flags);
int GetMenuItemCount(HMENU menu);
UINT GetMenuItemID(HMENU menu, int position);
UINT GetMenuState(HMENU menu, UINT item, UINT flags);
int GetMenuString(HMENU menu, UINT item, LPSTR buffer, int max, UINT flags);
// Runs the menu as a popup at a screen point, sending WM_COMMAND (or, for a
// system menu, WM_SYSCOMMAND) to `owner` for the chosen item.
inline constexpr UINT TPM_LEFTALIGN = 0x0000;
BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int reserved, HWND owner, const RECT* reserved2);

// ---- icons and cursors ----
// An icon resource by name, or a built-in icon for IDI_*.
HICON LoadIcon(HINSTANCE instance, LPCSTR name);
BOOL DrawIcon(HDC dc, int x, int y, HICON icon);
BOOL DestroyIcon(HICON icon);
HCURSOR LoadCursor(HINSTANCE instance, LPCSTR name);
HCURSOR SetCursor(HCURSOR cursor);

// ---- message boxes ----
inline constexpr UINT MB_OK = 0x0000;
inline constexpr UINT MB_OKCANCEL = 0x0001;
inline constexpr UINT MB_ABORTRETRYIGNORE = 0x0002;
inline constexpr UINT MB_YESNOCANCEL = 0x0003;
inline constexpr UINT MB_YESNO = 0x0004;
inline constexpr UINT MB_RETRYCANCEL = 0x0005;
inline constexpr UINT MB_TYPEMASK = 0x000F;
inline constexpr UINT MB_ICONSTOP = 0x0010;
inline constexpr UINT MB_ICONQUESTION = 0x0020;
inline constexpr UINT MB_ICONEXCLAMATION = 0x0030;
inline constexpr UINT MB_ICONINFORMATION = 0x0040;
inline constexpr UINT MB_ICONMASK = 0x00F0;
inline constexpr UINT MB_DEFBUTTON1 = 0x0000;
inline constexpr UINT MB_DEFBUTTON2 = 0x0100;
inline constexpr UINT MB_DEFBUTTON3 = 0x0200;
inline constexpr UINT MB_APPLMODAL = 0x0000;

inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDABORT = 3;
inline constexpr int IDRETRY = 4;
inline constexpr int IDIGNORE = 5;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

// Runs modally with the owner disabled; returns the button pressed (IDOK,
// ...), or 0 when the box could not be made.
int MessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT style);
void MessageBeep(UINT type);

// ---- the clipboard ----
// One format, CF_TEXT: a global memory block (GMEM_MOVEABLE | GMEM_DDESHARE)
// holding text in the program's code page, lines ending in CR LF, up to its
// NUL or the block's end. Once set it belongs to the clipboard, which frees
// it when it is emptied. When the clipboard is closed with new text on it,
// the desktop offers that text to other programs (in UTF-8, lines ending in
// LF) for as long as the program runs or until another program copies
// something, which empties this clipboard too; what another program copies
// is not read.
inline constexpr UINT CF_TEXT = 1;

// Opens the clipboard for `window` (0: for no window); FALSE while it is
// open already.
BOOL OpenClipboard(HWND window);
// FALSE when it was not open.
BOOL CloseClipboard();
// Frees what the clipboard holds and makes the window that opened it the
// clipboard's owner; FALSE when it is not open.
BOOL EmptyClipboard();
// Puts the block on the open clipboard as `format`; gives the block, or 0
// (the block stays the caller's) when the clipboard is not open, the format
// is not CF_TEXT or the block is not a live one.
HGLOBAL SetClipboardData(UINT format, HGLOBAL data);
// The clipboard's own block for `format` (not to be freed, nor used once
// the clipboard is closed), or 0 when it holds none or is not open.
HGLOBAL GetClipboardData(UINT format);
BOOL IsClipboardFormatAvailable(UINT format);

// ---- inside the platform and for tests ----
namespace user {

// What a modal window does once its owner is disabled and before its loop
// runs: its first messages, showing itself, taking the focus.
using ModalStart = void (*)(HWND modal);
// Whether a message run by RunModalLoop is the modal window's own keyboard
// handling (a dialog's IsDialogMessage); true when it consumed the message.
using ModalFilter = bool (*)(HWND modal, MSG* msg);

// Runs a modal window (a dialog box, a message box): disables `owner` (if
// any, and enabled), so that it gets no input, calls `start` (if any), then
// runs messages, each through `filter` (if any) first, until
// EndModalLoop(modal) or until the modal window is gone. EndModalLoop
// enables the owner again at once, before the modal window hides, so the
// activation goes back to it; DestroyWindow of the modal window ends its run
// the same way. When the modal window hid without either, the owner is
// enabled as the loop ends and takes the activation if no window has it. A WM_QUIT met on the way ends the
// loop and is posted again for the outer loop. Returns false when it ended on WM_QUIT.
bool RunModalLoop(HWND owner, HWND modal, ModalStart start, ModalFilter filter);
// Ends the innermost run of `modal`, from inside it (EndDialog, a message
// box's button, the modal window's destruction); nothing when `modal` is
// not running.
void EndModalLoop(HWND modal);

}  // namespace user
