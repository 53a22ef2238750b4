// The one line on stderr at start for each data file the program will not
// find, naming the folders it looked in: without the dictionary no popup
// opens, without the glyph file Japanese text stays blank. A file found says
// as much when it is no better: a glyph file empty or cut short, a
// dictionary empty or with lines that are no entry; and one line when the
// dictionary is not EUC-JP, whose words would show as garbage.
#pragma once

void ReportMissingDataFiles(void);
