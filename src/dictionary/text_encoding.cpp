// The three encodings a Japanese text file is likely to be in, each told by
// whether every multi-byte sequence of the text is sound in it.
#include "dictionary/text_encoding.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/kernel/regular_file.h"

namespace {

// How much of a dictionary the start looks at: its first lines, well past
// any one line the program reads (511 bytes).
constexpr int kSampleSize = 8192;

int InRange(unsigned char b, unsigned char low, unsigned char high) {
    return b >= low && b <= high;
}

// The length of the sequence at `i` (1 for ASCII), 0 when it is not sound.
// A sequence cut by the end of the text counts as sound.
using SequenceLength = int (*)(const unsigned char* t, int i, int n);

int EucJpSequence(const unsigned char* t, int i, int n) {
    unsigned char b = t[i];
    int length = b < 0x80 ? 1 : InRange(b, 0xA1, 0xFE) || b == 0x8E ? 2 : b == 0x8F ? 3 : 0;
    for (int k = 1; k < length && i + k < n; ++k) {
        unsigned char high = b == 0x8E ? 0xDF : 0xFE;
        if (!InRange(t[i + k], 0xA1, high)) return 0;
    }
    return length;
}

int Utf8Sequence(const unsigned char* t, int i, int n) {
    unsigned char b = t[i];
    int length = b < 0x80                 ? 1
                 : InRange(b, 0xC2, 0xDF) ? 2
                 : InRange(b, 0xE0, 0xEF) ? 3
                 : InRange(b, 0xF0, 0xF4) ? 4
                                          : 0;
    for (int k = 1; k < length && i + k < n; ++k) {
        if (!InRange(t[i + k], 0x80, 0xBF)) return 0;
    }
    return length;
}

int ShiftJisSequence(const unsigned char* t, int i, int n) {
    unsigned char b = t[i];
    if (b < 0x80 || InRange(b, 0xA1, 0xDF)) return 1;  // ASCII, half-width katakana
    if (!InRange(b, 0x81, 0x9F) && !InRange(b, 0xE0, 0xFC)) return 0;
    if (i + 1 < n && !InRange(t[i + 1], 0x40, 0x7E) && !InRange(t[i + 1], 0x80, 0xFC)) return 0;
    return 2;
}

int IsSoundIn(SequenceLength sequence, const unsigned char* t, int n) {
    for (int i = 0; i < n;) {
        int length = sequence(t, i, n);
        if (length == 0) return 0;
        i += length;
    }
    return 1;
}

}  // namespace

int GuessTextEncoding(const char* text, int length) {
    const unsigned char* t = reinterpret_cast<const unsigned char*>(text);
    if (IsSoundIn(EucJpSequence, t, length)) return kEncodingEucJp;
    if (IsSoundIn(Utf8Sequence, t, length)) return kEncodingUtf8;
    if (IsSoundIn(ShiftJisSequence, t, length)) return kEncodingShiftJis;
    return kEncodingUnknown;
}

const char* TextEncodingName(int encoding) {
    switch (encoding) {
        case kEncodingEucJp:
            return "EUC-JP";
        case kEncodingUtf8:
            return "UTF-8";
        case kEncodingShiftJis:
            return "Shift_JIS";
        default:
            return "an unknown encoding";
    }
}

int WarnIfDictionaryNotEucJp(const char* path) {
    static char sample[kSampleSize];
    // Only a regular file is looked at: a pipe or a device counts as missing.
    const kernel::FileDescriptor file = kernel::OpenRegularFile(path, O_RDONLY);
    if (!file) return kEncodingEucJp;
    int length = 0;
    while (length < kSampleSize) {
        ssize_t n = ::read(file.get(), sample + length, static_cast<size_t>(kSampleSize - length));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        length += static_cast<int>(n);
    }

    int encoding = GuessTextEncoding(sample, length);
    if (encoding == kEncodingEucJp) return encoding;
    if (encoding == kEncodingUnknown) {
        std::fprintf(stderr, "sunaro: %s is not EUC-JP text: its words will show as garbage\n", path);
    } else {
        std::fprintf(stderr,
                     "sunaro: %s is %s text, not EUC-JP: its words will show as garbage "
                     "(iconv -f %s -t EUC-JP makes it readable)\n",
                     path, TextEncodingName(encoding), TextEncodingName(encoding));
    }
    return encoding;
}
