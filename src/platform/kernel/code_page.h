// The program's code page and the desktop's. The program's text is EUC-JP as
// it walks it: a byte below 0x80 is one ASCII character, a byte of 0x80 or
// more the lead byte of a two-byte character that the next byte completes,
// whatever it is. The desktop's text is UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace kernel {

// `text` in UTF-8, character by character; a two-byte character EUC-JP has
// no character for, and a lead byte the text ends on, become U+FFFD.
[[nodiscard]] std::string ProgramTextToUtf8(std::string_view text);

}  // namespace kernel
