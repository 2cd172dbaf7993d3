#include "app/SimulateCommand.h"

#include "app/AutoPlayer.h"
#include "app/ContentStartup.h"
#include "app/ProgressBar.h"
#include "app/ProgressTable.h"
#include "app/RunHistory.h"
#include "app/RunSummary.h"

#include "platform/HeadlessBackend.h"
#include "platform/Runtime.h"
#include "platform/WallClock.h"
#include "platform/services/AdBehaviour.h"
#include "scene/GameScene.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>

namespace App {

namespace {
constexpr double c_RowEvery = 60.0; // game seconds

long long FrameAt(double gameSeconds, double frameDelta) { return std::llround(gameSeconds / frameDelta); }

double SecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}
} // namespace

int RunSimulate(const SimulateOptions& options)
{
    const std::unique_ptr<GameContent> content = ContentStartup::Load();
    if (content == nullptr)
        return 1;
    // The game's clock moves with the simulated frames, starting from now or the given time.
    auto clock = std::make_shared<Engine::FakeWallClock>(options.clockStart.value_or(Engine::SystemWallClock{}.UtcNow()));
    Engine::RuntimeOptions runtimeOptions;
    runtimeOptions.dataDir = options.dataDir;
    runtimeOptions.seed = options.seed;
    runtimeOptions.clock = clock;
    runtimeOptions.echoInfo = options.verbose;

    ProgressTable table;
    std::string error;
    if (options.csv && !table.OpenCsv(*options.csv, &error)) {
        std::fprintf(stderr, "shatterfield: %s\n", error.c_str());
        return 1;
    }
    Engine::Runtime runtime(runtimeOptions);
    if (!runtime.Open(&error)) {
        std::fprintf(stderr, "shatterfield: %s\n", error.c_str());
        return 1;
    }
    // The autoplayer watches the offers' videos on a network that fails now and then, drawn
    // from the run's seed unless told otherwise.
    if (const auto ads = Engine::AdBehaviour::Parse(options.ads.empty() ? "random" : options.ads, options.seed))
        Engine::AdBehaviour::Current() = *ads;
    // Past the tutorial on request: a game that never saved its phase starts after the last.
    if (!options.tutorial && !runtime.prefs().HasKey("T"))
        runtime.prefs().SetInt("T", static_cast<std::int32_t>(content->Tutorial.Steps.size()));
    GameScene::Register(*content);
    if (!runtime.LoadScene(GameScene::Name))
        return 1;

    Engine::HeadlessBackend backend(runtime, options.frameDelta);
    backend.SetSimulatedClock(clock.get());
    const double dt = backend.frameDelta();
    AutoPlayer::Options playing;
    playing.modules = options.buyModules;
    playing.prestige = options.prestige;
    playing.cards = options.cards;
    playing.skills = options.skills;
    std::unique_ptr<AutoPlayer> autoplayer = options.autoplay ? std::make_unique<AutoPlayer>(playing) : nullptr;
    RunSummary summary;
    summary.Begin(runtime.scene());
    RunHistory history;
    table.Begin(ProgressTable::Read(runtime.scene(), 0.0));
    ProgressBar bar(options.seconds);
    table.PrintHeader(stdout);

    // The frames run in stretches up to the next decision tick, the next minute's row or
    // the end, all at fixed frame counts: the same seed gives the same run.
    const auto start = std::chrono::steady_clock::now();
    const long long total = FrameAt(options.seconds, dt);
    long long done = 0;
    long long tick = 1;
    long long minute = 1;
    while (done < total && !runtime.QuitRequested()) {
        const long long target = std::max(
            done + 1, std::min({FrameAt(static_cast<double>(tick) * AutoPlayer::c_DecisionInterval, dt),
                                FrameAt(static_cast<double>(minute) * c_RowEvery, dt), total}));
        done += backend.RunFrames(target - done).frames;
        if (done < target)
            break; // the game asked to quit
        while (FrameAt(static_cast<double>(minute) * c_RowEvery, dt) <= done) {
            bar.Clear();
            ProgressTable::Row row = ProgressTable::Read(runtime.scene(), static_cast<double>(minute) * c_RowEvery);
            row.prestiges = history.prestiges();
            row.skillsFired = autoplayer ? autoplayer->tally().skillsFired : 0;
            row.achievementsClaimed = autoplayer ? autoplayer->tally().achievementsClaimed : 0;
            row.dailyRewardsClaimed = autoplayer ? autoplayer->tally().dailyRewardsClaimed : 0;
            row.boosterSeconds = summary.boosterSeconds();
            row.offlineIncomeTaken = autoplayer ? autoplayer->tally().offlineIncomeTaken : 0;
            row.offlineCoins = autoplayer ? autoplayer->tally().offlineCoins : 0.0;
            row.dronesShot = autoplayer ? autoplayer->tally().dronesShot : 0;
            row.adOffersTaken = autoplayer ? autoplayer->tally().adOffersTaken : 0;
            table.Add(row, stdout);
            ++minute;
        }
        while (FrameAt(static_cast<double>(tick) * AutoPlayer::c_DecisionInterval, dt) <= done) {
            const double now = static_cast<double>(tick) * AutoPlayer::c_DecisionInterval;
            if (autoplayer)
                autoplayer->Decide(runtime.scene(), now);
            summary.Watch(runtime.scene(), now);
            history.Watch(runtime.scene(), now);
            ++tick;
        }
        bar.Update(static_cast<double>(done) * dt, SecondsSince(start));
    }
    Engine::HeadlessBackend::Progress result;
    result.frames = done;
    result.gameSeconds = static_cast<double>(done) * dt;
    result.wallSeconds = SecondsSince(start);
    bar.Finish(result.gameSeconds);
    runtime.Quit();

    summary.Print(stdout, runtime.scene(), result, options.seed, history, autoplayer.get());
    if (!table.CloseCsv(&error)) {
        std::fprintf(stderr, "shatterfield: %s\n", error.c_str());
        return 1;
    }
    // A run whose progress did not reach the disk has not done what it was asked.
    if (const std::string unsaved = runtime.prefs().UnsavedWarning(); !unsaved.empty()) {
        std::fprintf(stderr, "shatterfield: %s\n", unsaved.c_str());
        return 1;
    }
    return 0;
}

} // namespace App
