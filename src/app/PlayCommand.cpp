#include "app/PlayCommand.h"

#include "platform/Application.h"
#include "platform/DataDirectory.h"
#include "platform/HeadlessBackend.h"
#include "platform/Runtime.h"
#include "scene/GameScene.h"

#include <csignal>
#include <cstdio>

namespace App {

namespace {
volatile std::sig_atomic_t g_Stop = 0;
void OnSignal(int) { g_Stop = 1; }
} // namespace

int RunPlay(const PlayOptions& options)
{
    Engine::RuntimeOptions runtimeOptions;
    runtimeOptions.dataDir = Engine::DataDirectory::Resolve(options.dataDir);
    runtimeOptions.seed = static_cast<std::uint64_t>(Engine::SystemWallClock{}.UtcNow().time_since_epoch().count());

    Engine::Runtime runtime(runtimeOptions);
    std::string error;
    if (!runtime.Open(&error)) {
        std::fprintf(stderr, "shatterfield: %s\n", error.c_str());
        return 1;
    }
    GameScene::Register();
    if (!runtime.LoadScene(GameScene::Name))
        return 1;

    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    runtime.log().Info("shatterfield " + Engine::Application::version() + " running without a window (saved game in " +
                       *runtimeOptions.dataDir + "); press Ctrl-C to quit");
    Engine::HeadlessBackend backend(runtime);
    backend.RunRealTime([] { return g_Stop == 0; });
    runtime.SetFocus(false);
    runtime.Quit();
    return 0;
}

} // namespace App
