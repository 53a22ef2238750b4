// Through glibc's iconv, one character at a time, so that the text is cut
// into characters the way the program cuts it (iconv alone would read 0x8F
// as the start of a three-byte character).
#include "platform/kernel/code_page.h"

#include <iconv.h>

namespace kernel {
namespace {

constexpr char kReplacement[] = "\xEF\xBF\xBD";  // U+FFFD

class EucJpToUtf8 {
public:
    EucJpToUtf8() : cd_(::iconv_open("UTF-8", "EUC-JP")) {}
    ~EucJpToUtf8() {
        if (usable()) ::iconv_close(cd_);
    }
    EucJpToUtf8(const EucJpToUtf8&) = delete;
    EucJpToUtf8& operator=(const EucJpToUtf8&) = delete;

    // Appends the one two-byte character; false when it is none.
    bool append(const char pair[2], std::string& out) {
        if (!usable()) return false;
        char in[2] = {pair[0], pair[1]};
        char converted[8];
        char* from = in;
        char* to = converted;
        std::size_t inLeft = sizeof in;
        std::size_t outLeft = sizeof converted;
        ::iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        if (::iconv(cd_, &from, &inLeft, &to, &outLeft) == static_cast<std::size_t>(-1) || inLeft != 0)
            return false;
        out.append(converted, static_cast<std::size_t>(to - converted));
        return true;
    }

private:
    bool usable() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
    iconv_t cd_;
};

}  // namespace

std::string ProgramTextToUtf8(std::string_view text) {
    EucJpToUtf8 converter;
    std::string out;
    out.reserve(text.size() * 3 / 2);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto b = static_cast<unsigned char>(text[i]);
        if (b < 0x80) {
            out += static_cast<char>(b);
        } else if (i + 1 < text.size()) {
            if (!converter.append(&text[i], out)) out += kReplacement;
            ++i;
        } else {
            out += kReplacement;
        }
    }
    return out;
}

}  // namespace kernel
