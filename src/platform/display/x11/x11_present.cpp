// Pixels to the screen: each window's picture is kept in a server pixmap of
// its size in screen pixels (the window's background); a present puts the
// changed part into it and has the server repaint that part of the window
// from it. The pixels go through shared memory where the server offers it,
// else in requests; above scale 1 the server magnifies them (RENDER), else
// the display does and sends the magnified rows.
#include <algorithm>
#include <cstring>

#include "platform/display/x11/magnify.h"
#include "platform/display/x11/x11_display_impl.h"
#include "platform/kernel/rect.h"

namespace display {
namespace {

// The request's own bytes before its pixels.
constexpr std::size_t kPutImageHeader = 24;
// What one magnified batch of rows may take in memory.
constexpr std::size_t kScratchPixels = 64 * 1024;

}  // namespace

void X11Display::ensurePixmap(Native& n, int width, int height) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (n.pixmap && n.pixmapWidth == width && n.pixmapHeight == height) return;
    // A popup's serves every later popup it holds (the window shows its top
    // left part), and grows to the largest.
    if (n.role == Role::Popup) {
        if (n.pixmap && n.pixmapWidth >= width && n.pixmapHeight >= height) return;
        width = std::max(width, n.pixmapWidth);
        height = std::max(height, n.pixmapHeight);
    }
    if (n.pixmap) xcb_free_pixmap(c_, n.pixmap);
    n.pixmap = xcb_generate_id(c_);
    n.pixmapWidth = width;
    n.pixmapHeight = height;
    // It holds nothing: the next present fills all of it.
    n.fresh = true;
    xcb_create_pixmap(c_, screen_->root_depth, n.pixmap, screen_->root, static_cast<std::uint16_t>(width),
                      static_cast<std::uint16_t>(height));
    xcb_change_window_attributes(c_, n.window, XCB_CW_BACK_PIXMAP, &n.pixmap);
}

// Puts the rectangle r of `whole` into `to` at r's own place, unmagnified:
// through shared memory when there is room, else whole rows straight from
// the surface in requests that fit.
void X11Display::putPlain(xcb_drawable_t to, const gdi::Surface& whole, Rect r) {
    const int width = r.width();
    if (std::uint32_t* shared =
            shared_ ? shared_->take(static_cast<std::size_t>(width) * r.height()) : nullptr) {
        for (int y = r.top; y < r.bottom; ++y)
            std::memcpy(shared + static_cast<std::size_t>(y - r.top) * width, whole.row(y) + r.left,
                        static_cast<std::size_t>(width) * 4);
        shared_->put(to, gc_, width, r.height(), r.left, r.top, screen_->root_depth);
        return;
    }
    const std::size_t rowBytes = static_cast<std::size_t>(whole.width()) * 4;
    const int perRequest =
        static_cast<int>(std::max<std::size_t>(1, (maxRequestBytes_ - kPutImageHeader) / rowBytes));
    for (int y = r.top; y < r.bottom; y += perRequest) {
        const int rows = std::min(perRequest, r.bottom - y);
        xcb_put_image(c_, XCB_IMAGE_FORMAT_Z_PIXMAP, to, gc_, static_cast<std::uint16_t>(whole.width()),
                      static_cast<std::uint16_t>(rows), 0, static_cast<std::int16_t>(y), 0,
                      screen_->root_depth, static_cast<std::uint32_t>(rowBytes * rows),
                      reinterpret_cast<const std::uint8_t*>(whole.row(y)));
    }
}

// Puts the rectangle r of `whole` (program pixels) into the window's pixmap,
// magnified to the scale.
void X11Display::putRows(const Native& n, const gdi::Surface& whole, Rect r) {
    if (scale_ == 1) {
        putPlain(n.pixmap, whole, r);
        return;
    }
    if (serverScale_) {
        putPlain(serverScale_->source(whole.width(), whole.height()), whole, r);
        serverScale_->copy(n.pixmap, r.left, r.top, r.width(), r.height());
        return;
    }
    // Magnified here, in batches of rows that fit one request and the scratch rows.
    const int width = r.width();
    const std::size_t outRowPixels = static_cast<std::size_t>(width) * scale_ * scale_;
    const std::size_t limit = std::min(kScratchPixels, (maxRequestBytes_ - kPutImageHeader) / 4);
    const int perBatch = static_cast<int>(std::max<std::size_t>(1, limit / outRowPixels));
    scratch_.resize(outRowPixels * static_cast<std::size_t>(perBatch));
    for (int y = r.top; y < r.bottom; y += perBatch) {
        const int rows = std::min(perBatch, r.bottom - y);
        Magnify(whole.row(y) + r.left, width, rows, whole.width(), scale_, scratch_.data());
        xcb_put_image(c_, XCB_IMAGE_FORMAT_Z_PIXMAP, n.pixmap, gc_,
                      static_cast<std::uint16_t>(width * scale_), static_cast<std::uint16_t>(rows * scale_),
                      static_cast<std::int16_t>(toScreen(r.left)), static_cast<std::int16_t>(toScreen(y)), 0,
                      screen_->root_depth, static_cast<std::uint32_t>(outRowPixels * rows * 4),
                      reinterpret_cast<const std::uint8_t*>(scratch_.data()));
    }
}

void X11Display::present(NativeId id, const gdi::Surface& whole, Rect dirty) {
    Native* n = find(id);
    if (!n || whole.empty()) return;
    ensurePixmap(*n, toScreen(whole.width()), toScreen(whole.height()));
    const RECT all{0, 0, whole.width(), whole.height()};
    Rect r{n->fresh ? all : kernel::Intersect(dirty, all)};
    if (r.empty()) return;
    // Rows go whole from the surface when they go in requests, so the
    // window repaints whole rows too.
    if (!shared_ || !shared_->available()) r = Rect{0, r.top, whole.width(), r.bottom};
    putRows(*n, whole, r);
    n->fresh = false;
    n->current = true;
    if (n->mapped) {
        xcb_clear_area(c_, 0, n->window, static_cast<std::int16_t>(toScreen(r.left)),
                       static_cast<std::int16_t>(toScreen(r.top)),
                       static_cast<std::uint16_t>(toScreen(r.width())),
                       static_cast<std::uint16_t>(toScreen(r.height())));
    } else if (n->visible) {
        map(*n);
    }
}

}  // namespace display
