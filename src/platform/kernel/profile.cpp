// The profile calls over IniDocument: every call reads the file afresh, so
// a file edited by hand while the program runs is seen at the next call.
#include "platform/kernel/profile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>

#include "platform/kernel/atomic_file.h"
#include "platform/kernel/ini_document.h"
#include "platform/kernel/windows_directory.h"

namespace {

// A bare name lies in the Windows directory; a name with a '/' stands as given.
std::string ResolveProfilePath(LPCSTR fileName) {
    std::string name = fileName ? fileName : "";
    if (name.empty()) return {};
    if (name.find('/') != std::string::npos) return name;
    std::string dir = kernel::WindowsDirectory();
    if (dir.empty()) return {};
    return dir + "/" + name;
}

// The file's text; nothing when it is missing, not a plain file, or cannot be read.
std::optional<std::string> ReadWhole(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::optional<std::string> text;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        text.emplace();
        char chunk[65536];
        for (;;) {
            ssize_t n = ::read(fd, chunk, sizeof chunk);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                text.reset();
                break;
            }
            if (n == 0) break;
            text->append(chunk, static_cast<std::size_t>(n));
        }
    }
    ::close(fd);
    return text;
}

// The open batch, if any: the file's resolved path and its text as changed so far.
struct ProfileBatch {
    bool open = false;
    bool unreadable = false;  // the file exists but could not be read: never replace it
    std::string path;
    kernel::IniDocument doc;
};
ProfileBatch batch;

bool InBatch(const std::string& path) {
    return batch.open && !path.empty() && path == batch.path;
}

kernel::IniDocument Load(LPCSTR fileName) {
    std::string path = ResolveProfilePath(fileName);
    if (path.empty()) return {};
    if (InBatch(path)) return batch.doc;
    return kernel::IniDocument::Parse(ReadWhole(path).value_or(std::string()));
}

// The file's text for a change; nothing when it exists but cannot be read,
// which must not be replaced by a file of the changed keys alone.
std::optional<std::string> ReadForChange(const std::string& path) {
    std::optional<std::string> old = ReadWhole(path);
    if (!old) {
        if (::access(path.c_str(), F_OK) == 0 || errno != ENOENT) return std::nullopt;
        old.emplace();
    }
    return old;
}

void Apply(kernel::IniDocument& doc, LPCSTR section, LPCSTR key, LPCSTR value) {
    if (!key) {
        doc.RemoveSection(section);
    } else if (!value) {
        doc.RemoveKey(section, key);
    } else {
        doc.Set(section, key, value);
    }
}

bool HasAny(LPCSTR text, const char* forbidden) {
    return text && std::strpbrk(text, forbidden) != nullptr;
}

}  // namespace

int GetPrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer, int size,
                            LPCSTR fileName) {
    if (!buffer || size <= 0) return 0;
    std::string_view value = defaultValue ? defaultValue : "";
    kernel::IniDocument doc;
    std::optional<std::string_view> found;
    if (section && key) {
        doc = Load(fileName);
        found = doc.Find(section, key);
        if (found) value = *found;
    }
    std::size_t n = std::min(value.size(), static_cast<std::size_t>(size - 1));
    std::memcpy(buffer, value.data(), n);
    buffer[n] = '\0';
    return static_cast<int>(n);
}

int GetPrivateProfileInt(LPCSTR section, LPCSTR key, int defaultValue, LPCSTR fileName) {
    if (!section || !key) return defaultValue;
    kernel::IniDocument doc = Load(fileName);
    auto found = doc.Find(section, key);
    if (!found) return defaultValue;
    std::string_view s = *found;
    std::size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) negative = s[i++] == '-';
    // Unsigned arithmetic wraps instead of overflowing.
    std::uint32_t value = 0;
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i)
        value = value * 10u + static_cast<std::uint32_t>(s[i] - '0');
    if (negative) value = 0u - value;
    return static_cast<int>(static_cast<std::int32_t>(value));
}

BOOL WritePrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR fileName) {
    if (!section || !*section) return FALSE;
    // A line end in any text would write lines of its own into the file.
    if (HasAny(section, "\r\n]") || HasAny(key, "\r\n=") || HasAny(value, "\r\n")) return FALSE;
    if (key && std::string_view(key).find_first_not_of(" \t") == std::string_view::npos) return FALSE;
    std::string path = ResolveProfilePath(fileName);
    if (path.empty()) return FALSE;
    if (InBatch(path)) {
        if (batch.unreadable) return FALSE;
        Apply(batch.doc, section, key, value);
        return TRUE;
    }

    std::optional<std::string> old = ReadForChange(path);
    if (!old) return FALSE;
    kernel::IniDocument doc = kernel::IniDocument::Parse(*old);
    Apply(doc, section, key, value);
    return kernel::ReplaceFileAtomically(path, doc.Serialize()) ? TRUE : FALSE;
}

namespace kernel {

void BeginProfileBatch(LPCSTR fileName) {
    batch = ProfileBatch{};
    batch.path = ResolveProfilePath(fileName);
    if (batch.path.empty()) return;
    batch.open = true;
    std::optional<std::string> old = ReadForChange(batch.path);
    batch.unreadable = !old;
    if (old) batch.doc = IniDocument::Parse(*old);
}

bool EndProfileBatch() {
    bool ok = batch.open && !batch.unreadable && ReplaceFileAtomically(batch.path, batch.doc.Serialize());
    batch = ProfileBatch{};
    return ok;
}

}  // namespace kernel
