/*
 * Draws one-pixel raised or sunken edges: both public calls share DrawBevel and differ only in
 * which pen comes first.
 */
#include "platform/gdi/gdi.h"
#include "popup/popup.h"

namespace {

const COLORREF kBevelGrey = RGB(128, 128, 128);

// Left and top edges in the first pen, right and bottom in the second.
void DrawBevel(HDC dc, int left, int top, int right, int bottom, bool raised) {
    HPEN grey = CreatePen(PS_SOLID, 1, kBevelGrey);
    HPEN white = (HPEN)GetStockObject(WHITE_PEN);
    HPEN old = SelectObject(dc, raised ? white : grey);
    MoveTo(dc, left, bottom - 1);
    LineTo(dc, left, top);
    LineTo(dc, right, top);
    // The current position survives the pen change. LineTo leaves out its end pixel, so the corner
    // (right, top) takes the second pen.
    SelectObject(dc, raised ? grey : white);
    LineTo(dc, right, bottom);
    LineTo(dc, left, bottom);
    SelectObject(dc, old);
    DeleteObject(grey);
}

}  // namespace

void DrawRaisedBevel(HDC dc, int left, int top, int right, int bottom) {
    DrawBevel(dc, left, top, right, bottom, true);
}

void DrawSunkenBevel(HDC dc, int left, int top, int right, int bottom) {
    DrawBevel(dc, left, top, right, bottom, false);
}
