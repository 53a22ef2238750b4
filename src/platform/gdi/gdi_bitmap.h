// Bitmaps (32-bit memory surfaces), loading them from the program's DIB
// resources, copying between DCs, and drawing DIBs of 1, 4, 8 and 24 bits
// per pixel with their colour tables.
#pragma once

#include "platform/gdi/gdi_types.h"

// The program's bitmap resource `name` (matched ignoring case), or 0.
HBITMAP LoadBitmap(HINSTANCE instance, LPCSTR name);
// `bits` (may be null) holds top-down rows: 1 bit per pixel (1 white, 0
// black, rows padded to 16 bits) or 32 bits per pixel (0x00RRGGBB).
// Other formats are refused.
HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits);
HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height);

// SRCCOPY, SRCINVERT, DSTINVERT, BLACKNESS and WHITENESS.
BOOL BitBlt(HDC dest, int x, int y, int width, int height, HDC source, int xSrc, int ySrc, DWORD rop);

// Draws the source rectangle (xSrc, ySrc, width, height) of a DIB, measured
// from its bottom-left corner, with its top-left at (x, y). `bits` holds the
// scan lines startScan to startScan + scanLines - 1, counted from the bottom.
// Returns the scan lines drawn from, 0 for an unsupported DIB.
int SetDIBitsToDevice(HDC dc, int x, int y, int width, int height, int xSrc, int ySrc, UINT startScan,
                      UINT scanLines, const void* bits, const BITMAPINFO* info, UINT colorUse);
