// Copies and appends of NUL-terminated text into fixed buffers: an overlong
// text is cut at the buffer's last byte, which always ends up a NUL.
#pragma once

#include <cstddef>

inline void CopyText(char* out, std::size_t size, const char* text) {
    if (size == 0) return;
    std::size_t i = 0;
    for (; i + 1 < size && text[i]; ++i) out[i] = text[i];
    out[i] = 0;
}

// Appends only when the whole text fits; 1 when it was appended.
inline int AppendWholeText(char* out, std::size_t size, const char* text) {
    std::size_t used = 0;
    while (used < size && out[used]) ++used;
    std::size_t more = 0;
    while (text[more]) ++more;
    if (used + more + 1 > size) return 0;
    for (std::size_t i = 0; i <= more; ++i) out[used + i] = text[i];
    return 1;
}
