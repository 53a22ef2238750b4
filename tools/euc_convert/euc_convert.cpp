// iconv wrappers: whole-string conversions, and a lenient EUC-JP to UTF-8
// path for showing lines that may hold bytes no character set accepts.
#include "euc_convert/euc_convert.h"

#include <cerrno>
#include <cstdio>
#include <stdexcept>

namespace euc {

Converter::Converter(const char* to, const char* from) : descriptor_(iconv_open(to, from)) {
    // A throw here means the destructor does not run, so iconv_close never gets the invalid
    // descriptor.
    if (descriptor_ == reinterpret_cast<iconv_t>(-1)) {
        throw std::runtime_error(std::string("iconv cannot convert from ") + from + " to " + to);
    }
}

Converter::~Converter() {
    iconv_close(descriptor_);
}

std::optional<std::string> Converter::Convert(std::string_view text) {
    std::string out;
    char buffer[1024];
    char* in = const_cast<char*>(text.data());
    std::size_t inLeft = text.size();

    // Puts the descriptor back in its initial state, since it is reused and an earlier text may
    // have stopped halfway through.
    iconv(descriptor_, nullptr, nullptr, nullptr, nullptr);
    while (true) {
        char* outPtr = buffer;
        std::size_t outLeft = sizeof(buffer);
        // For empty text the input pointer is null, which iconv takes as a reset call. It succeeds
        // with nothing left to read, and the loop ends with an empty string.
        std::size_t result = iconv(descriptor_, inLeft > 0 ? &in : nullptr, &inLeft, &outPtr, &outLeft);
        // Appended before the result is looked at, so the bytes of a round that filled the buffer
        // are kept.
        out.append(buffer, static_cast<std::size_t>(outPtr - buffer));
        if (result != static_cast<std::size_t>(-1)) {
            if (inLeft == 0) break;
            continue;
        }
        // The buffer was full. iconv has moved `in` and `inLeft` past what it converted, so the
        // next round goes on from there with an empty buffer.
        if (errno == E2BIG) continue;
        return std::nullopt;  // EILSEQ or EINVAL: not convertible as a whole
    }
    return out;
}

std::optional<std::string> Utf8ToEucJp(std::string_view text) {
    // Opened on the first call and kept for later ones. The descriptor carries conversion state,
    // so two threads must not convert through it at once.
    static Converter converter("EUC-JP", "UTF-8");
    return converter.Convert(text);
}

std::string EucJpToUtf8(std::string_view text) {
    static Converter converter("UTF-8", "EUC-JP");
    std::string out;
    std::size_t i = 0;

    bool plain = true;
    // iconv would pass control bytes through unchanged, so text that holds one skips the
    // whole-string conversion and goes to the loop that writes them as \xNN.
    for (char c : text) plain = plain && static_cast<unsigned char>(c) >= 0x20 && c != 0x7F;
    if (plain) {
        std::optional<std::string> whole = converter.Convert(text);
        if (whole) return *whole;
    }
    // Item by item, so one bad character does not hide the rest.
    while (i < text.size()) {
        unsigned char b = static_cast<unsigned char>(text[i]);
        if (b < 0x80) {
            if (b < 0x20 || b == 0x7F) {
                char escaped[8];
                std::snprintf(escaped, sizeof(escaped), "\\x%02X", b);
                out += escaped;
            } else {
                out += static_cast<char>(b);
            }
            i++;
            continue;
        }
        // A byte of 0x80 or more takes its neighbour with it. A last byte 0xA4 has no neighbour,
        // goes alone, fails as incomplete and becomes one U+FFFD.
        std::size_t length = i + 1 < text.size() ? 2 : 1;
        std::optional<std::string> item = converter.Convert(text.substr(i, length));
        out += item && !item->empty() ? *item : "\xEF\xBF\xBD";
        i += length;
    }
    return out;
}

std::optional<char32_t> UnicodeOfJis(std::uint16_t jis) {
    static Converter converter("UTF-32LE", "EUC-JP");
    // Setting the high bit of both bytes turns a JIS code into EUC-JP: 0x2422 becomes A4 A2, which
    // converts to U+3042.
    const char bytes[2] = {static_cast<char>((jis >> 8) | 0x80), static_cast<char>((jis & 0xFF) | 0x80)};
    std::optional<std::string> out = converter.Convert(std::string_view(bytes, sizeof bytes));
    // One UTF-32 code point is four bytes; any other length means the pair did not convert to a
    // single character.
    if (!out || out->size() != 4) return std::nullopt;
    const auto* u = reinterpret_cast<const unsigned char*>(out->data());
    return static_cast<char32_t>(u[0] | (u[1] << 8) | (u[2] << 16) | (static_cast<char32_t>(u[3]) << 24));
}

bool IsDrawableEucJp(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); i++) {
        unsigned char b = static_cast<unsigned char>(text[i]);
        if (b < 0x80) {
            if (b < 0x20 || b == 0x7F) return false;
            continue;
        }
        // Refuses leads from 0x80 to 0xA0, among them 0x8E and 0x8F, and a lead with no byte after
        // it. The ++i below steps over the trail, so it is not judged again as a lead.
        if (b < 0xA1 || b == 0xFF || i + 1 >= text.size()) return false;
        unsigned char trail = static_cast<unsigned char>(text[++i]);
        if (trail < 0xA1 || trail == 0xFF) return false;
    }
    return true;
}

}  // namespace euc
