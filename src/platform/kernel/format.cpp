// A small formatter written for the platform's set of conversions, so the
// output never depends on the host's printf and never runs past its buffer.
#include "platform/kernel/format.h"

#include <cstring>

namespace {

// Stores what fits and silently drops the rest, so the length counts characters kept, not
// characters wanted. One byte is held back for the NUL: a size of 5 keeps 4 characters.
class Output {
public:
    Output(char* buffer, int size) : buffer_(buffer), capacity_(size > 0 ? size - 1 : 0) {}
    void put(char c) {
        if (length_ < capacity_) buffer_[length_++] = c;
    }
    void put(const char* s, int n) {
        for (int i = 0; i < n; ++i) put(s[i]);
    }
    void pad(int n, char c) {
        for (int i = 0; i < n; ++i) put(c);
    }
    int finish() {
        if (buffer_ && capacity_ >= 0) buffer_[length_] = '\0';
        return length_;
    }

private:
    char* buffer_;
    int capacity_;
    int length_ = 0;
};

// Digits of v in the base, most significant first; returns their count.
int Digits(unsigned long v, unsigned base, bool upper, char* out) {
    const char* set = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    char reversed[24];
    int n = 0;
    // Runs at least once, so 0 gives "0". Digits come out lowest first, 26 as 6 then 2, hence the
    // reversal below.
    do {
        reversed[n++] = set[v % base];
        v /= base;
    } while (v != 0);
    for (int i = 0; i < n; ++i) out[i] = reversed[n - 1 - i];
    return n;
}

}  // namespace

int wvsnprintf(LPSTR buffer, int size, LPCSTR format, va_list args) {
    // Must come before any use of Output, whose finish writes a NUL even when the capacity is 0.
    if (!buffer || size <= 0) return 0;
    Output out(buffer, size);
    if (!format) return out.finish();
    for (const char* p = format; *p; ++p) {
        if (*p != '%') {
            out.put(*p);
            continue;
        }
        // Remembers the '%' so that an unknown directive can be copied whole.
        const char* start = p++;
        bool left = false, zero = false;
        for (; *p == '-' || *p == '0'; ++p) (*p == '-' ? left : zero) = true;
        int width = 0;
        // Growth stops once the width reaches 1000, so it can't pass 9999 or overflow; further
        // digits are still consumed.
        for (; *p >= '0' && *p <= '9'; ++p) width = width < 1000 ? width * 10 + (*p - '0') : width;
        if (*p == 'l') ++p;

        char text[32];
        const char* body = text;
        int length = 0;
        bool negative = false;
        switch (*p) {
            case 'd':
            case 'i': {
                int v = va_arg(args, int);
                negative = v < 0;
                // Negated as unsigned because -INT_MIN doesn't fit an int; with a 32-bit int its
                // magnitude comes out as 2147483648.
                unsigned long magnitude =
                    negative ? 0ul - static_cast<unsigned long>(v) : static_cast<unsigned long>(v);
                length = Digits(magnitude, 10, false, text);
                break;
            }
            case 'u':
                length = Digits(va_arg(args, unsigned), 10, false, text);
                break;
            case 'x':
            case 'X':
                length = Digits(va_arg(args, unsigned), 16, *p == 'X', text);
                break;
            case 'c':
                text[0] = static_cast<char>(va_arg(args, int));
                length = 1;
                break;
            case 's': {
                const char* s = va_arg(args, const char*);
                body = s ? s : "(null)";
                length = static_cast<int>(std::strlen(body));
                break;
            }
            case '%':
                out.put('%');
                continue;
            default:
                // Not a conversion of ours: shown as written.
                out.put(start, static_cast<int>(p - start) + (*p ? 1 : 0));
                // The format ended inside a directive; going on would step p past the NUL.
                if (!*p) return out.finish();
                continue;
        }
        // Negative when the text is wider than the field; pad then writes nothing and the text
        // isn't cut to the width.
        int fill = width - length - (negative ? 1 : 0);
        bool zeros = zero && !left && *p != 's' && *p != 'c';
        // Spaces go before the sign and zeros after it: for -42, %5d gives two spaces and -42,
        // while %05d gives -0042.
        if (!left && !zeros) out.pad(fill, ' ');
        if (negative) out.put('-');
        if (zeros) out.pad(fill, '0');
        out.put(body, length);
        if (left) out.pad(fill, ' ');
    }
    return out.finish();
}

int wsnprintf(LPSTR buffer, int size, LPCSTR format, ...) {
    va_list args;
    va_start(args, format);
    int n = wvsnprintf(buffer, size, format, args);
    va_end(args);
    return n;
}

int wvsprintf(LPSTR buffer, LPCSTR format, va_list args) {
    // The real buffer size isn't known here, so the caller's buffer must have room for the output,
    // up to kFormatLimit bytes.
    return wvsnprintf(buffer, kFormatLimit, format, args);
}

int wsprintf(LPSTR buffer, LPCSTR format, ...) {
    va_list args;
    va_start(args, format);
    int n = wvsnprintf(buffer, kFormatLimit, format, args);
    va_end(args);
    return n;
}
