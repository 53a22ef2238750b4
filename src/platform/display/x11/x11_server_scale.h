// Magnification done by the X server (the RENDER extension): the program's
// pixels go to a source pixmap at their own size, and the server copies
// them into a window's picture through a scaling transform with the nearest
// filter, each pixel a square of scale x scale. The pixels sent, and the
// memory they pass through, stay those of the program whatever the scale.
// Without the extension there is none, and the display magnifies itself.
#pragma once

#include <xcb/render.h>
#include <xcb/xcb.h>

#include <cstdint>

namespace display {

class ServerScale {
public:
    // `scale` above 1; `root` and `depth` are the screen's.
    ServerScale(xcb_connection_t* c, xcb_screen_t* screen, int scale);
    ~ServerScale();
    ServerScale(const ServerScale&) = delete;
    ServerScale& operator=(const ServerScale&) = delete;

    bool available() const { return format_ != 0; }
    // The source pixmap, at least width x height program pixels, for the
    // picture to be put into before `copy`.
    xcb_pixmap_t source(int width, int height);
    // Has the server magnify the source's program rectangle (x, y, width,
    // height) into `target` (a pixmap of the screen's depth) at (x, y) x
    // scale.
    void copy(xcb_pixmap_t target, int x, int y, int width, int height);

private:
    void dropSource();

    xcb_connection_t* c_;
    xcb_screen_t* screen_;
    int scale_;
    xcb_render_pictformat_t format_ = 0;
    xcb_pixmap_t pixmap_ = 0;
    xcb_render_picture_t picture_ = 0;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace display
