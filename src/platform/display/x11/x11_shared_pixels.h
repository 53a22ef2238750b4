// Shared memory for magnified pictures (the MIT-SHM extension): the server
// reads the pixels from a segment that both processes map, so a picture at
// scale 2 or more, four or more times the pixels, does not go through the
// socket. Without the extension (a remote display) there is none, and the
// pixels go in requests as they do at scale 1.
#pragma once

#include <xcb/shm.h>
#include <xcb/xcb.h>

#include <cstddef>
#include <cstdint>

namespace display {

class SharedPixels {
public:
    explicit SharedPixels(xcb_connection_t* c);
    ~SharedPixels();
    SharedPixels(const SharedPixels&) = delete;
    SharedPixels& operator=(const SharedPixels&) = delete;

    // Room for `pixels` pixels that the server has finished reading; null
    // without the extension or for a picture above the segment's limit.
    std::uint32_t* take(std::size_t pixels);
    // Has the server copy the first width x height pixels (rows one after
    // another) into `drawable` at (x, y).
    void put(xcb_drawable_t drawable, xcb_gcontext_t gc, int width, int height, int x, int y,
             std::uint8_t depth);
    // True for the server's word that it has read the segment (the event
    // that a put asks for), which frees it for the next picture.
    bool completes(const xcb_generic_event_t& e);

private:
    void drop();

    xcb_connection_t* c_;
    bool available_ = false;
    xcb_shm_seg_t segment_ = 0;
    std::uint32_t* pixels_ = nullptr;
    std::size_t capacity_ = 0;     // pixels
    bool busy_ = false;            // a put the server may not have read yet
    std::uint8_t completion_ = 0;  // the response type of the server's word
    std::uint16_t lastPut_ = 0;    // the sequence number of the last put
};

}  // namespace display
