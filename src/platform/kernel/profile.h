// Private profile (INI) files: "[Section]" lines, "Key=Value" lines, anything
// else kept as it stands. Sections and keys match without regard to (ASCII)
// case; the first of two equal sections or keys wins. A value read in double
// quotes loses them, and a value written with blanks at an end (or quotes at
// both) is written in quotes, so what is written is what is read. A file name
// without a '/' is a bare name and lies in the Windows directory (none when
// that folder is not the user's own: see windows_directory.h). Reading
// accepts LF and CR LF; a file larger than kMaxProfileBytes, or anything but
// a regular file, reads as empty. Every write rewrites the file with LF line
// ends and replaces it atomically (temporary file in the same folder, fsync,
// rename), keeping its permissions, so a failed write leaves the old file
// exactly as it was; a file too large to read is never replaced.
#pragma once

#include <cstddef>
#include <string>

#include "platform/kernel/wintypes.h"

// Copies the value of section/key, or `defaultValue` when the key is missing
// (null counts as ""), into `buffer`: at most size - 1 characters and a NUL.
// Returns the number of characters copied.
int GetPrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer, int size,
                            LPCSTR fileName);

// The value of section/key as an integer: leading blanks, an optional sign,
// decimal digits up to the first other character ("-1" gives -1, "12ab" 12,
// "ab" 0). Digits beyond 32 bits wrap modulo 2^32 instead of overflowing, so
// the low bits always equal those of the written number. A missing key gives
// `defaultValue`.
int GetPrivateProfileInt(LPCSTR section, LPCSTR key, int defaultValue, LPCSTR fileName);

// Sets section/key to `value`: in place when the key exists, else at the end
// of its section, else in a new section at the end of the file. A null value
// removes the key, a null key the whole section. Refuses (FALSE) names that
// would change the file's structure (a line end anywhere, '=' in a key, ']' in
// a section) and returns FALSE, with the old file untouched, when the file
// cannot be replaced.
BOOL WritePrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR fileName);

namespace kernel {

// Settings files are small; a larger one is refused rather than read.
inline constexpr std::size_t kMaxProfileBytes = 1u << 20;

// What one reading of a profile file found.
enum class ProfileReading {
    Read,      // read whole
    Missing,   // not there, not a regular file, or cannot be opened
    TooLarge,  // larger than kMaxProfileBytes: not read
    NoFolder,  // a bare name, and no Windows directory to find it in
};
// While one lives, the profile reads of its file are all answered from its
// one reading of that file, so that they agree with each other even while
// another program replaces the file. Readings do not nest; outside one,
// every read reads the file afresh. `why` (when given) says why a file
// found TooLarge or with NoFolder was not read.
class ScopedProfileReading {
public:
    explicit ScopedProfileReading(LPCSTR fileName, std::string* why = nullptr);
    ~ScopedProfileReading();
    ScopedProfileReading(const ScopedProfileReading&) = delete;
    ScopedProfileReading& operator=(const ScopedProfileReading&) = delete;
    ProfileReading found() const { return found_; }

private:
    static ProfileReading Begin(LPCSTR fileName, std::string* why);
    ProfileReading found_;
};

// Why the last profile write that failed (or the batch it belonged to)
// failed, as a sentence without its full stop that names the file ("/x/sunaro.ini
// is a link made by another user"); empty after a write that succeeded.
[[nodiscard]] const std::string& ProfileWriteProblem();

// A batch of profile writes to one file. While one lives,
// WritePrivateProfileString on that file changes a copy in memory (and the
// profile reads of that file see the copy); commit() then replaces the file
// once, so a reader, or a program killed half way, sees all of the batch's
// writes or none of them. It returns false, with the old file untouched and
// the reason in ProfileWriteProblem, when the file cannot be replaced (or
// exists but cannot be read). A batch that ends without commit() writes
// nothing. Batches do not nest.
class ScopedProfileBatch {
public:
    explicit ScopedProfileBatch(LPCSTR fileName);
    ~ScopedProfileBatch();
    ScopedProfileBatch(const ScopedProfileBatch&) = delete;
    ScopedProfileBatch& operator=(const ScopedProfileBatch&) = delete;
    [[nodiscard]] bool commit();
};

// Where a profile write can be made to fail (tests): opening the temporary
// file, each piece of data written (offset = bytes written so far), the sync,
// and the rename.
enum class WriteStep { Open, Write, Sync, Rename };
// Returns true to make that step fail as if the disk were full.
using WriteFaultHook = bool (*)(WriteStep step, std::size_t offset);
// Installs the hook; nullptr removes it.
void SetWriteFaultHook(WriteFaultHook hook);

}  // namespace kernel
