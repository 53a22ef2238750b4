// Surfaces as PNG files (8-bit RGB): the program's snapshot option, the
// screenshots of the headless and the desktop displays in tests, and the
// golden images.
#pragma once

#include <string>

#include "platform/gdi/surface.h"

namespace image {

// False (with the file removed) when it cannot be written.
bool WritePng(const gdi::Surface& surface, const std::string& path);
// Replaces `surface` with the picture; false, leaving it unchanged, when the
// file cannot be read as a PNG.
bool ReadPng(const std::string& path, gdi::Surface& surface);

}  // namespace image
