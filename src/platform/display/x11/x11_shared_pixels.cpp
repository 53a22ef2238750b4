#include "platform/display/x11/x11_shared_pixels.h"

#include <sys/ipc.h>
#include <sys/shm.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace display {
namespace {

// Any window of the program's own pixels fits (the server magnifies them);
// a larger picture goes through the socket.
constexpr std::size_t kLimitPixels = 1024 * 1024;
// What a segment is made with at least: the largest popup, so the first one
// finds its room made; pages not drawn into take no memory.
constexpr std::size_t kStepPixels = 256 * 1024;
// What a popup of the usual size takes (400 x 320), made ready before the
// first popup.
constexpr std::size_t kWarmPixels = 128 * 1024;
// A picture of at most this many pixels (the icon's) is sent in requests
// when both segments are still being read: that costs less than a wait for
// the server.
constexpr std::size_t kNoWaitPixels = 16 * 1024;

}  // namespace

SharedPixels::SharedPixels(xcb_connection_t* c) : c_(c) {
    auto* reply = xcb_shm_query_version_reply(c_, xcb_shm_query_version(c_), nullptr);
    available_ = reply != nullptr;
    std::free(reply);
    if (const xcb_query_extension_reply_t* shm = xcb_get_extension_data(c_, &xcb_shm_id); available_ && shm)
        completion_ = static_cast<std::uint8_t>(shm->first_event + XCB_SHM_COMPLETION);
}

SharedPixels::~SharedPixels() {
    for (Segment& s : segments_) drop(s);
}

void SharedPixels::drop(Segment& s) {
    if (!s.pixels) return;
    xcb_shm_detach(c_, s.id);
    shmdt(s.pixels);
    s = Segment{};
}

void SharedPixels::warm() {
    Segment& first = segments_[0];
    if (warmed_ || !first.pixels || first.busy) return;
    std::memset(first.pixels, 0, std::min(first.capacity, kWarmPixels) * 4);
    warmed_ = true;
}

bool SharedPixels::completes(const xcb_generic_event_t& e) {
    if (!completion_ || (e.response_type & 0x7F) != completion_) return false;
    // Only the word for a segment's last put frees it; an earlier one's may
    // come late.
    for (Segment& s : segments_)
        if (s.busy && e.sequence == s.lastPut) s.busy = false;
    return true;
}

bool SharedPixels::grow(Segment& s, std::size_t pixels) {
    drop(s);
    const std::size_t want = (pixels + kStepPixels - 1) / kStepPixels * kStepPixels;
    const int id = shmget(IPC_PRIVATE, want * 4, IPC_CREAT | 0600);
    if (id < 0) return false;
    void* at = shmat(id, nullptr, 0);
    const bool mapped = at != reinterpret_cast<void*>(-1);
    const xcb_shm_seg_t segment = xcb_generate_id(c_);
    xcb_generic_error_t* error =
        mapped ? xcb_request_check(c_, xcb_shm_attach_checked(c_, segment, static_cast<std::uint32_t>(id), 1))
               : nullptr;
    // Marked for removal at once: it goes when both sides let go, even if
    // the program is killed.
    shmctl(id, IPC_RMID, nullptr);
    if (!mapped || error) {
        std::free(error);
        if (mapped) shmdt(at);
        return false;
    }
    s.id = segment;
    s.pixels = static_cast<std::uint32_t*>(at);
    s.capacity = want;
    return true;
}

std::uint32_t* SharedPixels::take(std::size_t pixels) {
    if (!available_ || pixels > kLimitPixels) return nullptr;
    // The smallest free segment that holds the picture, else the largest
    // free one, grown.
    Segment* free = nullptr;
    for (Segment& s : segments_) {
        if (s.busy) continue;
        const bool fits = s.capacity >= pixels;
        if (!free || (fits && (free->capacity < pixels || s.capacity < free->capacity)) ||
            (!fits && free->capacity < pixels && s.capacity > free->capacity))
            free = &s;
    }
    if (!free) {
        // Neither's word has come yet. A small picture goes through the
        // socket rather than wait for the server; a larger one waits:
        // requests are done in order, and an answer to a later one means the
        // server has read both.
        if (pixels <= kNoWaitPixels) return nullptr;
        std::free(xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr));
        for (Segment& s : segments_) s.busy = false;
        free = &segments_[0];
    }
    if (free->capacity < pixels && !grow(*free, pixels)) {
        available_ = false;
        return nullptr;
    }
    taken_ = free;
    return free->pixels;
}

void SharedPixels::put(xcb_drawable_t drawable, xcb_gcontext_t gc, int width, int height, int x, int y,
                       std::uint8_t depth) {
    if (!taken_) return;
    const auto w = static_cast<std::uint16_t>(width), h = static_cast<std::uint16_t>(height);
    const xcb_void_cookie_t put = xcb_shm_put_image(
        c_, drawable, gc, w, h, 0, 0, w, h, static_cast<std::int16_t>(x), static_cast<std::int16_t>(y), depth,
        XCB_IMAGE_FORMAT_Z_PIXMAP, completion_ ? 1 : 0, taken_->id, 0);
    taken_->lastPut = static_cast<std::uint16_t>(put.sequence);
    taken_->busy = true;
    taken_ = nullptr;
}

}  // namespace display
