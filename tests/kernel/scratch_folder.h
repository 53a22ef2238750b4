// A fresh, empty folder for one test, made the Windows directory while the
// test runs, and removed with everything in it afterwards.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

// Lives on the stack of one test; a nested instance would make its folder inside this one and give
// the variable back on leaving.
class ScratchFolder {
public:
    ScratchFolder() {
        const char* base = getenv("SUNARO_WINDIR");
        std::filesystem::path parent = base && *base ? base : std::filesystem::temp_directory_path().string();
        std::filesystem::create_directories(parent);
        // mkdtemp fills in the six X's in place, so it needs a writable string and an existing
        // parent. The new folder has mode 0700.
        std::string pattern = (parent / "scratchXXXXXX").string();
        path_ = mkdtemp(pattern.data());
        // Copied before setenv, which may invalidate the pointer from getenv.
        if (base) saved_ = base;
        setenv("SUNARO_WINDIR", path_.c_str(), 1);
    }
    ~ScratchFolder() {
        // An empty saved_ is taken as no earlier value, so the variable is removed.
        if (saved_.empty()) {
            unsetenv("SUNARO_WINDIR");
        } else {
            setenv("SUNARO_WINDIR", saved_.c_str(), 1);
        }
        // With an error code, a failed removal does not throw out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    // A copy would remove the same folder a second time.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

    void write(const std::string& name, const std::string& content) const {
        // The temporary stream closes at the end of the statement, so a later reader sees the
        // content.
        std::ofstream(file(name), std::ios::binary) << content;
    }
    std::string read(const std::string& name) const {
        // A file that cannot be opened reads as an empty string.
        std::ifstream in(file(name), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

private:
    std::string path_;
    std::string saved_;
};
