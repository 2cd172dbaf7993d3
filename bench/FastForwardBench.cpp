// How fast the whole game runs headless: the scene "Game" built from the shipped content, in
// the runtime of ShippedGame.h (dense layout, saved game in a temporary folder), with 500
// balls of the first kind at frames of 1/60 s.
//   Nothing is drawn: as in the simulator, the headless backend tells the runtime so, and
//   the balls' trails keep no points.
// One iteration is one game second (60 frames). Counters: "game_x_real", game seconds per
// wall second (the simulator's ratio; the target is 1,000 or more); "per_ball_step", wall
// seconds per ball per frame, the whole frame's cost shared out over the balls.
#include "ShippedGame.h"

#include "platform/HeadlessBackend.h"

#include <benchmark/benchmark.h>

namespace {

using namespace Engine;
using namespace BenchGame;
using Vantor::Gameplay::Balls::BallManager;

constexpr int c_FramesPerIteration = 60;

void BM_FastForward_Game500Balls(benchmark::State& state)
{
    const GameContent content = DenseContent();
    if (content.Layouts.empty()) {
        state.SkipWithError("the shipped content did not load");
        return;
    }
    const TempDataDir dataDir("fastforward");
    auto clock = std::make_shared<FakeWallClock>(SystemWallClock{}.UtcNow());
    std::string error;
    const std::unique_ptr<Runtime> game = OpenGame(content, dataDir.path(), clock, &error);
    if (game == nullptr) {
        state.SkipWithError(error.c_str());
        return;
    }
    Runtime& runtime = *game;
    HeadlessBackend backend(runtime, c_FrameDelta);
    backend.SetSimulatedClock(clock.get());
    backend.RunFrames(1); // the starts
    BallManager& roster = Roster(runtime);
    for (int i = 0; i < c_Balls; ++i)
        roster.SpawnBall(0, false);
    backend.RunFor(c_WarmUpSeconds);
    if (roster.BallCount() != c_Balls) {
        state.SkipWithError("the balls did not all stay in play");
        return;
    }

    for (auto _ : state)
        backend.RunFrames(c_FramesPerIteration);

    const double frames = static_cast<double>(state.iterations()) * c_FramesPerIteration;
    state.counters["game_x_real"] = benchmark::Counter(frames * c_FrameDelta, benchmark::Counter::kIsRate);
    state.counters["per_ball_step"] =
        benchmark::Counter(frames * c_Balls, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.SetLabel(content.Layouts.front().Name + ", " + std::to_string(content.Layouts.front().Slots.size()) + " blocks");
    runtime.Quit();
}

} // namespace

BENCHMARK(BM_FastForward_Game500Balls)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
// The same game for a fixed 20 game seconds after the same warm-up, always the same frames:
// the run to count instructions in (under callgrind), which the timed run above cannot be,
// since the number of frames it measures depends on the machine's speed.
BENCHMARK(BM_FastForward_Game500Balls)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);
