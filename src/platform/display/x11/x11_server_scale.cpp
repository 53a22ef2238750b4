/*
 * Keeps one source pixmap at program size and has the X server magnify rectangles of it into other
 * pixmaps through RENDER. The constructor looks up the picture format that both ends of a copy
 * use, and without one available() is false. For each update the caller calls source(), puts its
 * pixels into the pixmap returned, then calls copy() for the same rectangle. The source is kept
 * between updates and replaced only when it is too small.
 */
#include "platform/display/x11/x11_server_scale.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace display {
namespace {

// The picture format of the screen's own visual, or 0.
xcb_render_pictformat_t FormatOf(xcb_connection_t* c, xcb_visualid_t visual) {
    auto* version = xcb_render_query_version_reply(c, xcb_render_query_version(c, 0, 11), nullptr);
    if (!version) return 0;
    std::free(version);
    auto* reply = xcb_render_query_pict_formats_reply(c, xcb_render_query_pict_formats(c), nullptr);
    if (!reply) return 0;
    xcb_render_pictformat_t found = 0;
    for (auto s = xcb_render_query_pict_formats_screens_iterator(reply); s.rem && !found;
         xcb_render_pictscreen_next(&s))
        for (auto d = xcb_render_pictscreen_depths_iterator(s.data); d.rem && !found;
             xcb_render_pictdepth_next(&d))
            for (auto v = xcb_render_pictdepth_visuals_iterator(d.data); v.rem;
                 xcb_render_pictvisual_next(&v))
                if (v.data->visual == visual) {
                    // The break leaves only the innermost loop; a nonzero found ends the two outer
                    // ones.
                    found = v.data->format;
                    break;
                }
    std::free(reply);
    return found;
}

// RENDER's 16.16 fixed point: 0.5 becomes 32768, and 1/3 rounds to 21845.
xcb_render_fixed_t Fixed(double v) {
    return static_cast<xcb_render_fixed_t>(std::lround(v * 65536.0));
}

}  // namespace

ServerScale::ServerScale(xcb_connection_t* c, xcb_screen_t* screen, int scale)
    : c_(c), screen_(screen), scale_(scale) {
    // The reply belongs to the connection's cache, so it must not be freed here.
    const xcb_query_extension_reply_t* render = xcb_get_extension_data(c_, &xcb_render_id);
    if (render && render->present) format_ = FormatOf(c_, screen_->root_visual);
}

ServerScale::~ServerScale() {
    dropSource();
}

void ServerScale::dropSource() {
    if (picture_) xcb_render_free_picture(c_, picture_);
    if (pixmap_) xcb_free_pixmap(c_, pixmap_);
    picture_ = 0;
    pixmap_ = 0;
    width_ = height_ = 0;
}

xcb_pixmap_t ServerScale::source(int width, int height) {
    if (pixmap_ && width <= width_ && height <= height_) return pixmap_;
    // Neither side ever shrinks: holding 300x200 and asked for 200x400, it makes 300x400. The
    // sizes are taken before dropSource() zeroes them. The old pixels are lost, so the rectangle
    // to copy must be put after this call.
    const int w = std::max(width, width_), h = std::max(height, height_);
    dropSource();
    width_ = w;
    height_ = h;
    pixmap_ = xcb_generate_id(c_);
    xcb_create_pixmap(c_, screen_->root_depth, pixmap_, screen_->root, static_cast<std::uint16_t>(w),
                      static_cast<std::uint16_t>(h));
    picture_ = xcb_generate_id(c_);
    xcb_render_create_picture(c_, picture_, pixmap_, format_, 0, nullptr);
    // Each screen pixel samples the program pixel under its centre.
    const xcb_render_fixed_t step = Fixed(1.0 / scale_);
    // The transform leads from target to source, hence 1/scale: at scale 2, target pixel 5 has its
    // centre at 5.5, which gives 2.75, so source pixel 2.
    const xcb_render_transform_t shrink{step, 0, 0, 0, step, 0, 0, 0, Fixed(1.0)};
    xcb_render_set_picture_transform(c_, picture_, shrink);
    static constexpr char kNearest[] = "nearest";
    xcb_render_set_picture_filter(c_, picture_, sizeof kNearest - 1, kNearest, 0, nullptr);
    return pixmap_;
}

void ServerScale::copy(xcb_pixmap_t target, int x, int y, int width, int height) {
    if (!picture_) return;
    const xcb_render_picture_t to = xcb_generate_id(c_);
    xcb_render_create_picture(c_, to, target, format_, 0, nullptr);
    // Source coordinates are the target's, taken back through the transform.
    const auto sx = static_cast<std::int16_t>(x * scale_), sy = static_cast<std::int16_t>(y * scale_);
    xcb_render_composite(c_, XCB_RENDER_PICT_OP_SRC, picture_, XCB_NONE, to, sx, sy, 0, 0, sx, sy,
                         static_cast<std::uint16_t>(width * scale_),
                         static_cast<std::uint16_t>(height * scale_));
    // Frees only the picture; the target pixmap stays the caller's.
    xcb_render_free_picture(c_, to);
}

}  // namespace display
