// Replacing a file's whole content so that a reader sees either the old file
// or the new one, never a mixture: a temporary file in the same folder is
// written, synced and renamed over the old one. The old file's permissions
// are kept. A symbolic link stays a link (its target is replaced), but only
// when the link and its target both belong to the user: a link another user
// made, or one that leads to another user's file, is never written through.
#pragma once

#include <string>
#include <string_view>

namespace kernel {

// How much of a replacement is on the disk when it returns: all of it; or,
// when there was no file before, nothing synced, so that a crash leaves the
// new file whole, empty or missing, for a caller that reads an empty or
// missing file as it reads the new content (the profile's first write of a
// file, whose keys a missing file gives as well).
enum class Durability { Synced, NewFileUnsynced };

// False, with the old file and its folder as they were and no temporary
// file left, on any failure; `why` (when given) then says what went wrong,
// as the end of a sentence naming the file ("is a link made by another user").
[[nodiscard]] bool ReplaceFileAtomically(const std::string& path, std::string_view content,
                                         std::string* why = nullptr,
                                         Durability durability = Durability::Synced);

// The same replacement in two steps, so that files that belong together are
// replaced together: each new content is first written to its temporary,
// and only when every one is written are they put in place. A temporary
// that is never put in place is removed when its replacement ends.
class PendingReplacement {
public:
    PendingReplacement() = default;
    PendingReplacement(const PendingReplacement&) = delete;
    PendingReplacement& operator=(const PendingReplacement&) = delete;
    ~PendingReplacement();

    // Writes `content` to a new temporary file beside `path`, synced; false
    // as ReplaceFileAtomically is, with nothing changed.
    [[nodiscard]] bool Write(const std::string& path, std::string_view content, std::string* why = nullptr,
                             Durability durability = Durability::Synced);
    // Renames the written temporary over the file; false, with the temporary
    // removed, when that fails.
    [[nodiscard]] bool Commit(std::string* why = nullptr);

private:
    std::string temp_;    // empty when nothing waits to be put in place
    std::string target_;  // the file the rename replaces
    std::string folder_;
    std::size_t size_ = 0;  // of the content written
    bool sync_ = true;      // the rename goes to the disk before Commit returns
};

// Makes a write beyond the process's file-size limit (ulimit -f) fail with
// EFBIG like any other failed write, instead of ending the program with
// SIGXFSZ. Every writer here calls it; it is idempotent.
void IgnoreFileSizeSignal();

}  // namespace kernel
