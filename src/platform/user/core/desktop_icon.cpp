// Icons and the places of minimized windows on the desktop. An icon resource
// is a DIB of 32 x 64: its 32x32 image (BITMAPINFOHEADER with biHeight 64,
// the colour table, bottom-up rows), then the 32x32 1-bit AND mask, bottom-up.
// Where the mask is 1 the screen shows through (or is inverted where the
// image is not black). Minimized windows line up along the bottom of the
// screen, one icon spacing apart, each with its title under it.
#include <strings.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <map>
#include <string>
#include <utility>

#include "platform/gdi/gdi.h"
#include "platform/kernel/handle_table.h"
#include "platform/kernel/resource.h"
#include "platform/user/core/layer_state.h"

namespace user::detail {

namespace {

// Keeps icons as colour and mask arrays in a handle table, paints them pixel by pixel, and works
// out where minimized windows sit. LoadIcon tries the map of loaded names first; otherwise it
// decodes a resource or draws a built-in, stores the image and notes its handle under the name,
// and DestroyIcon undoes both. Drawing, shape and picture functions look the handle up in that
// same table, so a dead handle draws nothing. FreeIconSlot picks a slot number, IconRectForSlot
// turns it into a rectangle, and RelayIcons repeats that step after the work area changes.
constexpr int kIcon = kIconSize;

kernel::HandleTable<HICON, IconImage, 8>& Icons() {
    return Layer().icons;
}

std::map<std::string, HICON>& Loaded() {
    return Layer().loadedIcons;
}

// Little-endian at any alignment. The top byte is widened to unsigned before the shift so that it
// cannot run into the sign bit of an int. The caller must have checked that the bytes exist.
std::uint32_t Read32(const BYTE* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint16_t Read16(const BYTE* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

// Decodes an icon DIB; false for anything malformed or cut short.
bool Decode(const BYTE* data, std::size_t size, IconImage& out) {
    // The size test comes first because the second test already reads four bytes. With 40 bytes
    // present, all the fixed header offsets read below are in range.
    if (size < 40 || Read32(data) < 40) return false;
    const std::uint32_t header = Read32(data);
    const auto width = static_cast<std::int32_t>(Read32(data + 4));
    const auto height = static_cast<std::int32_t>(Read32(data + 8));
    const int bits = Read16(data + 14);
    const std::uint32_t compression = Read32(data + 16);
    std::uint32_t used = Read32(data + 32);
    if (width != kIcon || height != 2 * kIcon || compression != 0) return false;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 24) return false;
    // A count of zero or one too large for the depth means a full table, 16 entries for 4 bits.
    // Below 24 bits `used` is therefore at least 1 and at most 256.
    if (bits == 24)
        used = 0;
    else if (used == 0 || used > (1u << bits))
        used = 1u << bits;
    const std::size_t table = header;
    const std::size_t pixels = table + used * 4u;
    // Rows are padded to whole 4-byte units: 4 bits give (128 + 31) / 32 = 4 units, 16 bytes.
    const std::size_t colourRow = ((kIcon * bits + 31) / 32) * 4;
    const std::size_t maskRow = 4;
    const std::size_t maskStart = pixels + colourRow * kIcon;
    // For a 40-byte header and 16 colours, pixels start at 104, the mask at 104 + 512 = 616, and
    // 744 bytes are needed. The header is also tested alone, since a huge value could wrap the sum
    // where size_t has 32 bits. Nothing is written to `out` before this point.
    if (header > size || maskStart + maskRow * kIcon > size) return false;
    for (int y = 0; y < kIcon; ++y) {
        // Rows are stored bottom-up, so y = 0 reads stored row 31; the mask row below is flipped
        // the same way.
        const BYTE* row = data + pixels + colourRow * static_cast<std::size_t>(kIcon - 1 - y);
        const BYTE* mrow = data + maskStart + maskRow * static_cast<std::size_t>(kIcon - 1 - y);
        for (int x = 0; x < kIcon; ++x) {
            COLORREF c;
            if (bits == 24) {
                c = RGB(row[x * 3 + 2], row[x * 3 + 1], row[x * 3]);
            } else {
                unsigned index;
                // The leftmost pixel sits in the highest bits: at 4 bits, x = 4 is the high half
                // of byte 2 and x = 5 the low half.
                if (bits == 8)
                    index = row[x];
                else if (bits == 4)
                    index = (row[x / 2] >> ((x & 1) ? 0 : 4)) & 0x0F;
                else
                    index = (row[x / 8] >> (7 - (x & 7))) & 1;
                // An index past a shortened table takes entry 0; otherwise pixel bytes would be
                // read as colours.
                if (index >= used) index = 0;
                const BYTE* q = data + table + index * 4u;
                c = RGB(q[2], q[1], q[0]);
            }
            out.colour[y * kIcon + x] = c;
            out.mask[y * kIcon + x] = (mrow[x / 8] >> (7 - (x & 7))) & 1;
        }
    }
    return true;
}

// ---- the built-in icons, drawn in code ----

void Clear(IconImage& img) {
    // Black with mask 1 is the fully transparent pixel, so whatever the drawing code does not
    // touch lets the screen through.
    img.colour.fill(0);
    img.mask.fill(1);
}

// Points off the image are dropped. Clearing the mask makes the pixel opaque, which is what lets
// black be drawn as a colour.
void Put(IconImage& img, int x, int y, COLORREF c) {
    if (x < 0 || y < 0 || x >= kIcon || y >= kIcon) return;
    img.colour[y * kIcon + x] = c;
    img.mask[y * kIcon + x] = 0;
}

void Disc(IconImage& img, COLORREF fill, COLORREF edge) {
    for (int y = 0; y < kIcon; ++y) {
        for (int x = 0; x < kIcon; ++x) {
            // Coordinates are doubled so that the centre, 15.5, becomes the whole number 31. On
            // row 15, x = 1 gives 841 + 1 = 842 and lies outside, x = 2 gives 730 and is edge, x =
            // 3 gives 626 and is fill.
            const int dx = 2 * x - 31, dy = 2 * y - 31, d = dx * dx + dy * dy;
            if (d <= 29 * 29) Put(img, x, y, d >= 26 * 26 ? edge : fill);
        }
    }
}

// A symbol from rows of '#', centred.
void Glyph(IconImage& img, const char* const* rows, int count, COLORREF c) {
    // The first row sets the width for all of them, so each row must be at least that long or the
    // loop reads past its end.
    const int w = static_cast<int>(std::strlen(rows[0]));
    const int x0 = (kIcon - w) / 2, y0 = (kIcon - count) / 2;
    for (int y = 0; y < count; ++y)
        for (int x = 0; x < w; ++x)
            if (rows[y][x] == '#') Put(img, x0 + x, y0 + y, c);
}

constexpr const char* kBang[] = {"####", "####", "####", "####", "####", "####", "####", " ## ",
                                 " ## ", " ## ", " ## ", "    ", "    ", "####", "####", "####"};
constexpr const char* kInfo[] = {" ### ", " ### ", " ### ", "     ", "     ", "#### ", "#### ", " ### ",
                                 " ### ", " ### ", " ### ", " ### ", " ### ", " ### ", "#####", "#####"};
constexpr const char* kQuery[] = {" ###### ", "########", "##    ##", "      ##", "     ###",
                                  "   #### ", "   ###  ", "   ##   ", "   ##   ", "        ",
                                  "        ", "   ##   ", "   ##   ", "   ##   "};

IconImage Builtin(WORD id) {
    IconImage img;
    Clear(img);
    switch (id) {
        case 32513:  // the hand: a red stop sign with a white bar
            // The diagonal tests cut the corners off the square from 2 to 29: (2, 7) sums to 9 and
            // is left out, (2, 8) sums to 10 and is black edge.
            for (int y = 2; y < 30; ++y)
                for (int x = 2; x < 30; ++x)
                    if (x + y >= 10 && x - y <= 20 && y - x <= 20 && x + y <= 50)
                        Put(img, x, y,
                            (x + y == 10 || x - y == 20 || y - x == 20 || x + y == 50 || x == 2 || x == 29 ||
                             y == 2 || y == 29)
                                ? RGB(0, 0, 0)
                                : RGB(255, 0, 0));
            for (int y = 13; y < 19; ++y)
                for (int x = 7; x < 25; ++x) Put(img, x, y, RGB(255, 255, 255));
            break;
        case 32514:  // the question mark
            Disc(img, RGB(255, 255, 255), RGB(0, 0, 0));
            Glyph(img, kQuery, static_cast<int>(std::size(kQuery)), RGB(0, 0, 128));
            break;
        case 32515:  // the exclamation mark
            Disc(img, RGB(255, 255, 0), RGB(0, 0, 0));
            Glyph(img, kBang, static_cast<int>(std::size(kBang)), RGB(0, 0, 0));
            break;
        case 32516:  // information
            Disc(img, RGB(255, 255, 255), RGB(0, 0, 0));
            Glyph(img, kInfo, static_cast<int>(std::size(kInfo)), RGB(0, 0, 255));
            break;
        // LoadIcon passes only 32512 to 32516, so from there this case means 32512.
        default:  // the application: a small window with a navy title bar
            for (int y = 3; y < 29; ++y)
                for (int x = 2; x < 30; ++x) {
                    const bool edge = x == 2 || x == 29 || y == 3 || y == 28 || y == 9;
                    Put(img, x, y, edge ? RGB(0, 0, 0) : (y < 9 ? RGB(0, 0, 128) : RGB(255, 255, 255)));
                }
            break;
    }
    return img;
}

// Numbers become keys such as "#32512". Names are lowercased so that spellings differing only in
// case share one icon; the cast keeps negative chars out of tolower.
std::string Key(LPCSTR name) {
    if (IS_INTRESOURCE(name)) return "#" + std::to_string(reinterpret_cast<std::uintptr_t>(name));
    std::string k(name);
    for (char& c : k) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return k;
}

}  // namespace

void DrawIconAt(HDC dc, int x, int y, HICON icon) {
    const IconImage* img = Icons().get(icon);
    if (!img || !dc) return;
    for (int j = 0; j < kIcon; ++j) {
        for (int i = 0; i < kIcon; ++i) {
            const COLORREF c = img->colour[j * kIcon + i];
            if (!img->mask[j * kIcon + i]) {
                SetPixel(dc, x + i, y + j, c);
            } else if (c != 0) {
                // Any non-black colour here inverts the screen pixel completely; its own value is
                // not used.
                SetPixel(dc, x + i, y + j, GetPixel(dc, x + i, y + j) ^ 0x00FFFFFF);
            }
        }
    }
}

// Appends to `out` without clearing it. Each rectangle is one pixel high and covers one run, so
// covered pixels 3 to 6 give x + 3 to x + 7. Inverting pixels count as covered, matching what
// DrawIconAt touches.
void AddIconShape(HICON icon, int x, int y, std::vector<display::Rect>& out) {
    const IconImage* img = Icons().get(icon);
    if (!img) return;
    const auto covers = [&](int i, int j) {
        return !img->mask[j * kIcon + i] || img->colour[j * kIcon + i] != 0;
    };
    for (int j = 0; j < kIcon; ++j) {
        for (int i = 0; i < kIcon;) {
            if (!covers(i, j)) {
                ++i;
                continue;
            }
            const int start = i;
            while (i < kIcon && covers(i, j)) ++i;
            out.push_back(display::Rect{RECT{x + start, y + j, x + i, y + j + 1}});
        }
    }
}

HICON ClassIconOrDefault(const Window& w) {
    // A class may still hold the handle of a destroyed icon, so it is looked up and not just
    // tested for null.
    if (w.cls && Icons().get(w.cls->wc.hIcon)) return w.cls->wc.hIcon;
    return LoadIcon(HINSTANCE{}, IDI_APPLICATION);
}

// Rows of slots from the bottom left of the work area (the screen less the
// panels).
RECT IconRectForSlot(int slot) {
    const display::Display* shown = Screen();
    const display::Rect area = shown ? shown->workArea() : display::Rect{};
    const int spacing = GetSystemMetrics(SM_CXICONSPACING);
    // At least one per row, or the remainder and division below would divide by zero on a narrow
    // or empty area.
    const int perRow = std::max(1, area.width() / spacing);
    const int col = slot % perRow, row = slot / perRow;
    int x = area.left + col * spacing + (spacing - kIcon) / 2;
    // The icon starts 20 pixels below the top of its row. If both spacings were 75, slot 0 would
    // have x = left + 21 and y = bottom - 55.
    int y = area.bottom - (row + 1) * GetSystemMetrics(SM_CYICONSPACING) + 20;
    // A work area too small for a row of icons keeps them on the screen.
    const display::Size screen = shown ? shown->screenSize() : display::Size{};
    const RECT cell = IconCellAround(RECT{x, y, x + kIcon, y + kIcon});
    // The whole cell, title included, is clamped, and the icon moves by the same amount: a cell
    // top of -30 adds 30 to y. The inner max keeps the upper bound from falling below the lower,
    // which std::clamp requires.
    x += std::clamp(static_cast<int>(cell.left), 0, std::max(0, screen.width - kernel::Width(cell))) -
         cell.left;
    y += std::clamp(static_cast<int>(cell.top), 0, std::max(0, screen.height - kernel::Height(cell))) -
         cell.top;
    return RECT{x, y, x + kIcon, y + kIcon};
}

void RelayIcons() {
    Windows().forEach([](HWND, Window& w) {
        // An icon with a negative slot stays where it is.
        if (!w.iconic || w.iconSlot < 0) return;
        const RECT r = IconRectForSlot(w.iconSlot);
        if (r.left == w.rect.left && r.top == w.rect.top) return;
        // `rect` is the picture alone and `nativeRect` the wider cell with the title, so both must
        // change together.
        w.rect = r;
        w.nativeRect = IconCellAround(r);
        SyncNative(w);
    });
}

// Pixels with mask 1 are not written, even those DrawIconAt would invert, as a picture has no
// screen beneath it. On a dead handle `argb` is left untouched.
bool IconPicture(HICON icon, gdi::Surface& argb) {
    const IconImage* img = Icons().get(icon);
    if (!img) return false;
    argb.resize(kIcon, kIcon);
    for (int y = 0; y < kIcon; ++y)
        for (int x = 0; x < kIcon; ++x)
            if (!img->mask[y * kIcon + x])
                argb.set(x, y, 0xFF000000u | gdi::ToPixel(img->colour[y * kIcon + x]));
    return true;
}

RECT IconCellAround(RECT icon) {
    const int spacing = GetSystemMetrics(SM_CXICONSPACING);
    // Uses the same rounding as IconRectForSlot, so the cell's left edge falls exactly on the
    // slot's column.
    const int left = icon.left - (spacing - kIcon) / 2;
    return RECT{left, icon.top, left + spacing, icon.bottom + 2 + 18};
}

// Gives the lowest free number: with 0 and 2 taken, 1. Nothing is reserved, so the caller must
// mark the window iconic with this slot before another call.
int FreeIconSlot() {
    for (int slot = 0;; ++slot) {
        bool used = false;
        Windows().forEach([&](HWND, Window& w) { used = used || (w.iconic && w.iconSlot == slot); });
        if (!used) return slot;
    }
}

}  // namespace user::detail

using namespace user::detail;

HICON LoadIcon(HINSTANCE, LPCSTR name) {
    if (!name) return HICON{};
    const std::string key = Key(name);
    // The remembered handle counts only while the table still knows it; otherwise the icon is made
    // anew and the entry replaced.
    if (auto it = Loaded().find(key); it != Loaded().end() && Icons().get(it->second)) return it->second;
    IconImage img;
    if (IS_INTRESOURCE(name)) {
        const auto id = static_cast<WORD>(reinterpret_cast<std::uintptr_t>(name));
        if (id < 32512 || id > 32516) return HICON{};
        img = Builtin(id);
    } else {
        const kernel::Resource* res = kernel::FindProgramResource(kernel::ResourceType::Icon, name);
        if (!res || !res->data || !Decode(static_cast<const BYTE*>(res->data), res->size, img))
            return HICON{};
    }
    HICON h = Icons().add(img);
    // A failed add is not remembered, so the next call tries again.
    if (h) Loaded()[key] = h;
    return h;
}

BOOL DrawIcon(HDC dc, int x, int y, HICON icon) {
    if (!Icons().get(icon)) return FALSE;
    DrawIconAt(dc, x, y, icon);
    return TRUE;
}

BOOL DestroyIcon(HICON icon) {
    if (!Icons().remove(icon)) return FALSE;
    // Callers that loaded the same name share one handle, so this ends it for all of them.
    // Dropping the name makes the next LoadIcon build a fresh icon.
    std::erase_if(Loaded(), [&](const auto& e) { return e.second == icon; });
    return TRUE;
}

// Cursors are not shown; a cursor handle only has to be valid.
HCURSOR LoadCursor(HINSTANCE, LPCSTR name) {
    return name ? HCURSOR(1) : HCURSOR{};
}

HCURSOR SetCursor(HCURSOR cursor) {
    return std::exchange(Layer().cursor, cursor);
}

namespace user {

std::size_t LiveIconCount() {
    // Icons remembered by LoadIcon count until DestroyIcon removes them.
    return detail::Icons().live();
}

}  // namespace user
