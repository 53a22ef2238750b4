// Test texts written in UTF-8 and turned into the program's encodings:
// EUC-JP, and 7-bit JIS (EUC-JP with bit 7 cleared), which is what
// RomajiToKana writes.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include "euc_convert/euc_convert.h"

inline std::string Euc(const std::string& utf8) {
    std::optional<std::string> text = euc::Utf8ToEucJp(utf8);
    if (!text) throw std::runtime_error("not convertible: " + utf8);
    return *text;
}

inline std::string Jis(const std::string& utf8) {
    std::string text = Euc(utf8);
    for (char& c : text) c = static_cast<char>(c & 0x7F);
    return text;
}

// A text repeated n times.
inline std::string Repeat(const std::string& piece, int n) {
    std::string text;
    for (int i = 0; i < n; i++) text += piece;
    return text;
}
