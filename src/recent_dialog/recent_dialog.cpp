// The list shows the words as they were when the dialog opened: a timer's
// popup that comes meanwhile joins the words shown last, but not the list
// on the screen, whose rows keep naming the entries they showed.
#include "recent_dialog/recent_dialog.h"

#include <cstring>

#include "kana/kana_romaji.h"
#include "platform/gdi/gdi.h"
#include "platform/user/dialog.h"
#include "platform/user/lparam_pointer.h"
#include "platform/user/user.h"
#include "popup/popup.h"
#include "program_globals/program_globals.h"
#include "recent_words/recent_words.h"
#include "render/japanese_line.h"
#include "resources/resource_ids.h"
#include "settings/settings.h"

// The words the dialog lists, taken when it opens.
static RecentWords recentShown;

namespace {

constexpr int kRowHeight = 18;  // a 16-pixel glyph and a pixel above and below
constexpr int kRowIndent = 2;
constexpr int kReadingGap = 8;

int SelectedWord(HWND dialog) {
    int i = static_cast<int>(SendDlgItemMessage(dialog, kRecentList, LB_GETCURSEL, 0, 0));
    return i >= 0 && i < recentShown.count ? i : -1;
}

void FillList(HWND dialog) {
    recentShown = recentWords;
    for (int i = 0; i < recentShown.count; ++i) {
        // The romaji is the row's text, so a typed letter finds the word.
        const char* romaji = KanaToRomaji(recentShown.entries[i].reading);
        SendDlgItemMessage(dialog, kRecentList, LB_ADDSTRING, 0, PointerToLParam(romaji));
    }
    SendDlgItemMessage(dialog, kRecentList, LB_SETCURSEL, 0, 0);
    const BOOL any = recentShown.count > 0;
    EnableWindow(GetDlgItem(dialog, kRecentShowButton), any);
    EnableWindow(GetDlgItem(dialog, kRecentCopyButton), any);
}

void DrawWord(const DRAWITEMSTRUCT* item) {
    if (item->itemID >= static_cast<UINT>(recentShown.count)) return;
    const EntryRecord& e = recentShown.entries[item->itemID];
    const bool selected = (item->itemState & ODS_SELECTED) != 0;
    HDC dc = item->hDC;
    HBRUSH back = CreateSolidBrush(GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    FillRect(dc, &item->rcItem, back);
    DeleteObject(back);

    const COLORREF ink = selected ? GetSysColor(COLOR_HIGHLIGHTTEXT) : GetSysColor(COLOR_WINDOWTEXT);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, ink);
    const int y = item->rcItem.top + (kRowHeight - 16) / 2;
    int x = DrawJapaneseLine(dc, item->rcItem.left + kRowIndent, y, e.headword, ink);
    char reading[kReadingSize];
    EntryReadingText(&e, reading, sizeof reading);
    if (reading[0] != '\0')
        DrawJapaneseLine(dc, x + kReadingGap, y, reading, selected ? ink : PaletteColor(Settings.DictYomi));
}

// The word's popup, as the timer opens one: it stays until it is clicked.
// One that is open already gives way to it. The dialog keeps the keyboard,
// so the next word is a key away.
void ShowWord(HWND dialog) {
    int i = SelectedWord(dialog);
    if (i < 0) return;
    HWND focus = GetFocus();
    if (popupOpen && IsWindow(popupWindow)) SendMessage(popupWindow, WM_CLOSE, 0, 0);
    popupWindow = OpenEntryPopup(mainWindow, &recentShown.entries[i]);
    SetActiveWindow(dialog);
    if (focus && IsWindow(focus)) SetFocus(focus);
}

}  // namespace

BOOL RECENTPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_INITDIALOG:
            FillList(dialog);
            return TRUE;
        case WM_MEASUREITEM:
            if (auto* m = LParamToPointer<MEASUREITEMSTRUCT>(lParam)) m->itemHeight = kRowHeight;
            return TRUE;
        case WM_DRAWITEM:
            if (const auto* item = LParamToPointer<const DRAWITEMSTRUCT>(lParam)) DrawWord(item);
            return TRUE;
        case WM_COMMAND:
            switch (wParam) {
                case kRecentList:
                    if (HIWORD(static_cast<DWORD>(lParam)) == LBN_DBLCLK) ShowWord(dialog);
                    return TRUE;
                case kRecentShowButton:
                    ShowWord(dialog);
                    return TRUE;
                case kRecentCopyButton:
                    if (int i = SelectedWord(dialog); i >= 0) CopyEntry(dialog, &recentShown.entries[i]);
                    return TRUE;
                case IDCANCEL:
                    EndDialog(dialog, 0);
                    return TRUE;
            }
            return FALSE;
    }
    return FALSE;
}
