/*
 * Checks a DIB header, derives the row layout from it and turns single stored pixels into
 * 0x00RRGGBB values. open must succeed before the other methods mean anything. The caller picks
 * the row, using stride and topDown, and passes its address to at. The colour table is not copied,
 * so its bytes must outlive the object's use.
 */
#include "platform/gdi/dib_source.h"

namespace gdi::detail {

bool DibSource::open(const BITMAPINFOHEADER& h, const std::uint8_t* table) {
    if (h.biSize < sizeof(BITMAPINFOHEADER) || h.biSize > 1024 || h.biPlanes != 1 ||
        h.biCompression != BI_RGB)
        return false;
    if (h.biBitCount != 1 && h.biBitCount != 4 && h.biBitCount != 8 && h.biBitCount != 24) return false;
    // The platform's limit on a bitmap side; it keeps the sizes below in range.
    if (h.biWidth <= 0 || h.biWidth > 32767 || h.biHeight == 0 || h.biHeight < -32767 || h.biHeight > 32767)
        return false;
    bits_ = h.biBitCount;
    width_ = static_cast<int>(h.biWidth);
    topDown_ = h.biHeight < 0;
    height_ = static_cast<int>(topDown_ ? -h.biHeight : h.biHeight);
    headerSize_ = h.biSize;
    // Rows are padded to 32 bits: 10 pixels of 24 bits give (240 + 31) / 32 = 8 words, 32 bytes.
    stride_ = ((static_cast<std::size_t>(width_) * bits_ + 31) / 32) * 4;
    const std::size_t full = bits_ <= 8 ? (1u << bits_) : 0;
    if (h.biClrUsed > 256 || (full && h.biClrUsed > full)) return false;
    entries_ = h.biClrUsed ? h.biClrUsed : full;  // a 24-bit DIB may carry a table too
    // A 24-bit DIB's table still counts in entries_, because it shifts where the pixels start, but
    // no pixel looks a colour up in it.
    colours_ = full ? entries_ : 0;
    table_ = table;
    return true;
}

Pixel DibSource::at(const std::uint8_t* row, int x) const {
    unsigned index = 0;
    switch (bits_) {
        case 24: {
            const std::uint8_t* p = row + 3 * static_cast<std::size_t>(x);  // blue, green, red
            return (static_cast<Pixel>(p[2]) << 16) | (static_cast<Pixel>(p[1]) << 8) | p[0];
        }
        case 8:
            index = row[x];
            break;
        case 4:
            // The even column is the high half of the byte: x = 5 reads the low half of byte 2.
            index = (row[x >> 1] >> ((x & 1) ? 0 : 4)) & 0x0F;
            break;
        case 1:
            index = (row[x >> 3] >> (7 - (x & 7))) & 1;
            break;
        default:
            return 0;
    }
    if (index >= colours_) return 0;  // a short table: the missing colours are black
    const std::uint8_t* q = table_ + 4 * index;
    return (static_cast<Pixel>(q[2]) << 16) | (static_cast<Pixel>(q[1]) << 8) | q[0];
}

}  // namespace gdi::detail
