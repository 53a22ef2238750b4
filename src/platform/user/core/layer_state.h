// Everything the core of the window layer keeps between calls, in one
// record: the windows and their z-order, the queue, the input state and its
// owners, the timers, the modal runs, the running move, the icons, the DCs
// lent out, the pointer tokens and the clipboard. ResetWindowLayer puts all
// of it back to its start at once, with the menus' own record
// (menu/menu_state.h), so what one test did never reaches the next.
//
// Outside these records, on purpose: the registered classes and the counter
// of their atoms (they stay, as the platform's own classes do), the display
// in use, the help viewer's file and topic (winhelp.cpp: one help window for
// the program), and what a window's class procedure hangs on the window
// (freed with it).
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/display/display.h"
#include "platform/kernel/handle_table.h"
#include "platform/user/core/window_state.h"

namespace user::detail {

struct QueueState {
    std::deque<MSG> posted;
    // Input not yet turned into messages: each event is routed only when it
    // is its turn, so that what earlier messages did (a capture set, a menu
    // opened) decides where it goes.
    std::deque<display::InputEvent> raw;
    bool quit = false;
    int quitCode = 0;
    DWORD lastTime = 0;
    DWORD lastPos = 0;
};

struct InputState {
    std::array<bool, 256> keys{};
    struct LastClick {
        HWND window;
        display::Button button = display::Button::Left;
        bool nonClient = false;
        DWORD time = 0;
        POINT at;
        bool valid = false;
    } last;
};

struct InputOwners {
    HWND active;
    HWND focus;
    HWND capture;
};

struct Timer {
    HWND window;
    UINT id;
    UINT elapse;
    DWORD due;
    TimerProcedure procedure;
};

// A modal window's run (RunModalLoop).
struct ModalRun {
    HWND modal;
    HWND disabledOwner;  // the owner the run disabled, until it is enabled again
    bool ended = false;
};

struct MoveState {
    HWND window;
    POINT grab;
    RECT start;
    bool keyboard = false;
    bool moved = false;
    // Sizing by the frame: which edges follow the pointer (kLeftEdge, ...;
    // none: the whole window moves), and the sizes it may take.
    unsigned edges = 0;
    POINT minSize{};
    POINT maxSize{};
};
inline constexpr unsigned kLeftEdge = 1, kTopEdge = 2, kRightEdge = 4, kBottomEdge = 8;

inline constexpr int kIconSize = 32;

struct IconImage {
    std::array<COLORREF, kIconSize * kIconSize> colour{};
    std::array<BYTE, kIconSize * kIconSize> mask{};  // 1: the screen shows through
};

// A DC lent out over a window's part of its top-level's surface.
struct WindowDC {
    HWND window;
    HWND top;
    RECT clip;  // surface coordinates
};

// The addresses behind LPARAM tokens (lparam_pointer.h): a ring of slots,
// each with the generation it was last given out under.
struct PointerRing {
    static constexpr std::uint32_t kSlots = 4096;
    std::array<const void*, kSlots> slots{};
    std::array<std::uint16_t, kSlots> generations{};
    std::uint32_t next = 0;
};

// The clipboard (clipboard.cpp): whether it is open and for which window,
// its owner, and its one text block.
struct ClipboardState {
    bool open = false;
    HWND opener;
    HWND owner;
    HGLOBAL text;          // CF_TEXT, the clipboard's own; 0: none
    bool changed = false;  // emptied or set since it was opened
};

struct LayerState {
    kernel::HandleTable<HWND, Window> windows;
    std::vector<HWND> zOrder;  // top-level windows, top of the z-order first
    int cascade = 0;           // top-level windows placed at a default position so far
    QueueState queue;
    InputState input;
    InputOwners owners;
    std::vector<Timer> timers;
    std::vector<ModalRun> modalRuns;  // innermost last
    std::optional<MoveState> move;
    kernel::HandleTable<HICON, IconImage, 8> icons;
    std::map<std::string, HICON> loadedIcons;  // by lower-case resource name
    HCURSOR cursor;
    std::unordered_map<WORD, WindowDC> windowDCs;
    PointerRing pointers;
    bool programIconOffered = false;  // the display has the program's icon
    ClipboardState clipboard;
};

LayerState& Layer();

}  // namespace user::detail
