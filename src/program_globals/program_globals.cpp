/*
 * Defines the shared globals; all start as zero or empty.
 */
#include "program_globals/program_globals.h"

HINSTANCE appInstance;
HWND mainWindow;
char helpPath[kHelpPathSize];
HWND popupWindow;
WORD rightButtonHeld = 0;
