#pragma once
// The shipped game of ShippedGame.h as the frame benchmarks draw it: the dense content, the
// interface font lent to the runtime before the scene is built (labels measure and draw with
// it, as in the window), a fake clock and a temporary data folder. The runtime is declared
// last, so it goes before the font it borrows.
#include "ShippedGame.h"

#include "platform/sdl/FontLocator.h"
#include "platform/sdl/SdlFont.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string>

namespace BenchGame {

struct DrawnGame {
    GameContent content;
    Engine::SdlFont font;
    std::optional<TempDataDir> dataDir;
    std::shared_ptr<Engine::FakeWallClock> clock;
    std::unique_ptr<Engine::Runtime> runtime;

    // Opens the game with its data in a folder named after `name`; on failure skips the
    // benchmark with the reason and returns false.
    bool Open(benchmark::State& state, const std::string& name)
    {
        content = DenseContent();
        if (content.Layouts.empty()) {
            state.SkipWithError("the shipped content did not load");
            return false;
        }
        std::string error;
        const std::string fontPath = Engine::FontLocator::FindInterfaceFont();
        if (fontPath.empty() || !font.Open(fontPath, &error)) {
            state.SkipWithError("no interface font");
            return false;
        }
        dataDir.emplace(name);
        clock = std::make_shared<Engine::FakeWallClock>(Engine::SystemWallClock{}.UtcNow());
        runtime = OpenGame(content, dataDir->path(), clock, &error, &font, &font);
        if (runtime == nullptr) {
            state.SkipWithError(error.c_str());
            return false;
        }
        return true;
    }
};

} // namespace BenchGame
