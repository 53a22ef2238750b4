// Opening the help window on a help file of one long paragraph: reading,
// parsing, the Latin-1 step and the word wrap to the window, as WinHelp
// does before the window appears.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/display/headless/headless_display.h"
#include "platform/kernel/clock.h"
#include "platform/user/dialog.h"
#include "platform/user/user.h"
#include "platform/user/user_driver.h"

namespace {

// Words of 1 to 10 letters, one space apart, on a single line.
std::string OneParagraph(std::size_t bytes) {
    std::string text = "@index Contents\n";
    unsigned seed = 1;
    while (text.size() < bytes) {
        seed = seed * 1103515245u + 12345u;
        text.append(1 + (seed >> 16) % 10, 'w');
        text += ' ';
    }
    text += '\n';
    return text;
}

// The argument is the file's size in kilobytes.
void BM_HelpOpenOneParagraph(benchmark::State& state) {
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("sunaro-help-bench-" + std::to_string(::getpid()) + ".hlp"))
                                 .string();
    std::ofstream(path, std::ios::binary) << OneParagraph(static_cast<std::size_t>(state.range(0)) * 1000);
    kernel::ManualClock clock(0);
    kernel::ScopedClock useClock(clock);
    display::HeadlessDisplay screen(display::Size{640, 480}, &clock);
    user::SetDisplay(&screen);
    for (auto _ : state) {
        benchmark::DoNotOptimize(WinHelp(HWND{}, path.c_str(), HELP_INDEX, 0));
        state.PauseTiming();
        WinHelp(HWND{}, path.c_str(), HELP_QUIT, 0);
        user::RunPendingMessages();
        state.ResumeTiming();
    }
    user::ResetWindowLayer();
    user::SetDisplay(nullptr);
    std::filesystem::remove(path);
}
BENCHMARK(BM_HelpOpenOneParagraph)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
