// A display with no screen: a virtual screen (640x480 unless told otherwise)
// on which native windows are composited in stacking order over a desktop
// colour, input injected at screen coordinates, and a script of timed input
// events and actions that lets a blocking message loop run to its end in a
// test with no real time passing.
//
// Script: entries due at absolute clock times (milliseconds of the manual
// clock). wait(timeout) returns the next injected event at once; otherwise
// the next scripted entry due within the timeout, advancing the manual clock
// to it (an action is run and wait returns nothing, so the caller looks at
// its queue again); otherwise it advances the clock by the timeout and
// returns nothing. Waiting forever with nothing left to come is a test's
// mistake and stops the program with a message.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/display/display.h"
#include "platform/kernel/clock.h"

namespace display {

class HeadlessDisplay final : public Display {
public:
    explicit HeadlessDisplay(Size screen = Size{640, 480}, kernel::ManualClock* clock = nullptr);

    Size screenSize() const override { return screen_; }
    Rect workArea() const override { return workArea_ ? *workArea_ : Display::workArea(); }
    NativeId create(Rect screenRect, Role role, std::string_view title) override;
    void destroy(NativeId id) override;
    void setBounds(NativeId id, Rect screenRect) override;
    void setVisible(NativeId id, bool visible) override;
    void setRole(NativeId id, Role role) override;
    void setShape(NativeId id, std::span<const Rect> opaque) override;
    // The headless screen has no taskbar.
    void setOwner(NativeId, NativeId) override {}
    void raise(NativeId id) override;
    void present(NativeId id, const gdi::Surface& whole, Rect dirty) override;
    // Titles are not shown, and the pointer goes only where tests put it.
    void setTitle(NativeId, std::string_view) override {}
    void capturePointer(std::optional<NativeId>) override {}
    void setProgramIcon(const gdi::Surface& argb) override { programIcon_ = argb; }
    std::optional<InputEvent> wait(Milliseconds timeout) override;
    void offerClipboardText(std::string_view utf8) override { clipboard_ = utf8; }
    bool clipboardOffered() const override { return !clipboard_.empty(); }

    // ---- input, delivered at the next wait ----
    void move(int x, int y);
    void press(int x, int y, Button b = Button::Left);
    void release(int x, int y, Button b = Button::Left);
    void click(int x, int y, Button b = Button::Left);
    // Two clicks with no time between them.
    void doubleClick(int x, int y, Button b = Button::Left);
    // The wheel turned `notches` (away from the user positive) over x, y.
    void wheel(int x, int y, int notches);
    // Key down and up; `character` is what the key types (0: none).
    void key(unsigned virtualKey, unsigned char character = 0, unsigned modifiers = 0);
    void keyDown(unsigned virtualKey, unsigned char character = 0, unsigned modifiers = 0);
    void keyUp(unsigned virtualKey, unsigned modifiers = 0);
    // A panel took part of the screen (nullopt: none); the window layer hears
    // of it at the next wait.
    void setWorkArea(std::optional<Rect> area);
    // Another program destroyed a native window: it is gone from the screen,
    // and the window layer hears of it at the next wait.
    void destroyFromOutside(NativeId id);

    // Another program copied something: the text offered is no longer what
    // is pasted.
    void copyFromOutside() { clipboard_.clear(); }

    // ---- the script ----
    void at(DWORD time, const InputEvent& e);
    void at(DWORD time, std::function<void()> action);

    // ---- looking ----
    gdi::Surface screenshot() const;
    // The screenshot as a PNG file; false when it cannot be written, with
    // `why` (when given) saying why.
    [[nodiscard]] bool saveScreenshot(const std::string& path, std::string* why = nullptr) const;
    // How many times wait() was called.
    int waitCount() const { return waits_; }
    std::size_t liveWindows() const { return windows_.size(); }
    // The topmost visible native window at a screen point, 0 for the desktop.
    NativeId windowAt(int x, int y) const;
    std::optional<Rect> boundsOf(NativeId id) const;
    const gdi::Surface& programIcon() const { return programIcon_; }
    // What another program would paste from the clipboard, "" when nothing
    // of the program's is on it.
    const std::string& clipboardText() const { return clipboard_; }

private:
    struct Native {
        Rect bounds;
        Role role;
        bool visible = false;
        gdi::Surface pixels;
        std::vector<Rect> shape;  // empty: all of it shows
    };
    struct Entry {
        DWORD time;
        std::optional<InputEvent> event;
        std::function<void()> action;
    };

    void inject(const InputEvent& e) { pending_.push_back(e); }
    void stack(NativeId id);
    DWORD now() const;

    Size screen_;
    kernel::ManualClock* clock_;
    NativeId next_ = 1;
    std::map<NativeId, Native> windows_;
    std::vector<NativeId> order_;  // bottom first
    std::deque<InputEvent> pending_;
    std::multimap<DWORD, Entry> script_;
    std::optional<Rect> workArea_;
    gdi::Surface programIcon_;
    std::string clipboard_;  // UTF-8
    int waits_ = 0;
};

}  // namespace display
