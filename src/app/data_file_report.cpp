// Telling, at start, which data file is missing. The search is the one the
// dictionary and the glyph cache use, after the settings are read, so a
// folder named by DictPath or FontPath counts.
#include "app/data_file_report.h"

#include <cstdio>

#include "datafiles/data_files.h"
#include "dictionary/text_encoding.h"
#include "settings/settings.h"

// True when the file is found, its path then in `path`; else says so.
static bool ReportIfMissing(const char* settingFolder, const char* name, const char* consequence,
                            char* path) {
    static char folders[3 * kDataPathSize];
    if (FindDataFile(settingFolder, name, path)) return true;
    DescribeDataFolders(settingFolder, folders, sizeof folders);
    std::fprintf(stderr, "sunaro: no readable %s in %s: %s\n", name, folders, consequence);
    return false;
}

void ReportMissingDataFiles(void) {
    static char dictionary[kDataPathSize];
    static char glyphs[kDataPathSize];
    const bool haveDictionary =
        ReportIfMissing(Settings.DictPath, kDictionaryFileName, "no popup will open", dictionary);
    ReportIfMissing(FontFolder, kGlyphFileName, "Japanese text stays blank", glyphs);
    if (haveDictionary) WarnIfDictionaryNotEucJp(dictionary);
}
