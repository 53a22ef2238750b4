// The colour dialog "ColorDlg": five owner-drawn colour buttons, one per text
// role, and the sixteen palette swatches. Click a button to make it current,
// then a swatch: the colour goes into the settings draft at once.
//
// Swatch grid: 8 columns x 2 rows of 30 x 20 pixels from the top-left of the
// inside of frame kSwatchArea; the cell of column c and row r shows palette index
// c x 2 + r. Where the inside is too small for that grid (the 8-point dialog
// font at 96 DPI makes it 206 x 39 pixels), the cells shrink to fit it, so
// every colour stays in sight and can be picked.
#pragma once

#include <cstdint>

#include "platform/kernel/wintypes.h"

inline constexpr int kSwatchWidth = 30;
inline constexpr int kSwatchHeight = 20;
inline constexpr int kSwatchColumns = 8;
inline constexpr int kSwatchRows = 2;

// The colour button the next swatch click sets, kept from one opening of the
// dialog to the next; -1 until a button is clicked.
extern std::int16_t currentColorButton;

// Stores the palette index into the draft field of a colour button;
// other ids change nothing.
void SetDraftColor(int buttonId, int index);
// The draft's index for a colour button, else 0.
int GetDraftColor(int buttonId);
// The control's client rectangle in the dialog's client coordinates, shrunk by
// 2 pixels on every side; 0 (and an empty rectangle) when there is no such
// control.
int GetControlInnerRect(HWND dialog, int controlId, RECT* rect);
// The size of one swatch cell in the swatch area `area` (from GetControlInnerRect).
SIZE SwatchCellSize(const RECT* area);

BOOL COLORPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
