// The help file's full path: "Sunaro.hlp" beside the program file.
#pragma once

#include "platform/kernel/wintypes.h"
#include "program_globals/program_globals.h"

// Fills the 128-byte buffer with the folder of the program file followed by
// "Sunaro.hlp"; when the folder leaves too little room, with the folder
// followed by "?", which names no help file.
void BuildHelpPath(HINSTANCE instance, char* buffer);
