// Inside the GDI layer: reading the pixels of a DIB of 1, 4, 8 or 24 bits
// per pixel (uncompressed) through its colour table. Rows are counted from
// the bottom, as they are stored, and are padded to 4 bytes.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/gdi/gdi_types.h"
#include "platform/gdi/surface.h"

namespace gdi::detail {

class DibSource {
public:
    // False for a header this layer cannot draw (compression, bit count,
    // size). `table` is where the colour table starts (after biSize bytes).
    bool open(const BITMAPINFOHEADER& header, const std::uint8_t* table);

    int width() const { return width_; }
    int height() const { return height_; }
    std::size_t stride() const { return stride_; }
    // Bytes of the colour table that follow the header.
    std::size_t tableBytes() const { return entries_ * 4u; }
    std::size_t headerBytes() const { return headerSize_; }
    bool topDown() const { return topDown_; }

    // The pixel at column x of a row whose bytes start at `row`.
    Pixel at(const std::uint8_t* row, int x) const;

private:
    const std::uint8_t* table_ = nullptr;  // blue, green, red, reserved
    std::size_t entries_ = 0;              // in the table
    std::size_t colours_ = 0;              // of those, the ones pixels can name
    std::size_t headerSize_ = 0;
    std::size_t stride_ = 0;
    int width_ = 0;
    int height_ = 0;
    int bits_ = 0;
    bool topDown_ = false;
};

}  // namespace gdi::detail
