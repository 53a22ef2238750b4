// Replacing a file's whole content so that a reader sees either the old file
// or the new one, never a mixture: a temporary file in the same folder is
// written, synced and renamed over the old one. The old file's permissions
// are kept; a symbolic link is followed, so the link stays a link.
#pragma once

#include <string>
#include <string_view>

namespace kernel {

// False, with the old file and its folder as they were, on any failure.
bool ReplaceFileAtomically(const std::string& path, std::string_view content);

}  // namespace kernel
