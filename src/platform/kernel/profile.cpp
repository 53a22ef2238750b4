// The profile calls over IniDocument: every call outside a reading reads the
// file afresh, so a file edited by hand while the program runs is seen at
// the next call.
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
#include "platform/kernel/kernel_state.h"
#include "platform/kernel/regular_file.h"
#include "platform/kernel/windows_directory.h"

namespace {

kernel::detail::ProfileState& Profile() {
    return kernel::detail::Kernel().profile;
}

// A bare name lies in the Windows directory; a name with a '/' stands as
// given. Empty for no name, and for a bare name when there is no Windows
// directory (`why` then says why).
std::string ResolveProfilePath(LPCSTR fileName, std::string* why = nullptr) {
    std::string name = fileName ? fileName : "";
    if (name.empty()) return {};
    if (name.find('/') != std::string::npos) return name;
    std::string dir = kernel::WindowsDirectory(why);
    if (dir.empty()) return {};
    return dir + "/" + name;
}

struct FileText {
    enum State { kRead, kMissing, kTooLarge, kUnreadable } state = kMissing;
    std::string text;
    int error = 0;  // errno of an unreadable file
};

// The file's text in one reading, at most kMaxProfileBytes of it. Anything
// but a regular file (a FIFO, a folder) counts as missing.
FileText ReadWhole(const std::string& path) {
    FileText file;
    struct stat st {};
    const kernel::FileDescriptor fd = kernel::OpenRegularFile(path.c_str(), O_RDONLY, &st);
    if (!fd) {
        file.error = errno;
        file.state = errno == ENOENT || errno == ENOTDIR ? FileText::kMissing : FileText::kUnreadable;
        return file;
    }
    if (static_cast<std::uintmax_t>(st.st_size) > kernel::kMaxProfileBytes) {
        file.state = FileText::kTooLarge;
        return file;
    }
    file.state = FileText::kRead;
    char chunk[65536];
    for (;;) {
        ssize_t n = ::read(fd.get(), chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            file.error = errno;
            file.state = FileText::kUnreadable;
            break;
        }
        if (n == 0) break;
        // A file that grows while it is read (or whose size was not told) is held to the limit too.
        if (file.text.size() + static_cast<std::size_t>(n) > kernel::kMaxProfileBytes) {
            file.state = FileText::kTooLarge;
            break;
        }
        file.text.append(chunk, static_cast<std::size_t>(n));
    }
    if (file.state != FileText::kRead) file.text.clear();
    return file;
}

// The document a read looks in: the open reading's or batch's when it is of
// that file, else `fresh`, filled from the file.
const kernel::IniDocument& Load(LPCSTR fileName, kernel::IniDocument& fresh) {
    const kernel::detail::ProfileBatchState& batch = Profile().batch;
    const kernel::detail::ProfileReadingState& reading = Profile().reading;
    // A reading answers its own name without a look at the folder.
    if (reading.open && fileName && reading.name == fileName) return reading.doc;
    std::string path = ResolveProfilePath(fileName);
    if (path.empty()) return fresh;
    if (batch.open && path == batch.path) return batch.doc;
    if (reading.open && path == reading.path) return reading.doc;
    fresh = kernel::IniDocument::Parse(ReadWhole(path).text);
    return fresh;
}

void Refuse(std::string problem) {
    // Within a batch the first refusal is the one to tell.
    kernel::detail::ProfileState& profile = Profile();
    if (!profile.batch.open || profile.writeProblem.empty()) profile.writeProblem = std::move(problem);
}

// The file's text for a change; nothing (with the reason recorded) when it
// exists but cannot be read, or is too large: such a file must not be
// replaced by one of the changed keys alone.
std::optional<std::string> ReadForChange(const std::string& path) {
    FileText old = ReadWhole(path);
    switch (old.state) {
        case FileText::kRead:
            return std::move(old.text);
        case FileText::kMissing:
            return std::string();
        case FileText::kTooLarge:
            Refuse(path + " is larger than 1 MB");
            return std::nullopt;
        case FileText::kUnreadable:
            Refuse(path + " cannot be read (" + std::strerror(old.error) + ")");
            return std::nullopt;
    }
    return std::nullopt;
}

bool Replace(const std::string& path, const kernel::IniDocument& doc) {
    std::string text = doc.Serialize();
    // A file the next reading would refuse is not written.
    if (text.size() > kernel::kMaxProfileBytes) {
        Refuse(path + " would grow larger than 1 MB");
        return false;
    }
    std::string why;
    // A missing or empty profile gives every key's default: a first write,
    // lost or cut short by a crash, reads as it would have.
    if (kernel::ReplaceFileAtomically(path, text, &why, kernel::Durability::NewFileUnsynced)) return true;
    Refuse(path + " " + why);
    return false;
}

void Apply(kernel::IniDocument& doc, LPCSTR section, LPCSTR key, LPCSTR value) {
    if (!key) {
        doc.RemoveSection(section);
    } else if (!value) {
        doc.RemoveKey(section, key);
    } else if (kernel::NeedsQuotes(value)) {
        doc.Set(section, key, "\"" + std::string(value) + "\"");
    } else {
        doc.Set(section, key, value);
    }
}

bool HasAny(LPCSTR text, const char* forbidden) {
    return text && std::strpbrk(text, forbidden) != nullptr;
}

// The path of a profile file to change, or empty with the reason recorded.
std::string PathForChange(LPCSTR fileName) {
    std::string why;
    std::string path = ResolveProfilePath(fileName, &why);
    if (path.empty()) Refuse(fileName && *fileName && !why.empty() ? why : "no settings file was named");
    return path;
}

}  // namespace

int GetPrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer, int size,
                            LPCSTR fileName) {
    if (!buffer || size <= 0) return 0;
    std::string_view value = defaultValue ? defaultValue : "";
    kernel::IniDocument fresh;
    if (section && key) {
        std::optional<std::string_view> found = Load(fileName, fresh).Find(section, key);
        if (found) value = kernel::Unquoted(*found);
    }
    std::size_t n = std::min(value.size(), static_cast<std::size_t>(size - 1));
    std::memcpy(buffer, value.data(), n);
    buffer[n] = '\0';
    return static_cast<int>(n);
}

int GetPrivateProfileInt(LPCSTR section, LPCSTR key, int defaultValue, LPCSTR fileName) {
    if (!section || !key) return defaultValue;
    kernel::IniDocument fresh;
    auto found = Load(fileName, fresh).Find(section, key);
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
    if (HasAny(section, "\r\n]") || HasAny(key, "\r\n=") || HasAny(value, "\r\n")) {
        Refuse(std::string("the value of ") + (key ? key : section) +
               " holds a line break, which the settings file cannot keep");
        return FALSE;
    }
    if (key && std::string_view(key).find_first_not_of(" \t") == std::string_view::npos) return FALSE;
    std::string path = PathForChange(fileName);
    if (path.empty()) return FALSE;
    kernel::detail::ProfileBatchState& batch = Profile().batch;
    if (batch.open && path == batch.path) {
        if (batch.unreadable) return FALSE;
        Apply(batch.doc, section, key, value);
        return TRUE;
    }

    std::optional<std::string> old = ReadForChange(path);
    if (!old) return FALSE;
    kernel::IniDocument doc = kernel::IniDocument::Parse(*old);
    Apply(doc, section, key, value);
    if (!Replace(path, doc)) return FALSE;
    Profile().writeProblem.clear();
    return TRUE;
}

namespace kernel {

ScopedProfileBatch::ScopedProfileBatch(LPCSTR fileName) {
    detail::ProfileState& profile = Profile();
    profile.batch = detail::ProfileBatchState{};
    profile.writeProblem.clear();
    profile.batch.path = PathForChange(fileName);
    if (profile.batch.path.empty()) return;
    profile.batch.open = true;
    std::optional<std::string> old = ReadForChange(profile.batch.path);
    profile.batch.unreadable = !old;
    if (old) profile.batch.doc = IniDocument::Parse(*old);
}

ScopedProfileBatch::~ScopedProfileBatch() {
    Profile().batch = detail::ProfileBatchState{};
}

bool ScopedProfileBatch::commit() {
    detail::ProfileBatchState& batch = Profile().batch;
    const bool ok = batch.open && !batch.unreadable && Replace(batch.path, batch.doc);
    batch = detail::ProfileBatchState{};
    return ok;
}

ScopedProfileReading::ScopedProfileReading(LPCSTR fileName, std::string* why)
    : found_(Begin(fileName, why)) {}

ScopedProfileReading::~ScopedProfileReading() {
    Profile().reading = detail::ProfileReadingState{};
}

ProfileReading ScopedProfileReading::Begin(LPCSTR fileName, std::string* why) {
    detail::ProfileReadingState& reading = Profile().reading;
    reading = detail::ProfileReadingState{};
    reading.name = fileName ? fileName : "";
    reading.path = ResolveProfilePath(fileName, why);
    if (reading.path.empty())
        return fileName && *fileName ? ProfileReading::NoFolder : ProfileReading::Missing;
    FileText file = ReadWhole(reading.path);
    if (file.state == FileText::kTooLarge) {
        if (why) *why = reading.path + " is larger than 1 MB";
        return ProfileReading::TooLarge;
    }
    if (file.state != FileText::kRead) return ProfileReading::Missing;
    reading.doc = IniDocument::Parse(file.text);
    reading.open = true;
    return ProfileReading::Read;
}

const std::string& ProfileWriteProblem() {
    return Profile().writeProblem;
}

}  // namespace kernel
