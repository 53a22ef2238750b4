// Timers on the one clock: each is due `elapse` milliseconds after it was set
// or last fired, and fires as one WM_TIMER however late it is taken (missed
// ticks are not queued up). Like the platform, only a fixed number of timers
// can exist at once; SetTimer gives 0 beyond that.
#include <algorithm>
#include <vector>

#include "platform/kernel/clock.h"
#include "platform/user/core/layer_state.h"
#include "platform/user/user_driver.h"

namespace user::detail {

namespace {

constexpr std::size_t kMaxTimers = 16;

std::vector<Timer>& Timers() {
    return Layer().timers;
}

// Milliseconds from now until `due`; 0 when it is already due.
DWORD Remaining(DWORD due, DWORD now) {
    const auto d = static_cast<std::int32_t>(due - now);
    return d > 0 ? static_cast<DWORD>(d) : 0;
}

}  // namespace

void KillTimersOf(HWND w) {
    std::erase_if(Timers(), [&](const Timer& t) { return t.window == w; });
}

display::Milliseconds TimeToNextTimer() {
    const DWORD now = GetCurrentTime();
    display::Milliseconds best = display::kForever;
    for (const Timer& t : Timers()) best = std::min<display::Milliseconds>(best, Remaining(t.due, now));
    return best;
}

bool TakeDueTimer(MSG* msg, HWND filter) {
    const DWORD now = GetCurrentTime();
    Timer* first = nullptr;
    for (Timer& t : Timers()) {
        if (Remaining(t.due, now) != 0) continue;
        if (filter && t.window != filter && !IsChild(filter, t.window)) continue;
        if (!first || static_cast<std::int32_t>(t.due - first->due) < 0) first = &t;
    }
    if (!first) return false;
    // The next tick counts from this one, or from now when far behind.
    first->due += first->elapse;
    if (Remaining(first->due, now) == 0) first->due = now + first->elapse;
    msg->hwnd = first->window;
    msg->message = WM_TIMER;
    msg->wParam = first->id;
    msg->lParam = first->procedure ? 1 : 0;
    msg->time = now;
    msg->pt = POINT{};
    return true;
}

bool CallTimerProcedure(HWND w, UINT id, DWORD time) {
    for (const Timer& t : Timers()) {
        if (t.window == w && t.id == id && t.procedure) {
            t.procedure(w, WM_TIMER, id, time);
            return true;
        }
    }
    return false;
}

}  // namespace user::detail

using namespace user::detail;

UINT SetTimer(HWND w, UINT id, UINT elapse, TimerProcedure procedure) {
    if (w && !Find(w)) return 0;
    if (!w && !procedure) return 0;
    const DWORD now = GetCurrentTime();
    const UINT period = std::max<UINT>(elapse, 1);
    auto& timers = Timers();
    if (w) {
        for (Timer& t : timers) {
            if (t.window == w && t.id == id) {
                t.elapse = period;
                t.due = now + period;
                t.procedure = procedure;
                return id ? id : 1;
            }
        }
    }
    if (timers.size() >= kMaxTimers) return 0;
    if (!w) {
        // A timer with no window gets an id of its own.
        UINT fresh = 1;
        while (std::any_of(timers.begin(), timers.end(),
                           [&](const Timer& t) { return !t.window && t.id == fresh; }))
            ++fresh;
        id = fresh;
    }
    timers.push_back(Timer{w, id, period, now + period, procedure});
    return id ? id : 1;
}

BOOL KillTimer(HWND w, UINT id) {
    auto& timers = Timers();
    const auto before = timers.size();
    std::erase_if(timers, [&](const Timer& t) { return t.window == w && t.id == id; });
    return timers.size() != before ? TRUE : FALSE;
}

namespace user {

std::size_t LiveTimerCount() {
    return detail::Timers().size();
}

}  // namespace user
