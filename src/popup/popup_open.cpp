// Opening a popup: one at a time, a random line measured and placed by the
// display area (1 to 9 on a 3x3 grid of the screen, row by row from the top
// left), and remembered among the words shown last; or a given entry, as
// the recent words' Show opens it. Every failure on the way gives up
// silently.
#include <cstring>

#include "dictionary/dictionary_file.h"
#include "dictionary/entry_reading.h"
#include "dictionary/entry_record.h"
#include "platform/gdi/gdi.h"
#include "platform/user/user.h"
#include "popup/popup.h"
#include "program_globals/program_globals.h"
#include "recent_words/recent_words.h"
#include "settings/settings.h"

WORD popupOpen = 0;
HBITMAP backBitmap;
HBITMAP innerBitmap;

namespace {

// Headword and reading widths are counted by bytes, not measured: 10 bytes make 80 pixels.
constexpr int kPixelsPerByte = 8;
constexpr int kGlossMargin = 20;
constexpr int kContentMargin = 32;
constexpr int kWindowMargin = 16;
constexpr int kRowHeight = 20;
constexpr int kRowsBeyondGlosses = 4;
constexpr int kRowsMargin = 32;
constexpr DWORD kPopupStyle = WS_POPUP | WS_VISIBLE | WS_CAPTION;

// Takes back what OpenPopup has done so far and returns its failure value. The bitmaps are tested
// one by one because either may have failed to load; a popupOpen left at 1 would block every later
// popup.
HWND GiveUp() {
    if (backBitmap) DeleteObject(backBitmap);
    if (innerBitmap) DeleteObject(innerBitmap);
    backBitmap = 0;
    innerBitmap = 0;
    popupOpen = 0;
    return 0;
}

// The width and rows of currentEntry, its reading completed first.
int MeasureCurrentEntry(HWND window, int* width, int* rows) {
    EntryRecord& e = currentEntry;

    if (!CompleteEntryReading(&e)) {
        *width = 0;
        *rows = 0;
        return 0;
    }

    int w = kPixelsPerByte * static_cast<int>(std::strlen(e.headword));
    int readingWidth = kPixelsPerByte * static_cast<int>(std::strlen(e.reading));
    if (readingWidth > w) w = readingWidth;

    HDC dc = GetDC(window);
    for (int i = 0; i < e.glossCount; ++i) {
        const char* gloss = e.glosses[i];
        int extent = LOWORD(GetTextExtent(dc, gloss, static_cast<int>(std::strlen(gloss)))) + kGlossMargin;
        if (extent > w) w = extent;
    }
    ReleaseDC(window, dc);

    *rows = e.glossCount + kRowsBeyondGlosses;
    *width = w + kContentMargin;
    return 1;
}

int LoadPatterns() {
    backBitmap = LoadBitmap(appInstance, "BackBrush");
    innerBitmap = LoadBitmap(appInstance, "InBrush");
    return backBitmap && innerBitmap;
}

// The popup for currentEntry, measured as `w` and `rows`: sized, placed by
// the display area and shown; 0 when it cannot be made.
HWND CreatePopupWindow(HWND owner, int w, int rows) {
    // The areas are measured from the edges of the part of the screen that
    // panels leave free, so a popup never covers a panel; with none it is the
    // whole screen.
    RECT work;
    if (!SystemParametersInfo(SPI_GETWORKAREA, 0, &work, 0))
        work = RECT{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    int screenWidth = work.right - work.left;
    int screenHeight = work.bottom - work.top;

    // Sizes and places are signed 16-bit, as the placement always was.
    std::int16_t width = static_cast<std::int16_t>(w + kWindowMargin);
    std::int16_t height = static_cast<std::int16_t>(rows * kRowHeight + kRowsMargin);
    std::int16_t x = static_cast<std::int16_t>((screenWidth - width) / 2);
    std::int16_t y = static_cast<std::int16_t>((screenHeight - height) / 2);

    int area = Settings.Area;
    switch (area % 3) {
        case 1:
            x = 0;
            break;
        case 0:
            x = static_cast<std::int16_t>(screenWidth - width);
            break;
    }
    switch ((area - 1) / 3) {
        case 0:
            y = 0;
            break;
        case 2:
            y = static_cast<std::int16_t>(screenHeight - height);
            break;
    }
    x = static_cast<std::int16_t>(x + work.left);
    y = static_cast<std::int16_t>(y + work.top);

    HWND popup = CreateWindow(kPopupClassName, kPopupTitle, kPopupStyle, x, y, width, height, owner, 0,
                              appInstance, nullptr);
    if (!popup) return GiveUp();
    ShowWindow(popup, SW_SHOW);
    UpdateWindow(popup);
    return popup;
}

}  // namespace

int MeasureEntry(HWND window, int* width, int* rows) {
    ParseEntryLine(lineBuffer, &currentEntry);
    return MeasureCurrentEntry(window, width, rows);
}

HWND OpenPopup(HWND owner) {
    if (popupOpen) return 0;
    popupOpen = 1;
    if (!LoadPatterns()) return GiveUp();
    if (!ReadDictionaryLine(lineBuffer, PickRandomLine())) return GiveUp();
    int w;
    int rows;
    if (!MeasureEntry(owner, &w, &rows)) return GiveUp();
    HWND popup = CreatePopupWindow(owner, w, rows);
    if (popup) RememberEntry(&currentEntry);
    return popup;
}

HWND OpenEntryPopup(HWND owner, const EntryRecord* entry) {
    if (popupOpen) return 0;
    popupOpen = 1;
    if (!LoadPatterns()) return GiveUp();
    currentEntry = *entry;
    int w;
    int rows;
    if (!MeasureCurrentEntry(owner, &w, &rows)) return GiveUp();
    return CreatePopupWindow(owner, w, rows);
}
