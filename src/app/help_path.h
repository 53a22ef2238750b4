// The help file's full path: "Sunaro.hlp" in the installed data folder, or,
// where that holds none (a build tree), beside the program file.
#pragma once

#include "platform/kernel/wintypes.h"
#include "program_globals/program_globals.h"

// Fills the kHelpPathSize-byte buffer with the installed help file's path
// when that file is there; else with the folder of the program file followed
// by "Sunaro.hlp", or, when the folder leaves too little room, by "?", which
// names no help file; and with "?" alone when the program file's path itself
// does not fit.
void BuildHelpPath(HINSTANCE instance, char* buffer);
