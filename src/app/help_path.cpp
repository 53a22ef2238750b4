// The help file is installed data, in the data folder found from the
// program's own path; in a build tree it lies beside the program file, whose
// path is cut just after its last separator ('/', or '\' and ':' of a path in
// the older form).
#include "app/help_path.h"

#include <cstring>

#include "datafiles/data_files.h"
#include "platform/kernel/module_path.h"
#include "platform/kernel/path_chars.h"

namespace {

const char kHelpFileName[] = "Sunaro.hlp";

// Appends as much of `text` as the buffer holds.
void AppendBounded(char* buffer, const char* text) {
    std::size_t used = std::strlen(buffer);
    std::size_t room = kHelpPathSize - 1 - used;
    std::size_t n = std::strlen(text);
    if (n > room) n = room;
    std::memcpy(buffer + used, text, n);
    buffer[used + n] = '\0';
}

}  // namespace

void BuildHelpPath(HINSTANCE instance, char* buffer) {
    static char folder[kDataPathSize];
    static char installed[kDataPathSize];
    static_assert(kDataPathSize <= kHelpPathSize, "an installed help path fits the help path");
    if (GetInstalledDataFolder(folder) && FolderHoldsFile(folder, kHelpFileName, installed)) {
        std::memcpy(buffer, installed, std::strlen(installed) + 1);
        return;
    }
    int n = GetModuleFileName(instance, buffer, kHelpPathSize);
    if (n <= 0) {
        // No program path that fits: a bare "Sunaro.hlp" would name a file
        // in the current folder, so the path names none.
        std::strcpy(buffer, "?");
        return;
    }
    buffer[n] = '\0';
    // n ends as the last separator's position; without one, the folder part is empty.
    while (n >= 0 && !kernel::IsPathSeparator(buffer[n])) --n;
    buffer[n + 1] = '\0';
    if (n + 13 < kHelpPathSize) {
        AppendBounded(buffer, kHelpFileName);
    } else {
        AppendBounded(buffer, "?");
    }
}
