// Dialog units: template coordinates scaled by the dialog's own font. A
// horizontal unit is a quarter of the font's average character width, a
// vertical unit an eighth of its height; fractions are cut off.
//
// For a proportional font the average is the one the dialog manager has
// always taken: the width of the 52 letters A-Z and a-z, over 52, rounded.
// A fixed-pitch font's is its character width.
#include "platform/gdi/gdi.h"
#include "platform/user/dialog/dialog_internal.h"

namespace user::detail {

void MeasureDialogFont(DialogState& state) {
    static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    // Measuring needs a DC with the font and nothing to draw on.
    HDC dc = CreateCompatibleDC(HDC{});
    if (!dc) return;
    HFONT old = SelectObject(dc, state.font);
    TEXTMETRIC tm{};
    GetTextMetrics(dc, &tm);
    int average = tm.tmAveCharWidth;
    if (tm.tmPitchAndFamily & TMPF_FIXED_PITCH) {
        const int letters = LOWORD(GetTextExtent(dc, kLetters, sizeof kLetters - 1));
        average = (letters / 26 + 1) / 2;
    }
    SelectObject(dc, old);
    DeleteDC(dc);
    if (average > 0) state.baseX = average;
    if (tm.tmHeight > 0) state.baseY = tm.tmHeight;
}

RECT DialogUnitsToPixels(const DialogState& state, int x, int y, int cx, int cy) {
    const int left = x * state.baseX / 4;
    const int top = y * state.baseY / 8;
    return RECT{left, top, left + cx * state.baseX / 4, top + cy * state.baseY / 8};
}

}  // namespace user::detail

void MapDialogRect(HWND dialog, RECT* rect) {
    const user::detail::DialogState* state = user::detail::FindDialog(dialog);
    if (!state || !rect) return;
    rect->left = rect->left * state->baseX / 4;
    rect->right = rect->right * state->baseX / 4;
    rect->top = rect->top * state->baseY / 8;
    rect->bottom = rect->bottom * state->baseY / 8;
}
