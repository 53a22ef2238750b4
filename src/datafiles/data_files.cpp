// The search order of the data files, written once for all of them.
#include "datafiles/data_files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "settings/settings.h"

namespace {

// Slot 0 is the setting's folder, 1 the start folder, 2 the installed one; the index is the
// priority.
constexpr int kFolderCount = 3;

// The folders of the order, in `folders`; an empty one is skipped.
void SearchFolders(const char* settingFolder, char (*folders)[kDataPathSize]) {
    char start[kDataPathSize];
    GetStartFolder(start);
    folders[0][0] = '\0';
    if (settingFolder != nullptr && settingFolder[0] != '\0') {
        // With start folder "/data", the setting "dict" becomes "/data/dict". When the start
        // folder is unknown, a relative setting stays as it is and the system resolves it from the
        // current folder.
        if (settingFolder[0] == '/' || start[0] == '\0') {
            std::snprintf(folders[0], kDataPathSize, "%s", settingFolder);
        } else if (std::snprintf(folders[0], kDataPathSize, "%s/%s", start, settingFolder) >= kDataPathSize) {
            // snprintf returns the length it needed, so a result this large means a cut path,
            // which could name a different folder; the slot is emptied instead.
            folders[0][0] = '\0';
        }
    }
    std::memcpy(folders[1], start, kDataPathSize);
    GetInstalledDataFolder(folders[2]);
}

}  // namespace

int FolderHoldsFile(const char* folder, const char* name, char* path) {
    struct stat st;
    if (folder[0] == '\0') return 0;
    // `path` is written before the file is checked, so it can hold a rejected candidate when 0 is
    // returned.
    if (std::snprintf(path, kDataPathSize, "%s/%s", folder, name) >= kDataPathSize) return 0;
    return ::stat(path, &st) == 0 && S_ISREG(st.st_mode) && ::access(path, R_OK) == 0;
}

int FindDataFile(const char* settingFolder, const char* name, char* path) {
    // Static, as the three paths take 12288 bytes; each call refills them, so two threads must not
    // search at once.
    static char folders[kFolderCount][kDataPathSize];
    SearchFolders(settingFolder, folders);
    for (int i = 0; i < kFolderCount; i++) {
        if (FolderHoldsFile(folders[i], name, path)) return 1;
    }
    // Clears the last candidate that FolderHoldsFile left behind.
    path[0] = '\0';
    return 0;
}

void DescribeDataFolders(const char* settingFolder, char* text, int size) {
    static char folders[kFolderCount][kDataPathSize];
    const char* named[kFolderCount];
    int count = 0;
    SearchFolders(settingFolder, folders);
    for (int i = 0; i < kFolderCount; i++) {
        // An empty slot counts as already seen, which drops it along with the repeats: folders A,
        // B, A are described as "A or B".
        int seen = folders[i][0] == '\0';
        for (int j = 0; j < count && !seen; j++) seen = std::strcmp(named[j], folders[i]) == 0;
        if (!seen) named[count++] = folders[i];
    }
    text[0] = '\0';
    for (int i = 0, used = 0; i < count && used < size; i++) {
        const char* joint = i == 0 ? "" : (i == count - 1 ? " or " : ", ");
        // `used` grows by the full length even when the text is cut, so the loop condition then
        // ends the list before `size - used` can go negative. The text stays terminated.
        used += std::snprintf(text + used, static_cast<std::size_t>(size - used), "%s%s", joint, named[i]);
    }
}

int FindDictionaryFile(char* path) {
    return FindDataFile(Settings.DictPath, kDictionaryFileName, path);
}

int FindGlyphFile(char* path) {
    return FindDataFile(FontFolder, kGlyphFileName, path);
}
