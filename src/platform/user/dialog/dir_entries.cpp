// The file-system half of DlgDirList: pattern splitting, matching, listing.
#include "platform/user/dialog/dir_entries.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdlib>

#include "platform/user/dialog.h"

namespace user::dirlist {
namespace {

// A colon separates too, so a drive-style "C:*.txt" splits into "C:" and "*.txt".
bool IsSeparator(char c) {
    return c == '/' || c == '\\' || c == ':';
}

// stat follows symbolic links, so a link to a directory counts as one; a path that cannot be
// examined counts as not a directory.
bool IsDirectory(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The cast to unsigned char comes first because tolower is undefined for negative values, which
// bytes above 127 can be where char is signed.
unsigned char Fold(char c) {
    return static_cast<unsigned char>(std::tolower(static_cast<unsigned char>(c)));
}

// Matches the whole name, not a part of it. Only the latest '*' is remembered: on a mismatch it
// swallows one character more and matching resumes just after it. For "*.txt" against "a.b.txt",
// the first '.' fits but 't' fails on 'b', so the star grows from "a" to "a." and then to "a.b",
// after which ".txt" fits.
bool MatchFrom(std::string_view p, std::string_view n) {
    // Iterative glob with one backtrack point: linear in practice, no recursion depth.
    std::size_t pi = 0, ni = 0, starP = std::string_view::npos, starN = 0;
    while (ni < n.size()) {
        if (pi < p.size() && p[pi] == '*') {
            starP = pi++;
            starN = ni;
        } else if (pi < p.size() && (p[pi] == '?' || Fold(p[pi]) == Fold(n[ni]))) {
            ++pi;
            ++ni;
        } else if (starP != std::string_view::npos) {
            pi = starP + 1;
            ni = ++starN;
        } else {
            return false;
        }
    }
    while (pi < p.size() && p[pi] == '*') ++pi;
    // The name is used up here, so the pattern matches only if nothing but stars was left of it.
    return pi == p.size();
}

// Compares the bare names, so the brackets of a directory's shown text play no part. Names that
// differ only in case count as equal, and their order is then unspecified.
bool LessIgnoringCase(const Entry& a, const Entry& b) {
    return std::lexicographical_compare(a.name.begin(), a.name.end(), b.name.begin(), b.name.end(),
                                        [](char x, char y) { return Fold(x) < Fold(y); });
}

}  // namespace

bool HasWildcard(std::string_view text) {
    return text.find_first_of("*?") != std::string_view::npos;
}

SplitPattern Split(std::string_view pattern) {
    SplitPattern out;
    if (pattern.empty()) {
        out.filePattern = "*.*";
        return out;
    }
    // Wildcards are ruled out first, so "src" lists that directory if it exists, while "src*" is
    // always cut as a pattern.
    if (!HasWildcard(pattern) && IsDirectory(std::string(pattern))) {
        out.directory = pattern;
        out.filePattern = "*.*";
        return out;
    }
    std::size_t cut = pattern.size();
    while (cut > 0 && !IsSeparator(pattern[cut - 1])) --cut;
    out.directory = pattern.substr(0, cut);
    out.filePattern = pattern.substr(cut);
    // Reached when the pattern ends in a separator but names no existing directory.
    if (out.filePattern.empty()) out.filePattern = "*.*";
    return out;
}

bool MatchFilePattern(std::string_view pattern, std::string_view name) {
    if (MatchFrom(pattern, name)) return true;
    // "*.*" fails on "README" above for want of a dot; without its ".*" it is "*", which fits.
    if (pattern.size() >= 2 && pattern.substr(pattern.size() - 2) == ".*" &&
        name.find('.') == std::string_view::npos) {
        return MatchFrom(pattern.substr(0, pattern.size() - 2), name);
    }
    return false;
}

// On failure `out` is left as it was; on success its former contents are replaced, not added to.
bool ListDirectory(const std::string& directory, std::string_view filePattern, UINT attributes,
                   std::vector<Entry>& out) {
    const std::string dir = directory.empty() ? std::string(".") : directory;
    DIR* d = opendir(dir.c_str());
    if (!d) return false;
    std::vector<Entry> files, dirs;
    char resolved[PATH_MAX];
    // The path is resolved first, so "/usr/.." is recognised as the root too. If it cannot be
    // resolved, it counts as not the root and "[..]" stays on offer.
    const bool atRoot = realpath(dir.c_str(), resolved) && std::string_view(resolved) == "/";
    const bool hidden = (attributes & DDL_HIDDEN) != 0;
    while (const dirent* e = readdir(d)) {
        const std::string name = e->d_name;
        if (name == ".") continue;
        std::string full = dir;
        full += '/';
        full += name;
        if (name == "..") {
            if ((attributes & DDL_DIRECTORY) && !atRoot) dirs.push_back({"[..]", "..", EntryKind::Directory});
            continue;
        }
        if (name[0] == '.' && !hidden) continue;
        // Directories are listed whatever the file pattern says, and without DDL_DIRECTORY they
        // are dropped, not shown as files.
        if (IsDirectory(full)) {
            if (attributes & DDL_DIRECTORY) dirs.push_back({"[" + name + "]", name, EntryKind::Directory});
        } else if (!(attributes & DDL_EXCLUSIVE) && MatchFilePattern(filePattern, name)) {
            files.push_back({name, name, EntryKind::File});
        }
    }
    closedir(d);
    std::sort(files.begin(), files.end(), LessIgnoringCase);
    std::sort(dirs.begin(), dirs.end(), LessIgnoringCase);
    out = std::move(files);
    out.insert(out.end(), dirs.begin(), dirs.end());
    if (attributes & DDL_DRIVES) out.push_back({"[-/-]", "/", EntryKind::Drive});
    return true;
}

}  // namespace user::dirlist
