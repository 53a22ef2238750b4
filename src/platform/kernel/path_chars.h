// Path separators. This platform joins a folder and a file name with '/';
// code that cuts a path also accepts the '\' and the drive ':' of paths kept
// from the program's older home.
#pragma once

namespace kernel {

inline constexpr bool IsPathSeparator(char c) {
    return c == '/' || c == '\\' || c == ':';
}

}  // namespace kernel
