// The one line on stderr at start for each data file the program will not
// find, naming the folders it looked in: without the dictionary no popup
// opens, without the glyph file Japanese text stays blank.
#pragma once

void ReportMissingDataFiles(void);
