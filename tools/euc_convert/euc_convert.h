// Conversions between UTF-8 and EUC-JP, through glibc's iconv: the one
// wrapper of iconv that the tools and the tests share.
//
// EUC-JP here is what the program draws: ASCII, and two-byte JIS X 0208
// characters whose lead and trail bytes are 0xA1 to 0xFE. A byte of 0x80 or
// more is a lead byte and takes the byte after it, whatever that is, the way
// the program walks its text.
#pragma once

#include <iconv.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace euc {

// One iconv conversion descriptor, kept open for many strings.
class Converter {
public:
    Converter(const char* to, const char* from);
    ~Converter();
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // The whole text converted, or nothing when a character has no form in
    // the target set or the text is not valid in the source set.
    std::optional<std::string> Convert(std::string_view text);

private:
    iconv_t descriptor_;
};

// UTF-8 to EUC-JP; nothing when a character has no EUC-JP form. The result
// may hold half-width katakana (0x8E) and JIS X 0212 (0x8F), which are
// EUC-JP but which the program cannot draw: see IsDrawableEucJp.
std::optional<std::string> Utf8ToEucJp(std::string_view text);

// EUC-JP to UTF-8 for showing text; a character that cannot be converted
// becomes U+FFFD, and a control byte is shown as \xNN.
std::string EucJpToUtf8(std::string_view text);

// The Unicode code point of a two-byte JIS X 0208 code (row byte high, cell
// byte low, each 0x21 to 0x7E), or nothing when EUC-JP has no character
// there.
std::optional<char32_t> UnicodeOfJis(std::uint16_t jis);

// True when every byte is printable ASCII or part of a two-byte JIS X 0208
// character (lead and trail 0xA1 to 0xFE): text the program can draw.
bool IsDrawableEucJp(std::string_view text);

}  // namespace euc
