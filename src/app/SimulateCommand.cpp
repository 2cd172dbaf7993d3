#include "app/SimulateCommand.h"

#include "app/ContentStartup.h"

#include "platform/HeadlessBackend.h"
#include "platform/Runtime.h"
#include "platform/WallClock.h"
#include "scene/GameScene.h"

#include <unistd.h>

#include <cstdio>
#include <memory>

namespace App {

namespace {
void DrawProgress(double done, double total)
{
    constexpr int width = 40;
    const double fraction = total > 0.0 ? done / total : 1.0;
    const int filled = static_cast<int>(fraction * width);
    std::fprintf(stderr, "\r[");
    for (int i = 0; i < width; ++i)
        std::fputc(i < filled ? '#' : '.', stderr);
    std::fprintf(stderr, "] %5.1f%%  %.0f / %.0f game s", fraction * 100.0, done, total);
    std::fflush(stderr);
}
} // namespace

int RunSimulate(const SimulateOptions& options)
{
    const std::unique_ptr<GameContent> content = ContentStartup::Load();
    if (content == nullptr)
        return 1;
    // The game's clock moves with the simulated frames, starting from now.
    auto clock = std::make_shared<Engine::FakeWallClock>(Engine::SystemWallClock{}.UtcNow());
    Engine::RuntimeOptions runtimeOptions;
    runtimeOptions.dataDir = options.dataDir;
    runtimeOptions.seed = options.seed;
    runtimeOptions.clock = clock;
    runtimeOptions.echoInfo = options.verbose;

    Engine::Runtime runtime(runtimeOptions);
    std::string error;
    if (!runtime.Open(&error)) {
        std::fprintf(stderr, "shatterfield: %s\n", error.c_str());
        return 1;
    }
    GameScene::Register(*content);
    if (!runtime.LoadScene(GameScene::Name))
        return 1;

    Engine::HeadlessBackend backend(runtime, options.frameDelta);
    backend.SetSimulatedClock(clock.get());
    const bool terminal = isatty(STDERR_FILENO) != 0;
    bool drew = false;
    auto progress = [&](const Engine::HeadlessBackend::Progress& p) {
        if (!terminal || p.wallSeconds < 0.5)
            return;
        DrawProgress(p.gameSeconds, options.seconds);
        drew = true;
    };
    const auto result = backend.RunFor(options.seconds, progress);
    if (drew)
        std::fputc('\n', stderr);
    runtime.Quit();

    const double ratio = result.wallSeconds > 0.0 ? result.gameSeconds / result.wallSeconds : 0.0;
    std::printf("simulation finished\n");
    std::printf("  frames        %lld\n", result.frames);
    std::printf("  game seconds  %.3f\n", result.gameSeconds);
    std::printf("  wall seconds  %.3f\n", result.wallSeconds);
    std::printf("  ratio         %.1fx real time\n", ratio);
    std::printf("  seed          %llu\n", static_cast<unsigned long long>(options.seed));
    return 0;
}

} // namespace App
