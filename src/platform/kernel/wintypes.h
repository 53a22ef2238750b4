// The basic types of our Win16-like platform face: fixed-width integers with
// the platform's names, the typed 16-bit handles, points, rectangles and
// colours. Every platform header and every program file starts from here.
//
// Handles are 16-bit values handed out by typed handle tables; 0 means none.
// Each kind of handle is its own C++ type, so passing a brush where a pen is
// wanted does not compile, and a stale value is refused at run time by the
// table that issued it.
#pragma once

#include <cstddef>
#include <cstdint>

using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using UINT = std::uint16_t;
using BOOL = int;
using LONG = std::int32_t;
using WPARAM = std::uint16_t;
using LPARAM = std::int32_t;
using LRESULT = std::int32_t;
using COLORREF = std::uint32_t;
using LPSTR = char*;
using LPCSTR = const char*;

inline constexpr BOOL TRUE = 1;
inline constexpr BOOL FALSE = 0;

// A 16-bit handle of one kind. Constructible from a literal 0 (none), compared
// with 0, tested in a condition; its value is for the table that issued it.
template <class Kind>
struct Handle16 {
    WORD value = 0;

    constexpr Handle16() = default;
    constexpr Handle16(std::nullptr_t) {}
    constexpr explicit Handle16(WORD v) : value(v) {}
    constexpr explicit operator bool() const { return value != 0; }
    friend constexpr bool operator==(Handle16, Handle16) = default;
};

struct InstanceKind;
struct WindowKind;
struct DcKind;
struct GdiObjectKind;
struct PenKind;
struct BrushKind;
struct BitmapKind;
struct PaletteKind;
struct FontKind;
struct MenuKind;
struct GlobalKind;
struct IconKind;
struct CursorKind;
struct ResourceKind;

using HINSTANCE = Handle16<InstanceKind>;
using HWND = Handle16<WindowKind>;
using HDC = Handle16<DcKind>;
using HMENU = Handle16<MenuKind>;
using HGLOBAL = Handle16<GlobalKind>;
using HICON = Handle16<IconKind>;
using HCURSOR = Handle16<CursorKind>;
using HRSRC = Handle16<ResourceKind>;

// GDI objects share one table; a typed handle converts to the generic one
// freely and back only explicitly, as `(HPEN)GetStockObject(WHITE_PEN)`.
struct HGDIOBJ : Handle16<GdiObjectKind> {
    using Handle16::Handle16;
};
template <class Kind>
struct GdiHandle : Handle16<Kind> {
    using Handle16<Kind>::Handle16;
    constexpr explicit GdiHandle(HGDIOBJ h) : Handle16<Kind>(h.value) {}
    constexpr operator HGDIOBJ() const { return HGDIOBJ(this->value); }
};
using HPEN = GdiHandle<PenKind>;
using HBRUSH = GdiHandle<BrushKind>;
using HBITMAP = GdiHandle<BitmapKind>;
using HPALETTE = GdiHandle<PaletteKind>;
using HFONT = GdiHandle<FontKind>;

struct POINT {
    int x = 0;
    int y = 0;
};

struct SIZE {
    int cx = 0;
    int cy = 0;
};

// Right and bottom are exclusive, as on the platform; the arithmetic on
// rectangles is in rect.h.
struct RECT {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    friend constexpr bool operator==(const RECT&, const RECT&) = default;
};

constexpr COLORREF RGB(BYTE r, BYTE g, BYTE b) {
    return static_cast<COLORREF>(r) | (static_cast<COLORREF>(g) << 8) | (static_cast<COLORREF>(b) << 16);
}
constexpr BYTE GetRValue(COLORREF c) {
    return static_cast<BYTE>(c);
}
constexpr BYTE GetGValue(COLORREF c) {
    return static_cast<BYTE>(c >> 8);
}
constexpr BYTE GetBValue(COLORREF c) {
    return static_cast<BYTE>(c >> 16);
}

constexpr WORD LOWORD(DWORD v) {
    return static_cast<WORD>(v);
}
constexpr WORD HIWORD(DWORD v) {
    return static_cast<WORD>(v >> 16);
}
constexpr LPARAM MAKELPARAM(WORD lo, WORD hi) {
    return static_cast<LPARAM>(static_cast<DWORD>(lo) | (static_cast<DWORD>(hi) << 16));
}
constexpr LPARAM MAKELONG(WORD lo, WORD hi) {
    return MAKELPARAM(lo, hi);
}
