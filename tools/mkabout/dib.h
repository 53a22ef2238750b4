// The picture's file forms: the bytes of an 8-bit device-independent bitmap
// (a 40-byte BITMAPINFOHEADER, 256 RGBQUAD entries stored blue, green, red,
// reserved, then the pixel rows bottom row first, each padded to a multiple
// of 4 bytes), a C++ source that holds those bytes, and a PNG to look at.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "mkabout/quantize.h"

namespace mkabout {

std::vector<std::uint8_t> MakeDib8(const Indexed& picture, int width, int height);

// A source file defining `const unsigned char NAME[]` and `NAME` + "Size" in
// namespace `ns`.
bool WriteSource(const std::string& path, const std::vector<std::uint8_t>& bytes, const std::string& ns,
                 const std::string& name, std::string& error);

bool WritePng(const std::string& path, const Indexed& picture, int width, int height, std::string& error);

}  // namespace mkabout
