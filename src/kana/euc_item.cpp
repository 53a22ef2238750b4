// The walk that decides whether a text is one the kana conversions convert.
#include "kana/euc_item.h"

int AcceptsKanaItems(const char* text, int katakanaToo) {
    int n = static_cast<int>(std::strlen(text));
    int i = 0;
    while (i < n) {
        unsigned char b = ByteAt(text, i);
        unsigned char row = RowOf(b);
        if (IsParticleMarkerAt(text, i)) {
            // Only the marker is passed here; the kana after it is checked as its own item.
            i += 1;
        } else if (row == kRowAlphanumeric || row == kRowSymbol) {
            // A lead byte that ends the text moves i to n + 1, which still ends the loop and
            // accepts the text.
            i += 2;
        } else if (b == kSpace) {
            i += 1;
        } else if (row == kRowHiragana) {
            i += 2;
        } else if (row == kRowKatakana &&
                   (katakanaToo || (i + 1 < n && HasNoHiragana(ByteAt(text, i + 1))))) {
            i += 2;
        } else {
            return 0;
        }
    }
    // Empty text skips the loop and is accepted too.
    return 1;
}
