// A clean desktop for window-layer tests: the manual clock, a headless
// 640x480 screen that advances it, a recording window procedure, and a
// way to make test windows.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/display/headless/headless_display.h"
#include "platform/gdi/gdi.h"
#include "platform/kernel/clock.h"
#include "platform/user/user.h"
#include "platform/user/user_driver.h"
#include "support/remembered.h"

// Windows of the "Recorder" class send each message through one procedure, which logs it in a
// single shared Recorder before answering, so tests act on windows and then query the log by
// window and message. SetUp empties that log and connects the screen before a test makes its
// windows.
struct Logged {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

// What the recording procedure saw, and what it answers for some messages.
struct Recorder {
    std::vector<Logged> log;
    // By Windows convention, zero refuses to open the icon; a test sets it nonzero to allow that.
    LRESULT queryOpen = 0;

    std::vector<UINT> messagesOf(HWND w) const {
        std::vector<UINT> out;
        for (const Logged& l : log)
            if (l.hwnd == w) out.push_back(l.message);
        return out;
    }
    int count(HWND w, UINT message) const {
        int n = 0;
        for (const Logged& l : log) n += l.hwnd == w && l.message == message;
        return n;
    }
    // Searches from the newest entry back, null if none matches; the pointer goes stale once the
    // log grows or is cleared.
    const Logged* last(HWND w, UINT message) const {
        for (auto it = log.rbegin(); it != log.rend(); ++it)
            if (it->hwnd == w && it->message == message) return &*it;
        return nullptr;
    }
};

inline Recorder& Record() {
    static Recorder r;
    return r;
}

inline LRESULT RecordingProcedure(HWND w, UINT message, WPARAM wParam, LPARAM lParam) {
    Record().log.push_back(Logged{w, message, wParam, lParam});
    if (message == WM_QUERYOPEN) return Record().queryOpen;
    return DefWindowProc(w, message, wParam, lParam);
}

class UserCoreTest : public ::testing::Test {
protected:
    // Declared first because the two members below are built from it and must be destroyed before
    // it.
    kernel::ManualClock clock{10000};
    kernel::ScopedClock scopedClock{clock};
    display::HeadlessDisplay screen{display::Size{640, 480}, &clock};

    void SetUp() override {
        user::ResetWindowLayer();
        support::ForgetRememberedPlaces();
        user::SetDisplay(&screen);
        Record() = Recorder{};
        WNDCLASS wc{};
        wc.style = CS_HREDRAW | CS_VREDRAW;
        wc.lpfnWndProc = RecordingProcedure;
        // A system colour index plus one stands for a brush, so index 0 differs from no brush.
        wc.hbrBackground = HBRUSH(static_cast<WORD>(COLOR_BTNFACE + 1));
        wc.lpszClassName = "Recorder";
        RegisterClass(&wc);  // already there after the first test
    }
    void TearDown() override {
        // Windows go first, since the display may not change under live ones.
        user::ResetWindowLayer();
        user::SetDisplay(nullptr);
    }

    HWND Make(DWORD style, int x, int y, int w, int h, HWND parent = HWND{}, const char* title = "Test",
              int id = 0) {
        return CreateWindow("Recorder", title, style, x, y, w, h, parent, HMENU(static_cast<WORD>(id)),
                            HINSTANCE{}, nullptr);
    }
};
