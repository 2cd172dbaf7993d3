// What a prestige costs: the shipped game on a rich run (gold in storage, coins, a level,
// three kinds of ball with 45 balls in play and their upgrades, coin and gem modules), saved
// in a temporary data folder so that the prestige's store transaction is paid, and the
// player's confirm press on the prestige confirmation.
// One iteration is the CPU time of the prestige: the confirm press and its frame (the run
// reset and its transaction), the frame that reloads the scene "Game" (the old scene torn
// down, the new one built, the loader reading the reduced store) and the new scene's first
// frame. The reset image's tween between the two (a second of ordinary frames, the game
// goes on under it) and the rebuilding of the rich run for the next iteration are not
// counted. The figure to stay under is 50 ms.
#include "ShippedGame.h"

#include "economy/PlayerManager.h"
#include "interface/UIManager.h"
#include "platform/HeadlessBackend.h"
#include "platform/ui/Button.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace {

using namespace Engine;
using namespace BenchGame;

const char* const c_ConfirmButton = "UI/Popups/PrestigeConfirmation/ConfirmButton";
// The reset image's tween: a second of frames before the reload.
constexpr int c_TweenFrames = 60;

using Row = std::pair<std::string, std::variant<std::int32_t, float>>;

// The rich run, written over whatever the last prestige left.
const std::vector<Row>& RichRun()
{
    static const std::vector<Row> rows = {
        {"MSS", 7.0f},  {"MS", 3.0f},  {"MB", 123456.0f}, {"MTR", 200000.0f}, {"MTSTR", 76544.0f},
        {"PL", 4.0f},   {"Level", 6},  {"T", 100},        {"BP", 3},          {"BU1", 1},
        {"BU2", 1},     {"B1UO", 2},   {"B2UO", 3},       {"B0SPWN", 20},     {"B1SPWN", 15},
        {"B2SPWN", 10}, {"B0SPD", 5},  {"B0DMG", 6},      {"B1DMG", 3},       {"CML0", 5},
        {"CML1", 3},    {"CML5", 2},   {"CML11", 1},      {"CMUC", 11},       {"GML1", 2},
    };
    return rows;
}

void WriteRichRun(PrefStore& prefs)
{
    for (const auto& [key, value] : RichRun()) {
        if (const auto* i = std::get_if<std::int32_t>(&value))
            prefs.SetInt(key, *i);
        else
            prefs.SetFloat(key, std::get<float>(value));
    }
}

PlayerManager& Players(Runtime& runtime)
{
    return *runtime.scene().Find("PlayerManager")->GetComponent<PlayerManager>();
}

void BM_Prestige_RichRun(benchmark::State& state)
{
    ContentLoadResult loaded = ContentLoader::Load(ContentLoader::DefaultDirectory());
    if (!loaded.Ok()) {
        state.SkipWithError("the shipped content did not load");
        return;
    }
    const GameContent content = std::move(loaded.Content);
    const TempDataDir dataDir("prestige");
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

    int balls = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // The rich run, loaded as the game starts on it; its saved balls are in play half a
        // second after the start. The player opens the confirmation.
        WriteRichRun(runtime.prefs());
        runtime.LoadScene(GameScene::Name);
        backend.RunFor(1.0);
        balls = Roster(runtime).BallCount();
        runtime.scene().Find("UIManager")->GetComponent<UIManager>()->ShowPrestigeConfirmation();
        Button* confirm = runtime.scene().Find(c_ConfirmButton)->GetComponent<Button>();
        state.ResumeTiming();

        confirm->onClick.Invoke();
        backend.RunFrames(1);

        state.PauseTiming();
        backend.RunFrames(c_TweenFrames - 2);
        state.ResumeTiming();

        // The reload comes at the end of the frame in which the tween completes.
        for (int frame = 0; frame < c_TweenFrames && Players(runtime).IsProgressBeingReset; ++frame)
            backend.RunFrames(1);
        backend.RunFrames(1);
    }
    if (Players(runtime).IsProgressBeingReset || runtime.prefs().HasKey("CML0")) {
        state.SkipWithError("the prestige did not reset the run and reload the scene");
        return;
    }
    state.SetLabel(std::to_string(balls) + " balls in play before the prestige");
    runtime.Quit();
}

} // namespace

BENCHMARK(BM_Prestige_RichRun)->Unit(benchmark::kMillisecond)->Iterations(30);
