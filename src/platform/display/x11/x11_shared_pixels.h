// Shared memory for pictures (the MIT-SHM extension): the server reads the
// pixels from a segment that both processes map, so a picture does not go
// through the socket. Two segments take turns, so a picture (the icon's new
// caption) that follows another (a popup) need not wait for the server to
// finish reading the first; each picture takes the smaller free one that
// holds it, so the icon's keep to the small one. A segment is made with
// room to spare, which costs no memory until it is drawn into. Without the
// extension (a remote display) there is none, and the pixels go in
// requests.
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

    // Whether pictures can go this way at all (the extension is there and a
    // segment could be made).
    bool available() const { return available_; }
    // Room for `pixels` pixels that the server has finished reading; null
    // without the extension, for a picture above the segments' limit, or
    // for a small one while both segments are being read.
    std::uint32_t* take(std::size_t pixels);
    // Has the server copy the first width x height pixels (rows one after
    // another) of the room last taken into `drawable` at (x, y).
    void put(xcb_drawable_t drawable, xcb_gcontext_t gc, int width, int height, int x, int y,
             std::uint8_t depth);
    // Draws into the first segment's room once, while the program idles, so
    // that the first popup does not wait for its pages to be given.
    void warm();
    // True for the server's word that it has read a segment (the event that
    // a put asks for), which frees that segment for the next picture.
    bool completes(const xcb_generic_event_t& e);

private:
    struct Segment {
        xcb_shm_seg_t id = 0;
        std::uint32_t* pixels = nullptr;
        std::size_t capacity = 0;   // pixels
        bool busy = false;          // a put the server may not have read yet
        std::uint16_t lastPut = 0;  // the sequence number of its last put
    };

    bool grow(Segment& s, std::size_t pixels);
    void drop(Segment& s);

    xcb_connection_t* c_;
    bool available_ = false;
    std::uint8_t completion_ = 0;  // the response type of the server's word
    Segment segments_[2];
    Segment* taken_ = nullptr;
    bool warmed_ = false;
};

}  // namespace display
