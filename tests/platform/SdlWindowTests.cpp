// The window backend on SDL's offscreen driver: window events reach the game as focus
// changes, pointers and a quit, and a frame is drawn in a handful of batched calls.
#include "EngineFixture.h"

#include "platform/GameObject.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/ui/InputState.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

using namespace Engine;
using TestSupport::EngineFixture;
using TestSupport::Recorder;

namespace {
struct OffscreenDrivers {
    OffscreenDrivers()
    {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        setenv("SDL_RENDER_DRIVER", "software", 1);
    }
};

void Push(Uint32 type, std::function<void(SDL_Event&)> fill = {})
{
    SDL_Event event{};
    event.type = type;
    if (fill)
        fill(event);
    SDL_PushEvent(&event);
}
} // namespace

TEST(SdlWindow, WindowEventsReachTheGame)
{
    OffscreenDrivers drivers;
    std::vector<std::string> journal;
    EngineFixture f([&](Scene& s) { s.CreateObject("Manager").AddComponent<Recorder>(journal); });
    SdlWindow window(f.runtime);
    std::string error;
    ASSERT_TRUE(window.Open("Test", 540, 960, &error)) << error;
    EXPECT_EQ(window.drawableSize(), (Vector2{540, 960}));
    ASSERT_EQ(InputState::Current(), &window.input());

    Push(SDL_WINDOWEVENT, [](SDL_Event& e) { e.window.event = SDL_WINDOWEVENT_FOCUS_LOST; });
    Push(SDL_WINDOWEVENT, [](SDL_Event& e) { e.window.event = SDL_WINDOWEVENT_FOCUS_GAINED; });
    Push(SDL_MOUSEBUTTONDOWN, [](SDL_Event& e) {
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = 100;
        e.button.y = 200;
    });
    journal.clear();
    EXPECT_TRUE(window.PumpEvents());
    EXPECT_EQ(journal, (std::vector<std::string>{"Manager:Blur", "Manager:Focus"}));
    ASSERT_EQ(window.input().touches().size(), 1u);
    EXPECT_EQ(window.input().touches()[0].position, (Vector2{100, 200}));

    Push(SDL_QUIT);
    EXPECT_FALSE(window.PumpEvents());
}
