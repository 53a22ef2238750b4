// The Jouyou set: the compiled-in UTF-8 list, converted once to EUC-JP and
// held as a bit per JIS X 0208 position.
#include "joyo_kanji.h"

#include <bitset>
#include <optional>
#include <sstream>
#include <string>

#include "euc_convert/euc_convert.h"

// Declared outside the namespace so that it names the global array. The `extern` matters: a const
// at namespace scope would otherwise be local to this file.
extern const char kJoyoText[];

namespace dicttool {

namespace {

// One slot for each pair of 7-bit values, 16384 in all, so Position cannot give an index outside
// the set.
constexpr std::size_t kPositions = 128 * 128;

struct JoyoSet {
    std::bitset<kPositions> bits;
    std::size_t count = 0;
};

// Drops the high bit of both bytes: 0xB0 0xA1 becomes 0x30 and 0x21, giving 48 * 128 + 33 = 6177.
std::size_t Position(unsigned char first, unsigned char second) {
    return static_cast<std::size_t>(first & 0x7F) * 128 + (second & 0x7F);
}

// The list is converted on the first call and kept for the rest of the run; initialization of a
// local static is thread-safe.
const JoyoSet& Set() {
    static const JoyoSet set = [] {
        JoyoSet built;
        std::istringstream lines(kJoyoText);
        std::string line;
        while (std::getline(lines, line)) {
            if (line.empty() || line[0] == '#') continue;
            std::optional<std::string> text = euc::Utf8ToEucJp(line);
            if (!text) continue;
            for (std::size_t i = 0; i + 1 < text->size(); i++) {
                unsigned char b = static_cast<unsigned char>((*text)[i]);
                if (b < 0x80) continue;
                std::size_t at = Position(b, static_cast<unsigned char>((*text)[i + 1]));
                // Counted only when the bit is still clear, so a kanji listed twice counts once.
                if (!built.bits[at]) built.count++;
                built.bits[at] = true;
                i++;
            }
        }
        return built;
    }();
    return set;
}

}  // namespace

bool IsJoyo(unsigned char first, unsigned char second) {
    return Set().bits[Position(first, second)];
}

std::size_t JoyoCount() {
    return Set().count;
}

bool AllKanjiJoyo(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); i++) {
        unsigned char b = static_cast<unsigned char>(text[i]);
        if (b < 0x80) continue;
        // A lead byte at the very end is paired with 0 instead of reading past the text.
        unsigned char second = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
        unsigned char row = b & 0x7F;
        if (row >= 0x30 && row <= 0x74 && !IsJoyo(b, second)) return false;
        i++;
    }
    return true;
}

}  // namespace dicttool
