// The popup's window class "SunaroYomiW": the patterned frame with its
// bevels, the entry painted from currentEntry, closing on a button release
// or Escape, and copying the entry on a middle click. The keyboard focus
// always goes back to the owner.
#include <cstring>

#include "dictionary/entry_record.h"
#include "kana/kana_romaji.h"
#include "kana/kana_script.h"
#include "platform/gdi/gdi.h"
#include "platform/kernel/format.h"
#include "platform/user/user.h"
#include "popup/popup.h"
#include "render/japanese_line.h"
#include "settings/settings.h"

namespace {

// PaintEntry starts its text 8 pixels further in, so with kEntryX and kEntryY the headword is
// drawn at (24, 27), inside the inner area that begins at 16.
constexpr int kEntryX = 16;
constexpr int kEntryY = 19;
constexpr int kInnerInset = 16;
constexpr char kEscape = 27;

// PaintEntry compares these with Settings.CharSet, so the numbers must stay in step with what the
// settings hold; kanji and hiragana give the same reading line.
enum ReadingForm { kFormKanji = 0, kFormHiragana = 1, kFormKatakana = 2, kFormRomaji = 3 };

// Makes a brush for this one fill and deletes it again; the bitmap stays the caller's. The old
// brush goes back first, because a brush still selected into a DC must not be deleted.
void FillWithPattern(HDC dc, const RECT* rect, HBITMAP pattern) {
    HBRUSH brush = CreatePatternBrush(pattern);
    HBRUSH old = SelectObject(dc, brush);
    FillRect(dc, rect, brush);
    SelectObject(dc, old);
    DeleteObject(brush);
}

void PaintPopup(HWND window) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    RECT client;
    GetClientRect(window, &client);
    int cw = client.right;
    int ch = client.bottom;

    FillWithPattern(dc, &client, backBitmap);
    // A RECT's right and bottom lie one past the last pixel, while the bevels are given the last
    // pixel itself. In a client area 200 wide the two raised edges run from 0 to 199 and from 1 to
    // 198, the sunken ones from 16 to 183 and from 17 to 182.
    DrawRaisedBevel(dc, 0, 0, cw - 1, ch - 1);
    DrawRaisedBevel(dc, 1, 1, cw - 2, ch - 2);

    RECT inner = {kInnerInset, kInnerInset, cw - kInnerInset, ch - kInnerInset};
    FillWithPattern(dc, &inner, innerBitmap);
    DrawSunkenBevel(dc, kInnerInset, kInnerInset, cw - kInnerInset - 1, ch - kInnerInset - 1);
    DrawSunkenBevel(dc, kInnerInset + 1, kInnerInset + 1, cw - kInnerInset - 2, ch - kInnerInset - 2);

    PaintEntry(dc, kEntryX, kEntryY);
    EndPaint(window, &paint);
}

}  // namespace

void PaintEntry(HDC dc, int x, int y) {
    const EntryRecord& e = currentEntry;
    // Without this, TextOut would fill a box of background colour behind the letters and hide the
    // pattern.
    SetBkMode(dc, TRANSPARENT);
    DrawJapaneseLine(dc, x + 8, y + 8, e.headword, RGB(0, 0, 0));

    char work[160];
    std::strncpy(work, e.reading, sizeof work - 1);
    // strncpy writes no terminator when the reading fills all 159 bytes it may copy.
    work[sizeof work - 1] = '\0';
    COLORREF readingColour = PaletteColor(Settings.DictYomi);
    switch (Settings.CharSet) {
        case kFormKanji:
        case kFormHiragana: {
            // The long-vowel rule spells ー as its vowel (こーひー shows こおひい).
            const char* hiragana = KatakanaToHiragana(work);
            DrawJapaneseLine(dc, x + 8, y + 28, hiragana ? hiragana : work, readingColour);
            break;
        }
        case kFormKatakana:
            DrawJapaneseLine(dc, x + 8, y + 28, HiraganaToKatakana(work), readingColour);
            break;
        case kFormRomaji: {
            SetTextColor(dc, readingColour);
            const char* romaji = KanaToRomaji(work);
            TextOut(dc, x + 8, y + 28, romaji, static_cast<int>(std::strlen(romaji)));
            break;
        }
        default:
            break;  // no reading line
    }

    // The romaji branch may have left the reading's colour in the DC, so the senses set their own.
    // They start at y + 56, 20 pixels apart: 75, 95, 115 for a y of 19.
    SetTextColor(dc, PaletteColor(Settings.DictTran));
    for (int i = 0; i < e.glossCount; ++i) {
        char line[80];
        int n = wsnprintf(line, sizeof line, "%d. %s", i + 1, e.glosses[i]);
        TextOut(dc, x + 8, y + 56 + 20 * i, line, n);
    }
}

int RegisterPopupClass(HINSTANCE instance) {
    WNDCLASS wc;
    if (GetClassInfo(instance, kPopupClassName, &wc)) return 1;
    // GetClassInfo was handed this structure, so it is cleared and the fields not set below are
    // zero.
    wc = WNDCLASS{};
    wc.style = CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = PopupWndProc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursor(0, IDC_ARROW);
    wc.hbrBackground = (HBRUSH)GetStockObject(LTGRAY_BRUSH);
    wc.lpszClassName = kPopupClassName;
    RegisterClass(&wc);
    return 0;
}

// Handled messages also go on to DefWindowProc. That is what turns WM_CLOSE into the window's
// destruction, and so leads to the clean-up under WM_DESTROY.
LRESULT PopupWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_PAINT:
            PaintPopup(window);
            break;
        case WM_LBUTTONUP:
        case WM_RBUTTONUP:
            SendMessage(window, WM_CLOSE, 0, 0);
            break;
        case WM_MBUTTONUP:
            // The middle button keeps the word: it copies, and the popup stays.
            CopyEntry(GetParent(window), &currentEntry);
            break;
        case WM_CHAR:
            if (wParam == kEscape) SendMessage(window, WM_CLOSE, 0, 0);
            break;
        case WM_ACTIVATE:
        case WM_SETFOCUS:
        case WM_ENABLE:
            SetFocus(GetParent(window));
            break;
        case WM_DESTROY:
            // Lets the next OpenPopup or OpenEntryPopup through, as both refuse while this is set.
            // The handles are zeroed because GiveUp deletes those that are not, and would
            // otherwise free them a second time if creation failed after this message.
            popupOpen = 0;
            DeleteObject(backBitmap);
            DeleteObject(innerBitmap);
            backBitmap = 0;
            innerBitmap = 0;
            break;
    }
    return DefWindowProc(window, message, wParam, lParam);
}
