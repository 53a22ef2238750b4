// The one line on stderr at start for each data file the program will not
// find, naming the folders it looked in: without the dictionary no popup
// opens, without the glyph file Japanese text stays blank; and one when the
// dictionary found is not EUC-JP, whose words would show as garbage.
#pragma once

void ReportMissingDataFiles(void);
