// The start folder and the installed data folder.
#include "datafiles/data_folders.h"

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>

#include "platform/kernel/module_path.h"

// Holds a path only while startFolderKnown is 1; otherwise it is empty.
static char startFolder[kDataPathSize];
static int startFolderKnown = 0;

// Copies `text` when it fits, else leaves the empty text; 1 when it fit.
static int CopyPath(char* buffer, const char* text) {
    std::size_t n = std::strlen(text);
    // The longest text that fits is kDataPathSize - 1 bytes, as the NUL is copied too.
    if (n >= kDataPathSize) {
        buffer[0] = '\0';
        return 0;
    }
    std::memcpy(buffer, text, n + 1);
    return 1;
}

static int CurrentFolder(char* buffer) {
    // getcwd also fails when the path is longer than the buffer.
    if (::getcwd(buffer, kDataPathSize) == nullptr) {
        buffer[0] = '\0';
        return 0;
    }
    return 1;
}

void RememberStartFolder(const char* folder) {
    static char current[kDataPathSize];
    // Cleared first, so a branch that fails leaves the folder unknown, whatever an earlier call
    // had stored.
    startFolderKnown = 0;
    if (folder == nullptr || folder[0] == '\0') {
        startFolderKnown = CurrentFolder(startFolder);
    } else if (folder[0] == '/') {
        startFolderKnown = CopyPath(startFolder, folder);
    } else if (CurrentFolder(current) &&
               std::snprintf(startFolder, kDataPathSize, "%s/%s", current, folder) < kDataPathSize) {
        startFolderKnown = 1;
    }
    // A joined path that was too long has left its cut beginning here; it must not stay.
    if (!startFolderKnown) startFolder[0] = '\0';
}

void ForgetStartFolder() {
    startFolderKnown = 0;
    startFolder[0] = '\0';
}

int GetStartFolder(char* buffer) {
    // Not remembered: the answer follows the current folder and can differ from call to call.
    if (!startFolderKnown) return CurrentFolder(buffer);
    return CopyPath(buffer, startFolder);
}

int GetInstalledDataFolder(char* buffer) {
    static char program[kDataPathSize];
    int n = GetModuleFileName(0, program, kDataPathSize);
    // A path that filled the buffer may have been cut: it names no folder.
    if (n <= 0 || n >= kDataPathSize - 1) {
        buffer[0] = '\0';
        return 0;
    }
    // lexically_normal folds any ".." by the text alone, without looking at the disk, so the
    // folder need not exist for this to succeed.
    std::filesystem::path folder = std::filesystem::path(program).parent_path() / SUNARO_DATA_FROM_PROGRAM;
    return CopyPath(buffer, folder.lexically_normal().c_str());
}
