// Surfaces as PNG files (8-bit RGB): screenshots, the program's snapshot
// option and golden-image tests.
#pragma once

#include <string>

#include "platform/gdi/surface.h"

namespace gdi {

// False (with the file removed) when it cannot be written.
bool WritePng(const Surface& surface, const std::string& path);
// Replaces `surface` with the picture; false, leaving it unchanged, when the
// file cannot be read as a PNG.
bool ReadPng(const std::string& path, Surface& surface);

}  // namespace gdi
