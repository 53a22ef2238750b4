// Telling, at start, which data file is missing. The search is the one the
// dictionary and the glyph cache use, after the settings are read, so a
// folder named by DictPath or FontPath counts.
#include "app/data_file_report.h"

#include <sys/stat.h>

#include <cstdio>

#include "datafiles/data_files.h"
#include "dictionary/dictionary_check.h"
#include "dictionary/text_encoding.h"
#include "render/glyph_cache.h"
#include "render/glyph_index.h"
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

// A glyph file shorter than a whole one has no picture for the characters
// past its end, which would stay blank with nothing said.
static void ReportIfCutShort(const char* path) {
    constexpr long long kWhole = static_cast<long long>(kGlyphFileRecords) * kGlyphBytes;
    struct stat st;
    if (::stat(path, &st) != 0 || st.st_size >= kWhole) return;
    if (st.st_size == 0) {
        std::fprintf(stderr, "sunaro: %s is empty: Japanese text stays blank\n", path);
    } else {
        std::fprintf(stderr,
                     "sunaro: %s is cut short, with %lld of the %d glyphs: the characters past them stay "
                     "blank\n",
                     path, static_cast<long long>(st.st_size) / kGlyphBytes, kGlyphFileRecords);
    }
}

void ReportMissingDataFiles(void) {
    static char dictionary[kDataPathSize];
    static char glyphs[kDataPathSize];
    const bool haveDictionary =
        ReportIfMissing(Settings.DictPath, kDictionaryFileName, "no popup will open", dictionary);
    if (ReportIfMissing(FontFolder, kGlyphFileName, "Japanese text stays blank", glyphs))
        ReportIfCutShort(glyphs);
    if (haveDictionary && WarnIfDictionaryNotEucJp(dictionary) == kEncodingEucJp)
        WarnOfLinesWithNoEntry(dictionary);
}
