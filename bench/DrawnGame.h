#pragma once
// The shipped game of ShippedGame.h as the frame benchmarks draw it: the dense content, the
// interface font lent to the runtime before the scene is built (labels measure and draw with
// it, as in the window), a fake clock and a temporary data folder, in a 540 x 960 window at
// frames of 1/60 s. The runtime is declared last, so it goes before the font it borrows.
//   Open             the game, started
//   SpawnBalls       the 500 balls, flown until they have spread out (false when one left)
//   Frame            one frame: the clock moved, the game's frame, the draw list built from
//                    the scene and handed to a renderer
#include "ShippedGame.h"

#include "platform/ui/DrawList.h"
#include "platform/ui/UISystem.h"

#include "platform/sdl/FontLocator.h"
#include "platform/sdl/SdlFont.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string>

namespace BenchGame {

constexpr int c_Width = 540;
constexpr int c_Height = 960;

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

    template <class Renderer>
    void Frame(Renderer& renderer, Engine::DrawList& list)
    {
        clock->AdvanceSeconds(c_FrameDelta);
        runtime->Frame(c_FrameDelta);
        Engine::UISystem::Of(runtime->scene()).BuildDrawList(list, {static_cast<float>(c_Width), static_cast<float>(c_Height)});
        renderer.Draw(list);
    }

    // Spawns the balls, then runs `frame` until they have spread out; false (the benchmark
    // skipped with the reason) when not all of them stayed in play.
    template <class OneFrame>
    bool SpawnBalls(benchmark::State& state, OneFrame&& frame)
    {
        auto& roster = Roster(*runtime);
        for (int i = 0; i < c_Balls; ++i)
            roster.SpawnBall(0, false);
        for (int i = 0; i < static_cast<int>(c_WarmUpSeconds / c_FrameDelta); ++i)
            frame();
        if (roster.BallCount() != c_Balls) {
            state.SkipWithError("the balls did not all stay in play");
            return false;
        }
        return true;
    }
};

} // namespace BenchGame
