// System metrics and colours: the sizes of frames, captions and icons, and the
// colour scheme of the Windows 3.1 look (grey faces, navy active caption,
// white inactive caption with black text, teal desktop).
#include "platform/gdi/desktop_colour.h"
#include "platform/user/core/window_state.h"

namespace {

// The screen of the connected display; none before one is.
display::Size ScreenSize() {
    const display::Display* screen = user::detail::Screen();
    return screen ? screen->screenSize() : display::Size{};
}

constexpr COLORREF kSystemColours[] = {
    RGB(192, 192, 192),   // COLOR_SCROLLBAR
    gdi::kDesktopColour,  // COLOR_BACKGROUND
    RGB(0, 0, 128),       // COLOR_ACTIVECAPTION
    RGB(255, 255, 255),   // COLOR_INACTIVECAPTION
    RGB(255, 255, 255),   // COLOR_MENU
    RGB(255, 255, 255),   // COLOR_WINDOW
    RGB(0, 0, 0),         // COLOR_WINDOWFRAME
    RGB(0, 0, 0),         // COLOR_MENUTEXT
    RGB(0, 0, 0),         // COLOR_WINDOWTEXT
    RGB(255, 255, 255),   // COLOR_CAPTIONTEXT
    RGB(192, 192, 192),   // COLOR_ACTIVEBORDER
    RGB(192, 192, 192),   // COLOR_INACTIVEBORDER
    RGB(255, 255, 255),   // COLOR_APPWORKSPACE
    RGB(0, 0, 128),       // COLOR_HIGHLIGHT
    RGB(255, 255, 255),   // COLOR_HIGHLIGHTTEXT
    RGB(192, 192, 192),   // COLOR_BTNFACE
    RGB(128, 128, 128),   // COLOR_BTNSHADOW
    RGB(128, 128, 128),   // COLOR_GRAYTEXT
    RGB(0, 0, 0),         // COLOR_BTNTEXT
    RGB(0, 0, 0),         // COLOR_INACTIVECAPTIONTEXT
    RGB(255, 255, 255),   // COLOR_BTNHIGHLIGHT
};

}  // namespace

COLORREF GetSysColor(int index) {
    if (index < 0 || index >= static_cast<int>(std::size(kSystemColours))) return 0;
    return kSystemColours[index];
}

int GetSystemMetrics(int index) {
    switch (index) {
        case SM_CXSCREEN:
        case SM_CXFULLSCREEN:
            return ScreenSize().width;
        case SM_CYSCREEN:
            return ScreenSize().height;
        case SM_CYFULLSCREEN:
            return ScreenSize().height - 20;
        case SM_CXVSCROLL:
        case SM_CYHSCROLL:
        case SM_CYVSCROLL:
        case SM_CXHSCROLL:
            return 17;
        case SM_CYCAPTION:
            return 20;
        case SM_CXBORDER:
        case SM_CYBORDER:
            return 1;
        case SM_CXDLGFRAME:
        case SM_CYDLGFRAME:
        case SM_CXFRAME:
        case SM_CYFRAME:
            return 4;
        case SM_CXICON:
        case SM_CYICON:
        case SM_CXCURSOR:
        case SM_CYCURSOR:
            return 32;
        case SM_CYMENU:
        case SM_CXSIZE:
        case SM_CYSIZE:
            return 18;
        case SM_MOUSEPRESENT:
            return 1;
        case SM_CXMIN:
            return 100;
        case SM_CYMIN:
            return 27;
        case SM_CXDOUBLECLK:
        case SM_CYDOUBLECLK:
            return 4;
        case SM_CXICONSPACING:
            return 75;
        case SM_CYICONSPACING:
            return 75;
        default:
            return 0;
    }
}

BOOL SystemParametersInfo(UINT action, UINT, void* value, UINT) {
    const display::Display* screen = user::detail::Screen();
    if (action != SPI_GETWORKAREA || !value || !screen) return FALSE;
    *static_cast<RECT*>(value) = screen->workArea();
    return TRUE;
}
