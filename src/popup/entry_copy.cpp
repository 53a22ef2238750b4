// Copying an entry as a learner pastes it into a note or a flashcard deck:
//
//   食べる [たべる]  taberu
//   1. to eat
//   2. to live on
//
// The reading in brackets is the kana without the particle markers; it is
// left out for a word written in kana, whose headword says it already. The
// romaji follows when the reading has one.
#include <cstring>

#include "dictionary/entry_record.h"
#include "kana/kana_romaji.h"
#include "kana/kana_script.h"
#include "platform/kernel/format.h"
#include "platform/kernel/global_memory.h"
#include "platform/user/user.h"
#include "popup/popup.h"

namespace {

// Appends as much of `text` as fits, never half a two-byte character.
void Append(char* buffer, int size, int* length, const char* text) {
    int n = *length;
    for (int i = 0; text[i] != '\0';) {
        int item = static_cast<unsigned char>(text[i]) >= 0x80 && text[i + 1] != '\0' ? 2 : 1;
        if (n + item > size - 1) break;
        for (int k = 0; k < item; ++k) buffer[n++] = text[i + k];
        i += item;
    }
    buffer[n] = '\0';
    *length = n;
}

}  // namespace

void EntryReadingText(const EntryRecord* entry, char* buffer, int size) {
    if (size <= 0) return;
    buffer[0] = '\0';
    int length = 0;
    Append(buffer, size, &length, ReadingWithoutMarkers(entry->reading));
    if (std::strcmp(buffer, KatakanaToHiraganaAsWritten(entry->headword)) == 0) buffer[0] = '\0';
}

int FormatEntryText(const EntryRecord* entry, char* buffer, int size) {
    if (size <= 0) return 0;
    buffer[0] = '\0';
    int length = 0;
    Append(buffer, size, &length, entry->headword);

    char kana[kKanaResultSize];
    EntryReadingText(entry, kana, sizeof kana);
    if (kana[0] != '\0') {
        Append(buffer, size, &length, " [");
        Append(buffer, size, &length, kana);
        Append(buffer, size, &length, "]");
    }
    const char* romaji = KanaToRomaji(entry->reading);
    if (romaji != entry->reading && romaji[0] != '\0') {
        Append(buffer, size, &length, "  ");
        Append(buffer, size, &length, romaji);
    }
    for (int i = 0; i < entry->glossCount && i < kMaxGlosses; ++i) {
        char line[kGlossSize + 8];
        wsnprintf(line, sizeof line, "\r\n%d. %s", i + 1, entry->glosses[i]);
        Append(buffer, size, &length, line);
    }
    return length;
}

int CopyEntry(HWND owner, const EntryRecord* entry) {
    char text[kEntryTextSize];
    int length = FormatEntryText(entry, text, sizeof text);
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, static_cast<DWORD>(length + 1));
    if (!block) return 0;
    char* bytes = static_cast<char*>(GlobalLock(block));
    std::memcpy(bytes, text, static_cast<std::size_t>(length) + 1);
    GlobalUnlock(block);
    if (!OpenClipboard(owner)) {
        GlobalFree(block);
        return 0;
    }
    EmptyClipboard();
    int copied = SetClipboardData(CF_TEXT, block) ? 1 : 0;
    if (!copied) GlobalFree(block);
    CloseClipboard();
    return copied;
}
