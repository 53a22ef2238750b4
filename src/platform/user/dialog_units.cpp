// Dialog units: template coordinates scaled by the dialog font. A
// horizontal unit is a quarter of the font's average character width, a
// vertical unit an eighth of its height; fractions are cut off.
#include "platform/gdi/gdi.h"
#include "platform/user/dialog_internal.h"

namespace user::detail {

void MeasureDialogFont(DialogState& state) {
    HDC dc = GetDC(HWND{});
    HFONT old = SelectObject(dc, state.font);
    TEXTMETRIC tm{};
    GetTextMetrics(dc, &tm);
    SelectObject(dc, old);
    ReleaseDC(HWND{}, dc);
    if (tm.tmAveCharWidth > 0) state.baseX = tm.tmAveCharWidth;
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
