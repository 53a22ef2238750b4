// The headless display: native windows as pixel copies, composited on demand.
#include "platform/display/headless/headless_display.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "platform/gdi/desktop_colour.h"
#include "platform/image/png_file.h"

namespace display {
namespace {

// Keeps a map of native windows, each with its own copy of the pixels last presented, and a
// separate list of their ids from bottom to top. The window calls edit these two together, and a
// screenshot paints the visible ones in list order. The input helpers only queue events; wait
// hands them out one per call, then turns to the timed script, moving the manual clock instead of
// sleeping. An id must be in both the map and the list or in neither, because stacking and
// painting look up every listed id with at(), which throws on a missing one.
constexpr gdi::Pixel kDesktop = gdi::ToPixel(gdi::kDesktopColour);

InputEvent PointerEvent(InputEvent::Kind kind, int x, int y, Button b) {
    InputEvent e;
    e.kind = kind;
    e.x = x;
    e.y = y;
    e.button = b;
    return e;
}

InputEvent KeyEvent(InputEvent::Kind kind, unsigned vk, unsigned char ch, unsigned modifiers) {
    InputEvent e;
    e.kind = kind;
    e.virtualKey = vk;
    e.character = ch;
    e.modifiers = modifiers;
    return e;
}

}  // namespace

HeadlessDisplay::HeadlessDisplay(Size screen, kernel::ManualClock* clock) : screen_(screen), clock_(clock) {}

// Reads the current clock, not clock_, so the moves wait makes on clock_ show up here only when
// clock_ is also the current clock.
DWORD HeadlessDisplay::now() const {
    return kernel::CurrentClock().now();
}

NativeId HeadlessDisplay::create(Rect r, Role role, std::string_view) {
    // Ids start at 1, which leaves 0 free to mean no window, as in windowAt.
    const NativeId id = next_++;
    Native& n = windows_[id];
    n.bounds = r;
    n.role = role;
    n.pixels.resize(r.width(), r.height(), kDesktop);
    order_.push_back(id);
    stack(id);
    return id;
}

void HeadlessDisplay::destroy(NativeId id) {
    windows_.erase(id);
    std::erase(order_, id);
}

void HeadlessDisplay::setBounds(NativeId id, Rect r) {
    auto it = windows_.find(id);
    if (it == windows_.end()) return;
    Native& n = it->second;
    // A plain move keeps the presented pixels; only a new width or height resizes them.
    if (n.bounds.width() != r.width() || n.bounds.height() != r.height())
        n.pixels.resize(r.width(), r.height(), kDesktop);
    n.bounds = r;
}

void HeadlessDisplay::setVisible(NativeId id, bool visible) {
    if (auto it = windows_.find(id); it != windows_.end()) it->second.visible = visible;
}

void HeadlessDisplay::setRole(NativeId id, Role role) {
    if (auto it = windows_.find(id); it != windows_.end()) {
        it->second.role = role;
        // The role decides the stacking group, so a role change also brings the window to the top
        // of its new group.
        stack(id);
    }
}

// Popups stay above every other window.
void HeadlessDisplay::stack(NativeId id) {
    // The id comes out first so that it is listed once. With order 1, 2 and popup 3, raising 1
    // leaves 2, 3 and then inserts before the first popup, giving 2, 1, 3.
    std::erase(order_, id);
    auto it = windows_.find(id);
    if (it == windows_.end()) return;
    if (it->second.role == Role::Popup) {
        order_.push_back(id);
        return;
    }
    auto firstPopup = std::find_if(order_.begin(), order_.end(),
                                   [&](NativeId o) { return windows_.at(o).role == Role::Popup; });
    order_.insert(firstPopup, id);
}

void HeadlessDisplay::raise(NativeId id) {
    stack(id);
}

void HeadlessDisplay::present(NativeId id, const gdi::Surface& whole, Rect dirty) {
    auto it = windows_.find(id);
    if (it == windows_.end()) return;
    gdi::Surface& px = it->second.pixels;
    // A copy of another size cannot be patched row by row, so the whole surface replaces it and
    // dirty is ignored.
    if (px.width() != whole.width() || px.height() != whole.height()) {
        px = whole;
        return;
    }
    // Clipping to the surface keeps the row copies below inside both buffers, which have equal
    // sizes here.
    const RECT r = kernel::Intersect(dirty, RECT{0, 0, whole.width(), whole.height()});
    for (int y = r.top; y < r.bottom; ++y)
        std::copy(whole.row(y) + r.left, whole.row(y) + r.right, px.row(y) + r.left);
}

std::optional<InputEvent> HeadlessDisplay::wait(Milliseconds timeout) {
    ++waits_;
    if (!pending_.empty()) {
        InputEvent e = pending_.front();
        pending_.pop_front();
        return e;
    }
    const DWORD start = now();
    // The multimap is sorted by time, so the first entry is the one to try.
    auto next = script_.begin();
    // With start 1000 and timeout 50, an entry at 1040 is due because 40 is within 50. One at 990
    // wraps to a huge unsigned difference, but its signed difference is -10, so an overdue entry
    // is due too.
    const bool due =
        next != script_.end() && (timeout == kForever || static_cast<DWORD>(next->first - start) <= timeout ||
                                  static_cast<std::int32_t>(next->first - start) < 0);
    if (due) {
        // The entry leaves the script before its action runs, so an action that adds entries or
        // waits again cannot meet itself.
        Entry entry = std::move(next->second);
        script_.erase(next);
        // An overdue entry leaves the clock alone, so time never runs backwards here.
        if (clock_ && static_cast<std::int32_t>(entry.time - start) > 0) clock_->set(entry.time);
        if (entry.action) {
            entry.action();
            return std::nullopt;
        }
        return entry.event;
    }
    // This has to come before the advance below, which would otherwise move the clock by the
    // kForever value itself.
    if (timeout == kForever) {
        std::fprintf(stderr, "headless display: waiting for input forever with an empty script\n");
        std::abort();
    }
    if (clock_) clock_->advance(timeout);
    return std::nullopt;
}

void HeadlessDisplay::at(DWORD time, const InputEvent& e) {
    // Entries with the same time run in the order they were added, since a multimap keeps equal
    // keys in insertion order.
    script_.emplace(time, Entry{time, e, {}});
}

void HeadlessDisplay::at(DWORD time, std::function<void()> action) {
    script_.emplace(time, Entry{time, std::nullopt, std::move(action)});
}

void HeadlessDisplay::setWorkArea(std::optional<Rect> area) {
    // The new area is in force at once, before the event that announces it is read.
    workArea_ = area;
    InputEvent e;
    e.kind = InputEvent::Kind::WorkAreaChanged;
    inject(e);
}

void HeadlessDisplay::destroyFromOutside(NativeId id) {
    // An unknown or already destroyed id queues no event, so each window is reported at most once.
    if (!windows_.count(id)) return;
    destroy(id);
    InputEvent e;
    e.kind = InputEvent::Kind::Destroyed;
    e.window = id;
    inject(e);
}

void HeadlessDisplay::move(int x, int y) {
    inject(PointerEvent(InputEvent::Kind::MouseMove, x, y, Button::Left));
}

void HeadlessDisplay::press(int x, int y, Button b) {
    inject(PointerEvent(InputEvent::Kind::ButtonDown, x, y, b));
}

void HeadlessDisplay::release(int x, int y, Button b) {
    inject(PointerEvent(InputEvent::Kind::ButtonUp, x, y, b));
}

void HeadlessDisplay::wheel(int x, int y, int notches) {
    InputEvent e = PointerEvent(InputEvent::Kind::Wheel, x, y, Button::Left);
    e.wheel = notches;
    inject(e);
}

void HeadlessDisplay::click(int x, int y, Button b) {
    press(x, y, b);
    release(x, y, b);
}

void HeadlessDisplay::doubleClick(int x, int y, Button b) {
    // Queued events are handed out without touching the clock, so on a manual clock both clicks
    // carry the same time.
    click(x, y, b);
    click(x, y, b);
}

void HeadlessDisplay::keyDown(unsigned vk, unsigned char ch, unsigned modifiers) {
    inject(KeyEvent(InputEvent::Kind::KeyDown, vk, ch, modifiers));
}

void HeadlessDisplay::keyUp(unsigned vk, unsigned modifiers) {
    // Only the key-down event carries a character; the release passes 0.
    inject(KeyEvent(InputEvent::Kind::KeyUp, vk, 0, modifiers));
}

void HeadlessDisplay::key(unsigned vk, unsigned char ch, unsigned modifiers) {
    keyDown(vk, ch, modifiers);
    keyUp(vk, modifiers);
}

gdi::Surface HeadlessDisplay::screenshot() const {
    gdi::Surface out(screen_.width, screen_.height, kDesktop);
    // Going from bottom to top lets higher windows overwrite lower ones.
    for (NativeId id : order_) {
        const Native& n = windows_.at(id);
        if (!n.visible) continue;
        // The shape is in window coordinates, so it is tested with x and y before the window's
        // position is added.
        const auto shows = [&](int x, int y) {
            if (n.shape.empty()) return true;
            return std::any_of(n.shape.begin(), n.shape.end(), [&](const Rect& r) {
                return kernel::Contains(r, POINT{x, y});
            });
        };
        for (int y = 0; y < n.pixels.height(); ++y) {
            const int sy = n.bounds.top + y;
            // Rows off the screen are skipped: for a window with top -10, rows 0 to 9 are dropped
            // and row 10 lands on screen row 0.
            if (sy < 0 || sy >= screen_.height) continue;
            for (int x = 0; x < n.pixels.width(); ++x)
                if (shows(x, y)) out.set(n.bounds.left + x, sy, n.pixels.at(x, y));
        }
    }
    return out;
}

bool HeadlessDisplay::saveScreenshot(const std::string& path, std::string* why) const {
    return image::WritePng(screenshot(), path, why);
}

void HeadlessDisplay::setShape(NativeId id, std::span<const Rect> opaque) {
    auto it = windows_.find(id);
    // The rectangles are copied, so the caller's span need not outlive the call; an empty span
    // makes the whole window show again.
    if (it != windows_.end()) it->second.shape.assign(opaque.begin(), opaque.end());
}

NativeId HeadlessDisplay::windowAt(int x, int y) const {
    // Searched from the top down, so the first visible hit is the topmost window.
    for (auto it = order_.rbegin(); it != order_.rend(); ++it) {
        const Native& n = windows_.at(*it);
        if (n.visible && kernel::Contains(n.bounds, POINT{x, y})) return *it;
    }
    return 0;
}

std::optional<Rect> HeadlessDisplay::boundsOf(NativeId id) const {
    auto it = windows_.find(id);
    if (it == windows_.end()) return std::nullopt;
    return it->second.bounds;
}

}  // namespace display
