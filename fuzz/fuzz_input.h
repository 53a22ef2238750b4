// What every fuzz target does with libFuzzer's raw bytes: a NUL-terminated
// copy of exactly the input's length (so a read one byte past the text is
// caught), and a private scratch folder for the targets that read files.
#pragma once

#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace fuzz {

// The input as text: its bytes and one NUL, in a buffer of exactly that size.
inline std::vector<char> AsText(const std::uint8_t* data, std::size_t size) {
    std::vector<char> text(size + 1);
    for (std::size_t i = 0; i < size; ++i) text[i] = static_cast<char>(data[i]);
    text[size] = '\0';
    return text;
}

// A folder of this process's own under the temporary folder, removed at exit.
// Kept on the heap so that it is still there when the exit handler runs.
inline const std::string& ScratchFolder() {
    static const std::string* path = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "sunaro-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            std::perror("sunaro fuzz: mkdtemp");
            std::abort();
        }
        return new std::string(pattern);
    }();
    static const bool removedAtExit = std::atexit([] {
                                          std::error_code ignored;
                                          std::filesystem::remove_all(*path, ignored);
                                      }) == 0;
    (void)removedAtExit;
    return *path;
}

// Writes bytes as a whole file; aborts when it cannot, as that is no finding.
inline void WriteWholeFile(const std::string& path, const std::uint8_t* data, std::size_t size) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file || (size && std::fwrite(data, 1, size, file) != size) || std::fclose(file) != 0) {
        std::perror("sunaro fuzz: writing the input file");
        std::abort();
    }
}

// A programmer's check inside a target: a broken promise is a finding.
#define FUZZ_CHECK(condition)                                                                  \
    do {                                                                                       \
        if (!(condition)) {                                                                    \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                                      \
        }                                                                                      \
    } while (0)

// 1 when a NUL lies within the first `size` bytes of `field`.
inline int Terminated(const char* field, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i) {
        if (field[i] == '\0') return 1;
    }
    return 0;
}

}  // namespace fuzz
