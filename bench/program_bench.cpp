// The program as a user meets it, on the headless screen: a right-button
// press on the icon up to the end of the popup's first paint, with the
// 1000-line default dictionary (so lines and glyphs come from the files as
// they would) and with the worst dictionary the line format allows
// (worst_dictionary.h); and
// start-up from WinMain's entry to the icon shown and the loop waiting for
// input. Timed by hand around the part that counts; each iteration's
// release, and each start's scratch folder, stay outside.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/program_run.h"
#include "bench/worst_dictionary.h"
#include "platform/kernel/file_io.h"
#include "platform/user/user.h"
#include "platform/user/user_driver.h"
#include "program_globals/program_globals.h"
#include "resources/resource_ids.h"

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

void UseDefaultDictionary(app_test::ProgramRun& run) {
    const std::string target = run.workFolder() + "/sunaro.snr";
    std::filesystem::remove(target);
    std::filesystem::copy_file(SUNARO_BUILD_DATA "/sunaro.snr", target);
}

void UseWorstDictionary(app_test::ProgramRun& run) {
    std::ofstream(run.workFolder() + "/sunaro.snr", std::ios::binary | std::ios::trunc)
        << bench::WorstDictionaryText();
}

// A press on the icon up to the end of the popup's first paint, over and over.
void PressToFirstPaint(benchmark::State& state, void (*useDictionary)(app_test::ProgramRun&)) {
    app_test::ProgramRun run;
    useDictionary(run);
    run.At(500, [&] {
        const POINT icon = run.IconCentre();
        long emptyPresses = 0;
        const std::size_t opensBefore = kernel::FileOpenCount();
        display::HeadlessDisplay& screen = run.Screen();
        for (auto _ : state) {
            const Clock::time_point start = Clock::now();
            screen.press(icon.x, icon.y, display::Button::Right);
            user::RunPendingMessages();
            state.SetIterationTime(Seconds(Clock::now() - start));
            // A line with nothing to show (no reading to be had) opens none.
            if (!app_test::ProgramRun::OpenPopupWindow()) ++emptyPresses;
            screen.release(icon.x, icon.y, display::Button::Right);
            user::RunPendingMessages();
            // Presses closer together than the double-click time would make
            // a double click on the icon, which opens nothing.
            run.clock().advance(600);
        }
        state.counters["no_popup"] = static_cast<double>(emptyPresses);
        // Glyph misses: each opens the glyph file once.
        state.counters["glyph_file_opens"] = benchmark::Counter(
            static_cast<double>(kernel::FileOpenCount() - opensBefore), benchmark::Counter::kAvgIterations);
        PostMessage(mainWindow, WM_COMMAND, kQuitCommand, 0);
    });
    // The loop above ends the program; the clock moves on under it.
    run.Run(app_test::kFarFuture);
}

void BM_PopupPressToFirstPaint(benchmark::State& state) {
    PressToFirstPaint(state, UseDefaultDictionary);
}
BENCHMARK(BM_PopupPressToFirstPaint)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_PopupWorstDictionary(benchmark::State& state) {
    PressToFirstPaint(state, UseWorstDictionary);
}
BENCHMARK(BM_PopupWorstDictionary)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_StartUpToIconShown(benchmark::State& state) {
    for (auto _ : state) {
        app_test::ProgramRun run;
        UseDefaultDictionary(run);
        // A usual start finds its settings file; a first one also writes it.
        run.SetIni("PopupSetup", "Time", "0");
        Clock::time_point start;
        // The first wait for input runs the script's first step: by then the
        // icon is shown and every start-up step has run.
        run.At(0, [&] {
            state.SetIterationTime(Seconds(Clock::now() - start));
            PostMessage(mainWindow, WM_COMMAND, kQuitCommand, 0);
        });
        start = Clock::now();
        run.Run(1000);
    }
}
BENCHMARK(BM_StartUpToIconShown)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(300);

}  // namespace
