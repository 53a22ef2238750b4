// The display-area picker: nine cells drawn as rectangles, the selected one
// filled light grey. A click selects the cell under it; the dialog sets and
// reads the selection with the commands 998 and 999.
#include "dialogs/area_picker.h"

#include "platform/gdi/gdi.h"
#include "platform/user/user.h"
#include "program_globals/formatted_message.h"

AreaPickerState areaPicker = {-1, -1, 0, 0};

namespace {

// The cell of a client coordinate. A click in the strip left over when the
// size is not a multiple of 3 takes the last cell; a control narrower than 3
// pixels has cells of size 0 and only cell 0.
std::int16_t CellOf(unsigned position, unsigned cellSize) {
    if (cellSize == 0) return 0;
    unsigned cell = position / cellSize;
    return static_cast<std::int16_t>(cell > 2 ? 2 : cell);
}

// Selects area 1 to 9; 1 when the selection changed. Other numbers change
// nothing.
int SelectArea(int area) {
    if (area < 1 || area > 9) return 0;
    std::int16_t column = static_cast<std::int16_t>((area - 1) % 3);
    std::int16_t row = static_cast<std::int16_t>((area - 1) / 3);
    if (column == areaPicker.column && row == areaPicker.row) return 0;
    areaPicker.column = column;
    areaPicker.row = row;
    return 1;
}

void PaintPicker(HWND window) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(window, &ps);
    int w = areaPicker.cellWidth;
    int h = areaPicker.cellHeight;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) Rectangle(dc, i * w, j * h, (i + 1) * w, (j + 1) * h);
    }
    if (areaPicker.column != -1) {
        RECT cell = {areaPicker.column * w + 2, areaPicker.row * h + 2, (areaPicker.column + 1) * w - 2,
                     (areaPicker.row + 1) * h - 2};
        FillRect(dc, &cell, (HBRUSH)GetStockObject(LTGRAY_BRUSH));
    }
    EndPaint(window, &ps);
}

}  // namespace

int RegisterAreaClass(HWND, HINSTANCE instance) {
    WNDCLASS wc{};
    if (GetClassInfo(instance, kAreaClassName, &wc)) return 1;
    wc.style = CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = AREAWINPROC;
    wc.cbClsExtra = 0;
    wc.cbWndExtra = 0;
    wc.hInstance = instance;
    wc.hIcon = HICON{};
    wc.hCursor = LoadCursor(HINSTANCE{}, IDC_ARROW);
    wc.hbrBackground = (HBRUSH)GetStockObject(WHITE_BRUSH);
    wc.lpszMenuName = nullptr;
    wc.lpszClassName = kAreaClassName;
    if (!RegisterClass(&wc)) {
        ShowFormattedMessage("Area Window", "Area Reg Failed.");
        return 0;
    }
    return 1;
}

LRESULT AREAWINPROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_SIZE:
            areaPicker.cellWidth = static_cast<WORD>(LOWORD(lParam) / 3u);
            areaPicker.cellHeight = static_cast<WORD>(HIWORD(lParam) / 3u);
            break;
        case WM_PAINT:
            PaintPicker(window);
            return 0;
        case WM_LBUTTONDOWN:
            areaPicker.column = CellOf(LOWORD(lParam), areaPicker.cellWidth);
            areaPicker.row = CellOf(HIWORD(lParam), areaPicker.cellHeight);
            InvalidateRect(window, nullptr, FALSE);
            break;
        case WM_COMMAND:
            if (wParam == kAreaSetCommand) {
                // The dialog sends this on each of its repaints: repainting only
                // on a change keeps that from becoming a loop of paints.
                if (SelectArea(static_cast<std::int16_t>(LOWORD(lParam))))
                    InvalidateRect(window, nullptr, TRUE);
                return 0;
            }
            if (wParam == kAreaGetCommand) {
                if (areaPicker.column == -1) return -1;
                return areaPicker.row * 3 + areaPicker.column + 1;
            }
            break;
    }
    return DefWindowProc(window, message, wParam, lParam);
}
