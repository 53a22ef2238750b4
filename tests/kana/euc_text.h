// Test texts written in UTF-8 and turned into the program's encodings through
// glibc's iconv: EUC-JP, and 7-bit JIS (EUC-JP with bit 7 cleared), which is
// what RomajiToKana writes.
#pragma once

#include <iconv.h>

#include <stdexcept>
#include <string>

inline std::string Euc(const std::string& utf8) {
    iconv_t cd = iconv_open("EUC-JP", "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("no EUC-JP converter");
    std::string out(utf8.size() * 2 + 1, '\0');
    char* in = const_cast<char*>(utf8.data());
    size_t inLeft = utf8.size();
    char* outPtr = out.data();
    size_t outLeft = out.size();
    size_t done = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
    iconv_close(cd);
    if (done == static_cast<size_t>(-1)) throw std::runtime_error("not convertible: " + utf8);
    out.resize(out.size() - outLeft);
    return out;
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
