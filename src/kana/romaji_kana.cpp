// RomajiToKana and AsciiToJisSymbol.
#include "kana/romaji_kana.h"

#include <cstring>

namespace {

const char kSmallTsu[] = "\x24\x43";

// Appends value whole, or nothing when the buffer has no room for it.
int AppendKana(char* kana, int kanaSize, int& length, const char* value) {
    int n = static_cast<int>(std::strlen(value));
    if (length + n > kanaSize - 1) return 0;
    std::memcpy(kana + length, value, static_cast<size_t>(n) + 1);
    length += n;
    return 1;
}

// The row whose key has `keyLength` characters and begins the romaji at p.
const RomajiKanaRow* FindRow(const char* p, size_t keyLength) {
    for (const RomajiKanaRow* row = RomajiKanaTable; row->key[0] != '\0'; ++row) {
        // A key holds no NUL, so the compare stops at the end of the romaji.
        if (std::strlen(row->key) == keyLength && std::strncmp(row->key, p, keyLength) == 0) return row;
    }
    return nullptr;
}

}  // namespace

int RomajiToKana(const char* romaji, char* kana, int kanaSize) {
    if (kanaSize < 1) return 0;
    const void* end = std::memchr(kana, '\0', static_cast<size_t>(kanaSize));
    if (end == nullptr) return 0;  // no terminator: not a string to append to
    int length = static_cast<int>(static_cast<const char*>(end) - kana);

    const char* p = romaji;
    while (*p != '\0') {
        char c = p[0];
        if (c == ' ') return 0;
        if ((c == p[1] && std::strchr("ptksc", c) != nullptr) || (c == 't' && p[1] == 'c')) {
            if (!AppendKana(kana, kanaSize, length, kSmallTsu)) return 0;
            p += 1;
            continue;
        }
        const RomajiKanaRow* row = nullptr;
        size_t keyLength = 3;
        while (keyLength > 0 && (row = FindRow(p, keyLength)) == nullptr) --keyLength;
        if (row != nullptr) {
            if (!AppendKana(kana, kanaSize, length, row->kana)) return 0;
            p += keyLength;
            continue;
        }
        const char* symbol = AsciiToJisSymbol(c);
        if (p == romaji && p[1] == '\0' && symbol[0] != '\0' && kanaSize >= 3) {
            std::strcpy(kana, symbol);
            return 1;
        }
        return 0;
    }
    return 1;
}

const char* AsciiToJisSymbol(char c) {
    unsigned char ascii = static_cast<unsigned char>(c);
    for (const JisSymbolRow& row : JisSymbolTable) {
        if (row.ascii == ascii) return row.jis;
    }
    return "";
}
