/*
 * Finds the user's base folders from the environment or the account, and makes and checks folders
 * for the user's files. MadePrivateFolder joins the two steps: MakeFolders creates what is
 * missing, then PrivateFolderProblem judges the result. The lookups only build a path; they
 * neither create nor check it.
 */
#include "platform/kernel/private_folder.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace kernel {
namespace {

// A variable set to an empty string counts as unset, so callers go on to their fallback.
const char* NonEmptyEnv(const char* name) {
    const char* v = std::getenv(name);
    return (v && *v) ? v : nullptr;
}

}  // namespace

std::string PrivateFolderProblem(const std::string& path) {
    struct stat st {};
    if (path.empty() || ::stat(path.c_str(), &st) != 0) {
        // An empty path never reaches stat, so errno would be left from some earlier call.
        return std::string("cannot be reached (") + std::strerror(path.empty() ? ENOENT : errno) + ")";
    }
    if (!S_ISDIR(st.st_mode)) return "is not a folder";
    if (st.st_uid != ::geteuid()) return "belongs to another user";
    if (st.st_mode & (S_IWGRP | S_IWOTH)) return "can be written by other users";
    return {};
}

bool MakeFolders(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) return S_ISDIR(st.st_mode);
    // Starting at 1 skips the root: "/a/b" makes "/a" here and "/a/b" after the loop.
    for (std::size_t at = 1; at < path.size(); ++at) {
        if (path[at] != '/') continue;
        std::string part = path.substr(0, at);
        if (::mkdir(part.c_str(), 0755) != 0 && errno != EEXIST) return false;
    }
    if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) return false;
    // EEXIST is also what a plain file at the path gives, so stat decides.
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string MadePrivateFolder(const std::string& dir, const char* role, std::string* why) {
    // A folder that already existed keeps its old mode and owner, hence the check after making it.
    std::string problem = MakeFolders(dir) ? PrivateFolderProblem(dir) : "cannot be made";
    if (problem.empty()) return dir;
    if (why) *why = std::string("the ") + role + " folder " + dir + " " + problem;
    return {};
}

std::string HomeDirectory() {
    if (const char* home = NonEmptyEnv("HOME")) return home;
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return {};
}

void MakeFolderVariablesAbsolute() {
    for (const char* name : {"SUNARO_WINDIR", "HOME"}) {
        const char* value = NonEmptyEnv(name);
        if (!value || value[0] == '/') continue;
        std::error_code failed;
        const std::filesystem::path absolute = std::filesystem::absolute(value, failed);
        // Without a current folder there is nothing to take it from: it stays.
        if (!failed) ::setenv(name, absolute.c_str(), 1);
    }
}

std::string XdgHome(const char* variable, const char* underHome) {
    if (const char* base = NonEmptyEnv(variable); base && base[0] == '/') return base;
    std::string home = HomeDirectory();
    // An empty home stays empty; joined, it would give "/.config" at the root.
    return home.empty() ? home : home + "/" + underHome;
}

std::string ConfigHome() {
    return XdgHome("XDG_CONFIG_HOME", ".config");
}

}  // namespace kernel
