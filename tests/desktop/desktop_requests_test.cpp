// What the program asks of the X server on the way to a held popup, read by
// the server's RECORD extension: between the right-button press on the icon
// and the popup's MapWindow, nothing the popup does not need goes first: no
// focus request, no window icon, no core PutImage (the picture goes through
// shared memory), no repaint of the icon and at most one restack of it.
#include <gtest/gtest.h>
#include <xcb/record.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "desktop/desktop_program.h"

namespace desktoptest {
namespace {

struct Request {
    std::uint8_t opcode = 0;
    std::vector<std::uint8_t> bytes;  // the whole request
    std::uint32_t Word(std::size_t at) const {
        std::uint32_t w = 0;
        if (at + 4 <= bytes.size()) std::memcpy(&w, bytes.data() + at, 4);
        return w;
    }
};

// Every request of the clients whose resource ids start at `base`, as the
// server records them, on a connection of its own (the recording's replies
// stream there) read by a thread until stopped.
class RequestRecorder {
public:
    explicit RequestRecorder(std::uint32_t base) : base_(base) {
        control_ = xcb_connect(nullptr, nullptr);
        data_ = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(control_) || xcb_connection_has_error(data_)) return;
        auto* version =
            xcb_record_query_version_reply(control_, xcb_record_query_version(control_, 1, 13), nullptr);
        if (!version) return;
        std::free(version);
        context_ = xcb_generate_id(control_);
        xcb_record_range_t range{};
        range.core_requests.first = 1;
        range.core_requests.last = 127;
        range.ext_requests.major.first = 128;
        range.ext_requests.major.last = 255;
        range.ext_requests.minor.first = 0;
        range.ext_requests.minor.last = 0xFFFF;
        const xcb_record_client_spec_t clients = XCB_RECORD_CS_ALL_CLIENTS;
        if (xcb_generic_error_t* e = xcb_request_check(
                control_, xcb_record_create_context_checked(control_, context_, 0, 1, 1, &clients, &range))) {
            std::free(e);
            return;
        }
        const xcb_record_enable_context_cookie_t cookie = xcb_record_enable_context(data_, context_);
        reader_ = std::thread([this, cookie] {
            while (auto* reply = xcb_record_enable_context_reply(data_, cookie, nullptr)) {
                // From a client (1); the end of the data (5).
                const bool last = reply->category == 5;
                if (reply->category == 1 && (reply->xid_base & ~0x1FFFFFu) == base_) Take(reply);
                std::free(reply);
                if (last) break;
            }
        });
        started_ = true;
    }
    ~RequestRecorder() {
        if (started_) {
            xcb_record_disable_context(control_, context_);
            xcb_flush(control_);
            reader_.join();
            xcb_record_free_context(control_, context_);
            xcb_flush(control_);
        }
        xcb_disconnect(data_);
        xcb_disconnect(control_);
    }
    bool started() const { return started_; }
    // What was recorded so far, once it holds more than `seen` requests or
    // `until` has passed.
    std::vector<Request> requests(std::size_t seen, std::chrono::steady_clock::time_point until) {
        std::unique_lock<std::mutex> hold(lock_);
        grown_.wait_until(hold, until, [&] { return requests_.size() > seen; });
        return requests_;
    }

private:
    // A reply may carry several requests, each its length in words first
    // (0: the big-requests form, its length in the next word).
    void Take(const xcb_record_enable_context_reply_t* reply) {
        const auto* data = xcb_record_enable_context_data(reply);
        const std::size_t size = static_cast<std::size_t>(xcb_record_enable_context_data_length(reply));
        std::lock_guard<std::mutex> hold(lock_);
        for (std::size_t at = 0; at + 4 <= size;) {
            std::uint32_t words = static_cast<std::uint32_t>(data[at + 2] | (data[at + 3] << 8));
            if (words == 0 && at + 8 <= size) std::memcpy(&words, data + at + 4, 4);
            const std::size_t bytes = std::max<std::size_t>(4, std::size_t{words} * 4);
            Request r;
            r.opcode = data[at];
            r.bytes.assign(data + at, data + std::min(size, at + bytes));
            requests_.push_back(std::move(r));
            at += bytes;
        }
        grown_.notify_all();
    }

    std::uint32_t base_;
    xcb_connection_t* control_ = nullptr;
    xcb_connection_t* data_ = nullptr;
    xcb_record_context_t context_ = 0;
    std::thread reader_;
    std::mutex lock_;
    std::condition_variable grown_;
    std::vector<Request> requests_;
    bool started_ = false;
};

constexpr std::uint8_t kChangeProperty = 18, kMapWindow = 8, kConfigureWindow = 12, kSetInputFocus = 42,
                       kClearArea = 61, kPutImage = 72;

xcb_atom_t Atom(const char* name) {
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    auto* reply = xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 1, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : 0;
    std::free(reply);
    xcb_disconnect(c);
    return atom;
}

class DesktopRequestsTest : public DesktopProgram {
protected:
    void SetUp() override { Prepare(SessionOptions{Desktop::Bare}, "[PopupSetup]\nTime=0\n"); }
};

TEST_F(DesktopRequestsTest, AHeldPopupsMapComesFirst) {
    ASSERT_NO_FATAL_FAILURE(StartOnDesktop());
    const auto iconWindow = static_cast<std::uint32_t>(WindowNamed("Sunaro"));
    ASSERT_NE(iconWindow, 0u);
    MoveToIcon();
    RequestRecorder recorder(iconWindow & ~0x1FFFFFu);
    ASSERT_TRUE(recorder.started()) << "the server records no requests";
    xdotool("mousedown 3");
    // The requests up to the popup's map: a window of the program's other
    // than the icon.
    std::optional<std::vector<Request>> before;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Each look waits for requests beyond those already seen.
    for (std::size_t seen = 0; !before && std::chrono::steady_clock::now() < until;) {
        const std::vector<Request> all = recorder.requests(seen, until);
        for (std::size_t i = seen; i < all.size(); ++i)
            if (all[i].opcode == kMapWindow && all[i].Word(4) != iconWindow) {
                before.emplace(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(i));
                break;
            }
        seen = all.size();
    }
    xdotool("mouseup 3");
    ASSERT_TRUE(before) << "no popup was mapped; " << log();

    const xcb_atom_t icon = Atom("_NET_WM_ICON");
    int iconRestacks = 0;
    for (const Request& r : *before) {
        EXPECT_NE(r.opcode, kSetInputFocus) << "a focus request before the popup";
        EXPECT_NE(r.opcode, kPutImage) << "pixels through the socket";
        EXPECT_FALSE(r.opcode == kClearArea && r.Word(4) == iconWindow) << "the icon repainted first";
        EXPECT_FALSE(r.opcode == kChangeProperty && r.Word(8) == icon) << "a window icon on the popup";
        if (r.opcode == kConfigureWindow && r.Word(4) == iconWindow) ++iconRestacks;
    }
    EXPECT_LE(iconRestacks, 1);
}

}  // namespace
}  // namespace desktoptest
