// Telling, at start, which data file is missing. The search is the one the
// dictionary and the glyph cache use, after the settings are read, so a
// folder named by DictPath or FontPath counts.
#include "app/data_file_report.h"

#include <cstdio>

#include "datafiles/data_files.h"
#include "dictionary/text_encoding.h"
#include "settings/settings.h"

static void ReportIfMissing(const char* settingFolder, const char* name, const char* consequence) {
    static char path[kDataPathSize];
    static char folders[3 * kDataPathSize];
    if (FindDataFile(settingFolder, name, path)) return;
    DescribeDataFolders(settingFolder, folders, sizeof folders);
    std::fprintf(stderr, "sunaro: no readable %s in %s: %s\n", name, folders, consequence);
}

void ReportMissingDataFiles(void) {
    static char dictionary[kDataPathSize];
    ReportIfMissing(Settings.DictPath, kDictionaryFileName, "no popup will open");
    ReportIfMissing(FontFolder, kGlyphFileName, "Japanese text stays blank");
    if (FindDictionaryFile(dictionary)) WarnIfDictionaryNotEucJp(dictionary);
}
