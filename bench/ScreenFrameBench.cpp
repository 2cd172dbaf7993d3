// What a screen of the bottom bar adds to the game's own part of a drawn frame: the runtime
// of ShippedGame.h with 500 balls flying, the layout's blocks and the real interface font,
// drawn into the renderer that draws nothing (NullRenderer.h), at frames of 1/60 s in a
// 540 x 960 window. One iteration is one frame.
//   Closed          no screen open: the play field and the bars
//   BallScreenOpen  the ball screen open over the field (UIManager::FocusToScreen(0)), as
//                   a player buying balls sees it; the budget is 0.5 ms over Closed
//   UpgradeScreenOpen  the upgrade screen open on its coin modules instead, which refresh
//                   their forty slots after every change of coins while it shows
//   OpenAndClose    the ball screen opened and closed again every 37 frames, with its
//                   transitions: no frame may take more than twice the median frame
// Counters: "screen_open" (1 when the ball screen counts as open during the measurement:
// 0 while the interface has no screens), "draw_calls" per frame; OpenAndClose also
// "median_ms", "worst_ms" and "worst_to_median" over every frame measured, each frame timed
// by the processor time of its thread (so that another process on a busy machine does not
// make a frame look slow), and
// "toggle_worst_ms" and "toggle_to_median" over the frames in which the screen opened or
// closed after its first opening and closing, "first_toggle_ms" over those two (the
// screen's texts laid out and their glyphs made the first time), "other_worst_ms" over the
// other frames (what the game's own periodic work costs).
#include "NullRenderer.h"
#include "DrawnGame.h"

#include "interface/UIManager.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <string>
#include <vector>

namespace {

using namespace Engine;
using namespace BenchGame;

constexpr int c_BallScreen = 0;
// Frames; not a divisor or multiple of the game's half-second tasks, which would fall on
// the same frames and be counted as the screen's.
constexpr int c_ToggleEvery = 37;

constexpr int c_UpgradeScreen = 2;

enum class Screen { Closed, Open, UpgradeOpen, OpenAndClose };

// The processor time this thread has used, in milliseconds: a frame's own cost, without the
// time other processes of a busy machine took the processor away from it.
double ThreadMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

bool BallScreenOpen(const UIManager& ui)
{
    return static_cast<std::size_t>(c_BallScreen) < ui.m_ActiveScreen.size() && ui.m_ActiveScreen[c_BallScreen];
}

void ScreenFrame(benchmark::State& state, Screen screen)
{
    DrawnGame game;
    if (!game.Open(state, "screenframe"))
        return;
    NullRenderer renderer;
    Runtime& runtime = *game.runtime;
    UIManager& ui = *runtime.scene().Find("UIManager")->GetComponent<UIManager>();
    DrawList list;
    auto step = [&] { game.Frame(renderer, list); };

    step(); // the starts
    if (screen == Screen::Open)
        ui.FocusToScreen(c_BallScreen);
    if (screen == Screen::UpgradeOpen)
        ui.FocusToScreen(c_UpgradeScreen);
    // Longer than any screen's transition: the open screen is measured at rest.
    if (!game.SpawnBalls(state, step))
        return;

    std::vector<double> frameMs;
    double worstToggle = 0.0; // of the frames in which the screen opened or closed, after the first
    double firstToggle = 0.0; // of the first opening and closing (texts laid out the first time)
    double worstOther = 0.0;  // of the others
    std::size_t drawCalls = 0;
    long long frame = 0;
    auto open = [&] { return screen == Screen::UpgradeOpen ? ui.IsScreenShowing(c_UpgradeScreen) : BallScreenOpen(ui); };
    bool everOpen = open();
    for (auto _ : state) {
        if (screen == Screen::OpenAndClose && frame % c_ToggleEvery == 0) {
            if (frame / c_ToggleEvery % 2 == 0)
                ui.FocusToScreen(c_BallScreen);
            else
                ui.HideAllScreens();
        }
        const double start = ThreadMs();
        step();
        frameMs.push_back(ThreadMs() - start);
        const bool toggled = frame % c_ToggleEvery == 0;
        double& worst = !toggled ? worstOther : frame < 2 * c_ToggleEvery ? firstToggle : worstToggle;
        worst = std::max(worst, frameMs.back());
        drawCalls += renderer.DrawCallsLastFrame();
        everOpen = everOpen || open();
        ++frame;
    }
    state.counters["screen_open"] = everOpen ? 1.0 : 0.0;
    state.counters["draw_calls"] = static_cast<double>(drawCalls) / static_cast<double>(state.iterations());
    if (screen == Screen::OpenAndClose && !frameMs.empty()) {
        std::vector<double> sorted = frameMs;
        std::nth_element(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(sorted.size() / 2), sorted.end());
        const double median = sorted[sorted.size() / 2];
        const double worst = *std::max_element(frameMs.begin(), frameMs.end());
        state.counters["median_ms"] = median;
        state.counters["worst_ms"] = worst;
        state.counters["worst_to_median"] = median > 0.0 ? worst / median : 0.0;
        state.counters["toggle_worst_ms"] = worstToggle;
        state.counters["toggle_to_median"] = median > 0.0 ? worstToggle / median : 0.0;
        state.counters["other_worst_ms"] = worstOther;
        state.counters["first_toggle_ms"] = firstToggle;
    }
    runtime.Quit();
}

void BM_ScreenFrame_Closed(benchmark::State& state) { ScreenFrame(state, Screen::Closed); }
void BM_ScreenFrame_BallScreenOpen(benchmark::State& state) { ScreenFrame(state, Screen::Open); }
void BM_ScreenFrame_UpgradeScreenOpen(benchmark::State& state) { ScreenFrame(state, Screen::UpgradeOpen); }
void BM_ScreenFrame_OpenAndClose(benchmark::State& state) { ScreenFrame(state, Screen::OpenAndClose); }

} // namespace

BENCHMARK(BM_ScreenFrame_Closed)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_ScreenFrame_BallScreenOpen)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_ScreenFrame_UpgradeScreenOpen)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_ScreenFrame_OpenAndClose)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
