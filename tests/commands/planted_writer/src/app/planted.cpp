// A file that writes around the atomic writer, for the writers test to catch.
#include <cstdio>
#include <fstream>

void Planted(const char* path) {
    std::ofstream out(path);
    std::FILE* log = std::fopen(path, "ab");
    std::FILE* in = std::fopen(path, "rb");  // reading is fine
    std::rename(path, "elsewhere");
}
