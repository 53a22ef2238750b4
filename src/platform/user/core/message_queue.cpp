// The one message queue and its loop. SendMessage calls the procedure at
// once; PostMessage queues. GetMessage takes, in this order, a posted
// message (input arrives as posted messages), the quit request, a window that
// needs painting, a due timer; with none, it presents what painting changed
// and waits on the display until the next timer is due, so an idle program
// wakes only for its timers and its input.
#include "platform/kernel/clock.h"
#include "platform/user/core/layer_state.h"
#include "platform/user/user_driver.h"

namespace user::detail {

bool CallTimerProcedure(HWND w, UINT id, DWORD time);

namespace {

constexpr std::size_t kQueueLimit = 4096;

QueueState& Queue() {
    return Layer().queue;
}

bool Matches(const MSG& m, HWND filter, UINT lo, UINT hi) {
    if (filter && m.hwnd != filter && !IsChild(filter, m.hwnd)) return false;
    if (lo == 0 && hi == 0) return true;
    return m.message >= lo && m.message <= hi;
}

MSG Make(HWND w, UINT message, WPARAM wParam, LPARAM lParam) {
    MSG m;
    m.hwnd = w;
    m.message = message;
    m.wParam = wParam;
    m.lParam = lParam;
    m.time = GetCurrentTime();
    return m;
}

// One message without waiting; false when there is none.
bool TakeOne(MSG* out, HWND filter, UINT lo, UINT hi, bool remove) {
    QueueState& q = Queue();
    for (;;) {
        for (auto it = q.posted.begin(); it != q.posted.end(); ++it) {
            if (!Matches(*it, filter, lo, hi)) continue;
            *out = *it;
            if (remove) q.posted.erase(it);
            return true;
        }
        if (q.raw.empty()) break;
        const display::InputEvent e = q.raw.front();
        q.raw.pop_front();
        HandleInput(e);
    }
    if (q.quit) {
        *out = Make(HWND{}, WM_QUIT, static_cast<WPARAM>(q.quitCode), 0);
        if (remove) q.quit = false;
        return true;
    }
    PaintFramesNow();
    if (HWND p = NextWindowToPaint(); p && Matches(Make(p, WM_PAINT, 0, 0), filter, lo, hi)) {
        *out = Make(p, WM_PAINT, 0, 0);
        return true;
    }
    if (TakeDueTimer(out, filter)) return true;
    return false;
}

void Remember(const MSG& m) {
    Queue().lastTime = m.time;
    Queue().lastPos = static_cast<DWORD>(MAKELPARAM(static_cast<WORD>(m.pt.x), static_cast<WORD>(m.pt.y)));
}

// Takes whatever input the display has now.
void DrainInput() {
    display::Display* screen = Screen();
    if (!screen) return;
    while (auto e = screen->wait(0)) Queue().raw.push_back(*e);
}

}  // namespace

void PostInput(HWND w, UINT message, WPARAM wParam, LPARAM lParam, POINT screen) {
    QueueState& q = Queue();
    if (q.posted.size() >= kQueueLimit) return;
    MSG m = Make(w, message, wParam, lParam);
    m.pt = screen;
    q.posted.push_back(m);
}

void RemoveMessagesFor(HWND w) {
    std::erase_if(Queue().posted, [&](const MSG& m) { return m.hwnd == w; });
}

}  // namespace user::detail

using namespace user::detail;

LRESULT SendMessage(HWND w, UINT message, WPARAM wParam, LPARAM lParam) {
    return CallProcedure(w, message, wParam, lParam);
}

BOOL PostMessage(HWND w, UINT message, WPARAM wParam, LPARAM lParam) {
    if (w && !Find(w)) return FALSE;
    QueueState& q = Queue();
    if (q.posted.size() >= kQueueLimit) return FALSE;
    q.posted.push_back(Make(w, message, wParam, lParam));
    return TRUE;
}

void PostQuitMessage(int code) {
    Queue().quit = true;
    Queue().quitCode = code;
}

BOOL GetMessage(MSG* msg, HWND filter, UINT lo, UINT hi) {
    MSG local;
    if (!msg) msg = &local;
    for (;;) {
        if (TakeOne(msg, filter, lo, hi, true)) break;
        PresentDirty();
        display::Display* screen = Screen();
        USER_ASSERT(screen, "GetMessage waits on a display, and none was connected (SetDisplay)");
        // With nothing to wait on, the loop is told to end rather than spin.
        if (!screen) {
            *msg = Make(HWND{}, WM_QUIT, 0, 0);
            break;
        }
        if (auto e = screen->wait(TimeToNextTimer())) Queue().raw.push_back(*e);
    }
    Remember(*msg);
    return msg->message == WM_QUIT ? FALSE : TRUE;
}

BOOL PeekMessage(MSG* msg, HWND filter, UINT lo, UINT hi, UINT flags) {
    MSG local;
    if (!msg) msg = &local;
    if (!TakeOne(msg, filter, lo, hi, (flags & PM_REMOVE) != 0)) {
        DrainInput();
        if (!TakeOne(msg, filter, lo, hi, (flags & PM_REMOVE) != 0)) return FALSE;
    }
    Remember(*msg);
    return TRUE;
}

BOOL TranslateMessage(const MSG* msg) {
    if (!msg || (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN)) return FALSE;
    unsigned ch = (static_cast<DWORD>(msg->lParam) >> 16) & 0xFF;
    if (!ch) {
        const unsigned vk = msg->wParam;
        if ((vk >= '0' && vk <= '9') || vk == VK_SPACE || vk == VK_RETURN || vk == VK_ESCAPE ||
            vk == VK_BACK || vk == VK_TAB) {
            ch = vk;
        } else if (vk >= 'A' && vk <= 'Z') {
            ch = (GetKeyState(VK_SHIFT) & 0x8000) ? vk : vk + ('a' - 'A');
        }
    }
    if (!ch) return FALSE;
    // The character comes next, before anything queued after the key.
    MSG c = *msg;
    c.message = msg->message == WM_KEYDOWN ? WM_CHAR : WM_SYSCHAR;
    c.wParam = static_cast<WPARAM>(ch);
    Queue().posted.push_front(c);
    return TRUE;
}

LRESULT DispatchMessage(const MSG* msg) {
    if (!msg) return 0;
    if (msg->message == WM_TIMER && CallTimerProcedure(msg->hwnd, msg->wParam, msg->time)) return 0;
    if (!msg->hwnd) return 0;
    RECT before{};
    if (const Window* w = Find(msg->hwnd)) before = w->update;
    const LRESULT r = SendMessage(msg->hwnd, msg->message, msg->wParam, msg->lParam);
    // A procedure that answers WM_PAINT without painting would be asked again
    // at once, forever; what it left untouched is taken as painted.
    if (msg->message == WM_PAINT) {
        Window* w = Find(msg->hwnd);
        if (w && w->update == before) {
            w->update = RECT{};
            w->updateErase = false;
        }
        if (w) {
            USER_ASSERT(!w->painting, "WM_PAINT answered without EndPaint after BeginPaint");
            w->painting = false;
        }
    }
    return r;
}

LRESULT CallWindowProc(WindowProcedure procedure, HWND w, UINT message, WPARAM wParam, LPARAM lParam) {
    return procedure ? procedure(w, message, wParam, lParam) : 0;
}

DWORD GetMessageTime() {
    return Queue().lastTime;
}

DWORD GetMessagePos() {
    return Queue().lastPos;
}

namespace user {

int RunPendingMessages() {
    int count = 0;
    MSG msg;
    while (PeekMessage(&msg, HWND{}, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(msg.wParam));  // kept for the program's loop
            break;
        }
        TranslateMessage(&msg);
        DispatchMessage(&msg);
        ++count;
    }
    PresentDirty();
    return count;
}

}  // namespace user
