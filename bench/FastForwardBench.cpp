// How fast the whole game runs headless: the scene "Game" built from the shipped content, in
// a runtime whose saved game lives in a temporary data folder (so every frame's store
// transaction is paid), with 500 balls of the first kind at frames of 1/60 s.
//   Dense layout: the bench's copy of the content puts the shipped layout with the most
//   blocks first (level 1 always lays out the first) and gives every block shape a life of
//   1e9, so that nothing breaks and the layout stays full for the whole measurement.
//   500 balls: more than the roster's cap, which only the summon purchase checks; they come
//   from the roster's SpawnBall, which the developer panel's free summon ("SpawnBalls") also
//   spawns through (release builds carry no developer panel); nothing here saves them.
//   Nothing is drawn: as in the simulator, the headless backend tells the runtime so, and
//   the balls' trails keep no points.
// One iteration is one game second (60 frames). Counters: "game_x_real", game seconds per
// wall second (the simulator's ratio; the target is 500 or more); "per_ball_step", wall
// seconds per ball per frame, the whole frame's cost shared out over the balls.
#include "content/ContentLoader.h"
#include "platform/GameObject.h"
#include "platform/HeadlessBackend.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"
#include "platform/WallClock.h"
#include "roster/BallManager.h"
#include "scene/GameScene.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

namespace {

using namespace Engine;
using Vantor::Gameplay::Balls::BallManager;

constexpr int c_Balls = 500;
constexpr int c_FramesPerIteration = 60;
constexpr double c_FrameDelta = 1.0 / 60.0;
constexpr double c_WarmUpSeconds = 3.0; // the balls spread out from the spawn point
constexpr float c_UnbreakableLife = 1e9f;

// The shipped content with its densest layout first and blocks that do not break.
GameContent DenseContent()
{
    ContentLoadResult loaded = ContentLoader::Load(ContentLoader::DefaultDirectory());
    if (!loaded.Ok())
        return {};
    GameContent content = std::move(loaded.Content);
    auto densest = std::max_element(content.Layouts.begin(), content.Layouts.end(),
                                    [](const LayoutData& a, const LayoutData& b) { return a.Slots.size() < b.Slots.size(); });
    if (densest != content.Layouts.end())
        std::rotate(content.Layouts.begin(), densest, densest + 1);
    for (BlockData& shape : content.Blocks) {
        shape.LifeBase = c_UnbreakableLife;
        shape.LifeModifier = 0.0f;
    }
    return content;
}

class TempDataDir {
public:
    TempDataDir() : m_Path(std::filesystem::temp_directory_path() / ("sf-fastforward-" + std::to_string(::getpid())))
    {
        std::filesystem::remove_all(m_Path);
    }
    ~TempDataDir() { std::filesystem::remove_all(m_Path); }
    std::string path() const { return m_Path.string(); }

private:
    std::filesystem::path m_Path;
};

void BM_FastForward_Game500Balls(benchmark::State& state)
{
    const GameContent content = DenseContent();
    if (content.Layouts.empty()) {
        state.SkipWithError("the shipped content did not load");
        return;
    }
    const TempDataDir dataDir;
    auto clock = std::make_shared<FakeWallClock>(SystemWallClock{}.UtcNow());
    RuntimeOptions options;
    options.dataDir = dataDir.path();
    options.seed = 1;
    options.clock = clock;
    options.echoInfo = false;
    Runtime runtime(options);
    std::string error;
    if (!runtime.Open(&error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    GameScene::Register(content);
    runtime.LoadScene(GameScene::Name);
    HeadlessBackend backend(runtime, c_FrameDelta);
    backend.SetSimulatedClock(clock.get());
    backend.RunFrames(1); // the starts
    auto* roster = runtime.scene().Find("BallManager")->GetComponent<BallManager>();
    for (int i = 0; i < c_Balls; ++i)
        roster->SpawnBall(0, false);
    backend.RunFor(c_WarmUpSeconds);
    if (roster->BallCount() != c_Balls) {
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
