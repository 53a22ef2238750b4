// The colour dialog's procedure: painting the swatches and the owner-drawn
// colour buttons, and turning a swatch click into a draft colour.
#include "dialogs/color_dialog.h"

#include "platform/gdi/gdi.h"
#include "platform/user/dialog.h"
#include "platform/user/user.h"
#include "program_globals/program_globals.h"
#include "resources/resource_ids.h"
#include "settings/settings.h"

std::int16_t currentColorButton = -1;

namespace {

// The one place that ties a colour button to its setting. The pointer leads into SettingsDraft
// itself, so a write through it changes the draft at once; an id that is no colour button gives
// null, which both callers check.
BYTE* DraftField(int buttonId) {
    switch (buttonId) {
        case kEntryColorButton:
            return &SettingsDraft.DictEntry;
        case kReadingColorButton:
            return &SettingsDraft.DictYomi;
        case kGlossColorButton:
            return &SettingsDraft.DictTran;
        case kBackgroundColorButton:
            return &SettingsDraft.Background;
        case kNonJoyoColorButton:
            return &SettingsDraft.NonJoyo;
    }
    return nullptr;
}

void FillWithColor(HDC dc, const RECT* rect, COLORREF colour) {
    HBRUSH brush = CreateSolidBrush(colour);
    FillRect(dc, rect, brush);
    // The brush is made for this one fill and must be deleted, or each repaint would leak one per
    // swatch.
    DeleteObject(brush);
}

void PaintSwatches(HWND dialog) {
    PAINTSTRUCT ps;
    // BeginPaint and EndPaint must run even when nothing needs drawing: they mark the area as
    // painted, and without them WM_PAINT would keep coming.
    HDC dc = BeginPaint(dialog, &ps);
    RECT area;
    GetControlInnerRect(dialog, kSwatchArea, &area);
    const SIZE size = SwatchCellSize(&area);
    for (int c = 0; c < kSwatchColumns; ++c) {
        for (int r = 0; r < kSwatchRows; ++r) {
            RECT cell = {area.left + size.cx * c, area.top + size.cy * r, area.left + size.cx * (c + 1),
                         area.top + size.cy * (r + 1)};
            // Indices run down each column first: column 3, row 1 shows 3 x 2 + 1 = 7. PickSwatch
            // uses the same formula and the same cell size; change them together, or a click picks
            // another colour than the one shown.
            FillWithColor(dc, &cell, PaletteColor(static_cast<unsigned>(c * kSwatchRows + r)));
        }
    }
    EndPaint(dialog, &ps);
}

}  // namespace

// Cells only shrink, never grow: an inside of 206 x 39 gives 206 / 8 = 25 by 39 / 2 = 19, while
// 240 x 40 or more keeps 30 x 20.
SIZE SwatchCellSize(const RECT* area) {
    SIZE size = {kSwatchWidth, kSwatchHeight};
    const int width = (area->right - area->left) / kSwatchColumns;
    const int height = (area->bottom - area->top) / kSwatchRows;
    // At least 1 pixel, as PickSwatch divides by both sizes.
    if (width < size.cx) size.cx = width > 0 ? width : 1;
    if (height < size.cy) size.cy = height > 0 ? height : 1;
    return size;
}

namespace {

void PickSwatch(HWND dialog, LPARAM lParam) {
    if (currentColorButton == -1) return;
    // Each half is a signed 16-bit coordinate: 0xFFFF means -1, not 65535.
    int x = static_cast<std::int16_t>(LOWORD(static_cast<DWORD>(lParam)));
    int y = static_cast<std::int16_t>(HIWORD(static_cast<DWORD>(lParam)));
    RECT area;
    GetControlInnerRect(dialog, kSwatchArea, &area);
    if (x < area.left || x > area.right || y < area.top || y > area.bottom) return;
    const SIZE size = SwatchCellSize(&area);
    int column = (x - area.left) / size.cx;
    int row = (y - area.top) / size.cy;
    // Catches the pixels the grid leaves over: in a width of 206 with cells of 25, an offset of
    // 200 or more gives column 8, which does not exist.
    if (column >= kSwatchColumns || row >= kSwatchRows) return;
    SetDraftColor(currentColorButton, column * kSwatchRows + row);
    // Makes the button redraw itself through WM_DRAWITEM, where DrawColorButton reads the new
    // draft colour.
    InvalidateRect(GetDlgItem(dialog, currentColorButton), nullptr, TRUE);
}

void DrawColorButton(const DRAWITEMSTRUCT* item) {
    if (!item) return;
    RECT whole = item->rcItem;
    // The white fill comes first and wipes the borders of the previous state; the colour box, 2
    // pixels in, goes on top of it.
    FillRect(item->hDC, &whole, (HBRUSH)GetStockObject(WHITE_BRUSH));
    RECT inner = {whole.left + 2, whole.top + 2, whole.right - 2, whole.bottom - 2};
    FillWithColor(item->hDC, &inner, PaletteColor(static_cast<unsigned>(GetDraftColor(item->CtlID))));
    FrameRect(item->hDC, &inner, (HBRUSH)GetStockObject(BLACK_BRUSH));
    // A pressed button shows a black border until its next full redraw.
    if (item->itemAction == ODA_SELECT && (item->itemState & ODS_SELECTED))
        FrameRect(item->hDC, &whole, (HBRUSH)GetStockObject(BLACK_BRUSH));
    if (item->itemState & ODS_FOCUS) {
        // Lies in the white ring between the outer edge and the colour box. DrawFocusRect inverts
        // pixels, so a second call without the white fill in between would erase it.
        RECT focus = {whole.left + 1, whole.top + 1, whole.right - 1, whole.bottom - 1};
        DrawFocusRect(item->hDC, &focus);
    }
}

}  // namespace

void SetDraftColor(int buttonId, int index) {
    if (BYTE* field = DraftField(buttonId)) *field = static_cast<BYTE>(index);
}

int GetDraftColor(int buttonId) {
    const BYTE* field = DraftField(buttonId);
    return field ? *field : 0;
}

int GetControlInnerRect(HWND dialog, int controlId, RECT* rect) {
    *rect = RECT{};
    HWND control = GetDlgItem(dialog, controlId);
    if (!control) return 0;
    GetClientRect(control, rect);
    // The client rectangle starts at 0,0, so the control's origin is taken through screen
    // coordinates into the dialog's. A 210 x 43 control at 10,20 gives left 12, top 22, right 218,
    // bottom 61.
    POINT origin = {0, 0};
    ClientToScreen(control, &origin);
    ScreenToClient(dialog, &origin);
    rect->left += origin.x + 2;
    rect->top += origin.y + 2;
    rect->right += origin.x - 2;
    rect->bottom += origin.y - 2;
    return 1;
}

BOOL COLORPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_INITDIALOG:
            return TRUE;
        case WM_PAINT:
            PaintSwatches(dialog);
            return FALSE;
        case WM_LBUTTONDOWN:
            PickSwatch(dialog, lParam);
            return FALSE;
        case WM_DRAWITEM:
            DrawColorButton(LParamToPointer<const DRAWITEMSTRUCT>(lParam));
            return FALSE;
        case WM_COMMAND:
            if (wParam >= kFirstColorButton && wParam <= kLastColorButton) {
                // A click on a colour button only makes it current; the draft changes with the
                // next swatch click.
                currentColorButton = static_cast<std::int16_t>(wParam);
                return FALSE;
            }
            switch (wParam) {
                case kOkButton:
                    // The picked colours are already in the draft, so OK has only to commit it.
                    // Cancel and closing end the dialog without putting the draft's old colours
                    // back.
                    CommitSettings();
                    EndDialog(dialog, 0);
                    return TRUE;
                case kCancelButton:
                    EndDialog(dialog, 0);
                    return TRUE;
                case kColorHelpButton:
                    WinHelp(dialog, helpPath, HELP_CONTEXT, kColorHelpContext);
                    return FALSE;
            }
            return FALSE;
        case WM_CLOSE:
            EndDialog(dialog, 0);
            return TRUE;
    }
    return FALSE;
}
