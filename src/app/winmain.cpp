// Start-up, in the program's fixed order: the class, the settings (and the
// words shown last), the main window (which seeds the generator and starts
// the timer), the help path, the icon, the picker's class, the popup's class
// and the glyph font, the system menu; then the message loop until the main
// window is destroyed.
#include "app/help_path.h"
#include "app/main_window.h"
#include "dialogs/area_picker.h"
#include "platform/user/user.h"
#include "program_globals/program_globals.h"
#include "recent_words/recent_words.h"
#include "settings/settings.h"

int WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR, int) {
    appInstance = instance;

    if (!previous) {
        WNDCLASS wc{};
        wc.style = CS_HREDRAW | CS_VREDRAW;
        wc.lpfnWndProc = WNDPROC;
        wc.hInstance = instance;
        wc.hIcon = LoadIcon(instance, "Sunaro");
        wc.hCursor = LoadCursor(0, IDC_ARROW);
        wc.hbrBackground = HBRUSH(static_cast<WORD>(COLOR_BTNFACE + 1));
        wc.lpszMenuName = "SUNARO";
        wc.lpszClassName = kMainClassName;
        RegisterClass(&wc);
    }

    SetDefaultSettings();
    ReadSettings(kIniFileName);
    ReadRecentWords();

    mainWindow = CreateWindow(kMainClassName, kMainClassName, WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, 0,
                              CW_USEDEFAULT, 0, 0, 0, appInstance, nullptr);
    BuildHelpPath(appInstance, helpPath);
    ShowWindow(mainWindow, SW_MINIMIZE);
    UpdateWindow(mainWindow);

    RegisterAreaClass(mainWindow, appInstance);
    InitPopupSupport(appInstance);
    AddSystemMenuCommands(mainWindow);

    MSG msg;
    while (GetMessage(&msg, 0, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    return msg.wParam;
}
