// Surfaces as PNG files (8-bit RGB): the program's snapshot option, the
// screenshots of the headless and the desktop displays in tests, and the
// golden images.
#pragma once

#include <string>

#include "platform/gdi/surface.h"

namespace image {

// Replaces the file at `path` whole, as kernel::ReplaceFileAtomically does:
// on failure the old file (or nothing) stays, no temporary is left, and
// `why` (when given) ends a sentence naming the file with the reason.
[[nodiscard]] bool WritePng(const gdi::Surface& surface, const std::string& path, std::string* why = nullptr);
// Replaces `surface` with the picture; false, leaving it unchanged, when the
// file cannot be read as a PNG, with `why` (when given) saying why.
[[nodiscard]] bool ReadPng(const std::string& path, gdi::Surface& surface, std::string* why = nullptr);

}  // namespace image
