/*
 * Runs a windowed session from the display check to the exit code. Content is loaded first, then
 * the runtime is set up and opened, the window is opened on it, and the scene is registered and
 * loaded. After that either a fixed number of frames is stepped for a picture or the window runs
 * its own loop. A failure in any of these stages returns 1 before play begins.
 */
#include "app/PlayCommand.h"

#include "app/ContentStartup.h"

#include "platform/Application.h"
#include "platform/DataDirectory.h"
#include "platform/Runtime.h"
#include "platform/services/AdBehaviour.h"
#include "platform/sdl/SdlWindow.h"
#include "scene/GameScene.h"

#include <cmath>
#include <cstdio>

namespace App {

int RunPlay(const PlayOptions& options)
{
    std::string why;
    if (!Engine::SdlWindow::DisplayAvailable(&why)) {
        std::fprintf(stderr,
                     "shatterfield: %s.\n"
                     "Play headless with `shatterfield simulate --seconds N`, or set SDL_VIDEODRIVER "
                     "(for example SDL_VIDEODRIVER=offscreen) to draw without a screen.\n",
                     why.c_str());
        return 1;
    }
    // Declared before the runtime and the window, so it is destroyed after both.
    const std::unique_ptr<GameContent> content = ContentStartup::Load();
    if (content == nullptr)
        return 1;
    Engine::RuntimeOptions runtimeOptions;
    runtimeOptions.dataDir = Engine::DataDirectory::Resolve(options.dataDir);
    // The clock's tick count makes the seed differ from run to run; the advert behaviour below is
    // given the same seed.
    runtimeOptions.seed = static_cast<std::uint64_t>(Engine::SystemWallClock{}.UtcNow().time_since_epoch().count());

    Engine::Runtime runtime(runtimeOptions);
    // Text that Parse does not recognise leaves the mode as it was.
    if (const auto mode = Engine::VisualQuality::Parse(options.quality))
        runtime.quality().SetMode(*mode);
    // An empty option counts as "watch".
    if (const auto ads = Engine::AdBehaviour::Parse(options.ads.empty() ? "watch" : options.ads, runtimeOptions.seed))
        Engine::AdBehaviour::Current() = *ads;
    std::string error;
    if (!runtime.Open(&error)) {
        std::fprintf(stderr, "shatterfield: %s\n", error.c_str());
        return 1;
    }
    Engine::SdlWindow window(runtime);
    // A screenshot is a picture of the portrait size wherever it is taken; the player's
    // window fits the screen and opens where it was left.
    const bool opened = options.screenshot ? window.Open("Shatterfield", Engine::WindowPlacement::DefaultWidth,
                                                         Engine::WindowPlacement::DefaultHeight, &error)
                                           : window.OpenPlaced("Shatterfield", &error);
    if (!opened) {
        std::fprintf(stderr, "shatterfield: %s\n", error.c_str());
        return 1;
    }
    // The scene has to be registered before it can be loaded by its name.
    GameScene::Register(*content);
    if (!runtime.LoadScene(GameScene::Name))
        return 1;

    int status = 0;
    if (options.screenshot) {
        const double delta = 1.0 / 60.0;
        // 1/60 has no exact binary form, so the quotient is rounded instead of cut: 2 seconds
        // gives 120 frames, even if the division lands just below.
        const long long frames = std::llround(options.screenshotAfter / delta);
        // PumpEvents returning false ends the stepping early, but the picture is still drawn and
        // saved.
        for (long long i = 0; i < frames && window.PumpEvents(); ++i)
            window.Step(delta);
        window.Render();
        if (!window.SavePng(*options.screenshot, &error)) {
            std::fprintf(stderr, "shatterfield: %s\n", error.c_str());
            status = 1;
        }
    } else {
        runtime.log().Info("shatterfield " + Engine::Application::version() + " (saved game in " +
                           *runtimeOptions.dataDir + ")");
        window.Run();
    }
    // Focus is dropped and the runtime quit before the unsaved warning is read, so the warning
    // reflects the state after shutdown. It makes the exit code 1 even when the picture was saved.
    runtime.SetFocus(false);
    runtime.Quit();
    // The window said so while it was open; the exit code says it to whoever started us.
    if (const std::string unsaved = runtime.prefs().UnsavedWarning(); !unsaved.empty()) {
        std::fprintf(stderr, "shatterfield: %s\n", unsaved.c_str());
        status = 1;
    }
    return status;
}

} // namespace App
