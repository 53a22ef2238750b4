// The settings file: ReadSettings of a whole "sunaro.ini", and WriteSettings,
// which stores key by key, each write replacing the file safely (a temporary
// file, fsync, rename).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "settings/settings.h"

namespace {

// A scratch Windows directory for the benchmark's settings file.
class ScratchWindowsDirectory {
public:
    ScratchWindowsDirectory() {
        std::string pattern = (std::filesystem::temp_directory_path() / "sunaro-benchXXXXXX").string();
        path_ = mkdtemp(pattern.data()) ? pattern : std::string();
        setenv("SUNARO_WINDIR", path_.c_str(), 1);
    }
    ~ScratchWindowsDirectory() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

private:
    std::string path_;
};

constexpr char kIni[] = "sunaro.ini";

void BM_ReadSettings(benchmark::State& state) {
    ScratchWindowsDirectory windows;
    SetDefaultSettings();
    WriteSettings(kIni);
    for (auto _ : state) benchmark::DoNotOptimize(ReadSettings(kIni));
}
BENCHMARK(BM_ReadSettings)->Unit(benchmark::kMicrosecond);

void BM_WriteSettings(benchmark::State& state) {
    ScratchWindowsDirectory windows;
    SetDefaultSettings();
    WriteSettings(kIni);
    for (auto _ : state) {
        Settings.Time = static_cast<WORD>(Settings.Time == 5 ? 10 : 5);
        benchmark::DoNotOptimize(WriteSettings(kIni));
    }
}
BENCHMARK(BM_WriteSettings)->Unit(benchmark::kMillisecond);

}  // namespace
