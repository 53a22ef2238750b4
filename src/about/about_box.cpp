// The About box's procedure: it loads the picture, makes a logical palette
// from its colour table, sizes the window to the picture around the centre
// of where the template put it, and paints the picture under that palette.
#include "about/about_box.h"

#include "platform/gdi/gdi.h"
#include "platform/kernel/global_memory.h"
#include "platform/kernel/resource_api.h"
#include "platform/user/dialog.h"
#include "platform/user/user.h"
#include "program_globals/program_globals.h"

AboutBoxState aboutBox = {0, HPALETTE{}, HGLOBAL{}, nullptr};

namespace {

constexpr char kPictureName[] = "Sunaro";

DWORD pictureSize = 0;  // bytes of the loaded picture resource

// Loads and locks the picture into aboutBox; 0 when it cannot be had.
int LockPicture() {
    HRSRC found = FindResource(appInstance, kPictureName, RT_BITMAP);
    if (!found) return 0;
    aboutBox.picture = LoadResource(appInstance, found);
    if (!aboutBox.picture) return 0;
    pictureSize = SizeofResource(appInstance, found);
    aboutBox.header = static_cast<const BITMAPINFOHEADER*>(LockResource(aboutBox.picture));
    if (aboutBox.header && pictureSize >= sizeof(BITMAPINFOHEADER)) return 1;
    if (aboutBox.header) GlobalUnlock(aboutBox.picture);
    FreeResource(aboutBox.picture);
    aboutBox.picture = HGLOBAL{};
    aboutBox.header = nullptr;
    return 0;
}

// Whether the colour table and the pixel rows lie inside the resource, so
// that neither the palette nor the painting reads past it.
int PictureFits(const BITMAPINFOHEADER* header) {
    if (header->biWidth <= 0 || header->biHeight <= 0 || header->biWidth > 0x7FFF ||
        header->biHeight > 0x7FFF)
        return 0;
    unsigned long long rowBytes =
        (static_cast<unsigned long long>(header->biWidth) * header->biBitCount + 31) / 32 * 4;
    unsigned long long needed = static_cast<unsigned long long>(header->biSize) + aboutBox.colorCount * 4ull +
                                rowBytes * static_cast<unsigned long long>(header->biHeight);
    return needed <= pictureSize ? 1 : 0;
}

void UnlockPicture() {
    GlobalUnlock(aboutBox.picture);
    FreeResource(aboutBox.picture);
    aboutBox.picture = HGLOBAL{};
    aboutBox.header = nullptr;
}

void CountColors(const BITMAPINFOHEADER* header) {
    if (header->biClrUsed != 0) {
        aboutBox.colorCount = static_cast<WORD>(header->biClrUsed);
        return;
    }
    switch (header->biBitCount) {
        case 1:
            aboutBox.colorCount = 2;
            break;
        case 4:
            aboutBox.colorCount = 16;
            break;
        case 8:
            aboutBox.colorCount = 256;
            break;
        case 24:
            aboutBox.colorCount = 0;
            break;
    }
}

const RGBQUAD* ColorTable(const BITMAPINFOHEADER* header) {
    return reinterpret_cast<const RGBQUAD*>(reinterpret_cast<const BYTE*>(header) + header->biSize);
}

HPALETTE MakePalette(const BITMAPINFOHEADER* header) {
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, static_cast<DWORD>(aboutBox.colorCount) * 4 + 8);
    if (!block) return HPALETTE{};
    auto* palette = static_cast<LOGPALETTE*>(GlobalLock(block));
    HPALETTE made{};
    if (palette) {
        palette->palVersion = 0x300;
        palette->palNumEntries = aboutBox.colorCount;
        const RGBQUAD* colors = ColorTable(header);
        for (WORD i = 0; i < aboutBox.colorCount; ++i) {
            palette->palPalEntry[i].peRed = colors[i].rgbRed;
            palette->palPalEntry[i].peGreen = colors[i].rgbGreen;
            palette->palPalEntry[i].peBlue = colors[i].rgbBlue;
            palette->palPalEntry[i].peFlags = 0;
        }
        made = CreatePalette(palette);
        GlobalUnlock(block);
    }
    GlobalFree(block);
    return made;
}

// Centres the picture on the client area the template gave the window.
void FitToPicture(HWND dialog, const BITMAPINFOHEADER* header) {
    RECT client;
    GetClientRect(dialog, &client);
    POINT corner = {client.left, client.top};
    ClientToScreen(dialog, &corner);
    LONG width = header->biWidth;
    LONG height = header->biHeight;
    LONG x = corner.x + (client.right - client.left - width) / 2;
    LONG y = corner.y + (client.bottom - client.top - height) / 2;
    MoveWindow(dialog, x, y, width, height, TRUE);
}

BOOL InitAbout(HWND dialog) {
    if (!LockPicture()) {
        DestroyWindow(dialog);
        return FALSE;
    }
    const BITMAPINFOHEADER* header = aboutBox.header;
    CountColors(header);
    if (!PictureFits(header)) {
        UnlockPicture();
        DestroyWindow(dialog);
        return FALSE;
    }
    aboutBox.palette = MakePalette(header);
    FitToPicture(dialog, header);
    UnlockPicture();
    return TRUE;
}

void PaintPicture(HWND dialog) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(dialog, &ps);
    HPALETTE old = SelectPalette(dc, aboutBox.palette, FALSE);
    RealizePalette(dc);
    if (LockPicture()) {
        const BITMAPINFOHEADER* header = aboutBox.header;
        if (PictureFits(header)) {
            const BYTE* bits = reinterpret_cast<const BYTE*>(header) + header->biSize +
                               static_cast<DWORD>(aboutBox.colorCount) * 4;
            SetDIBitsToDevice(dc, 0, 0, header->biWidth, header->biHeight, 0, 0, 0,
                              static_cast<UINT>(header->biHeight), bits,
                              reinterpret_cast<const BITMAPINFO*>(header), DIB_RGB_COLORS);
        }
        UnlockPicture();
    }
    SelectPalette(dc, old, FALSE);
    EndPaint(dialog, &ps);
}

// Realizes the picture's palette on a DC of the box. When that changed system
// colours, the whole box is repainted (it became the active palette) or its
// pixels are mapped to the new colours.
void RealizeOnPaletteChange(HWND dialog, bool repaint) {
    HDC dc = GetDC(dialog);
    HPALETTE old = SelectPalette(dc, aboutBox.palette, FALSE);
    if (RealizePalette(dc)) {
        if (repaint)
            InvalidateRect(dialog, nullptr, TRUE);
        else
            UpdateColors(dc);
    }
    SelectPalette(dc, old, FALSE);
    ReleaseDC(dialog, dc);
}

}  // namespace

BOOL ABOUT(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
        case WM_INITDIALOG:
            return InitAbout(dialog);
        case WM_PAINT:
            PaintPicture(dialog);
            return FALSE;
        case WM_COMMAND:
            if (wParam == IDOK) EndDialog(dialog, 1);
            return TRUE;
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
            EndDialog(dialog, 1);
            return TRUE;
        case WM_QUERYNEWPALETTE:
            RealizeOnPaletteChange(dialog, true);
            return FALSE;
        case WM_PALETTECHANGED:
            if (wParam != dialog.value) RealizeOnPaletteChange(dialog, false);
            return FALSE;
        case WM_DESTROY:
            // Made at each opening: deleted at each closing, once no DC holds it.
            if (aboutBox.palette) DeleteObject(aboutBox.palette);
            aboutBox.palette = HPALETTE{};
            return FALSE;
    }
    return FALSE;
}
