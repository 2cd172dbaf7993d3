// The window backend on SDL's offscreen driver: window events reach the game as focus
// changes, pointers and a quit, a frame is drawn in a handful of batched calls, and the
// player's window fits the screen and comes back where it was left.
#include "EngineFixture.h"
#include "ScreenRectPrinting.h"

#include "platform/GameObject.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/ui/Input.h"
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

// The player's window on the offscreen driver's one display (1024 x 768): the first one fits
// it in the portrait shape below the assumed title bar; where the player moves and sizes it
// is saved and comes back; a saved place that no display holds any more is fitted again.
TEST(SdlWindow, ThePlayersWindowFitsTheScreenAndOpensWhereItWasLeft)
{
    OffscreenDrivers drivers;
    EngineFixture f;
    auto placement = [](const SdlWindow& window) {
        ScreenRect r;
        SDL_GetWindowPosition(window.sdlWindow(), &r.x, &r.y);
        SDL_GetWindowSize(window.sdlWindow(), &r.w, &r.h);
        return r;
    };
    std::string error;
    SDL_Rect display{};
    {
        SdlWindow window(f.runtime);
        ASSERT_TRUE(window.OpenPlaced("Test", &error)) << error;
        ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &display), 0);
        const ScreenRect first = placement(window);
        EXPECT_GE(first.y - WindowPlacement::AssumedFrame.top, display.y);
        EXPECT_LE(first.y + first.h, display.y + display.h);
        EXPECT_GE(first.x, display.x);
        EXPECT_LE(first.x + first.w, display.x + display.w);
        EXPECT_EQ(first.h, display.h - WindowPlacement::AssumedFrame.top) << "the most of the height";
        EXPECT_NEAR(first.w * 16.0 / first.h, 9.0, 0.05);
        window.PumpEvents();
        EXPECT_FALSE(f.runtime.prefs().HasKey(SdlWindow::c_KeyX)) << "nothing moved yet";

        SDL_SetWindowSize(window.sdlWindow(), 300, 600);
        SDL_SetWindowPosition(window.sdlWindow(), 100, 50);
        window.PumpEvents();
        EXPECT_EQ(f.runtime.prefs().GetInt(SdlWindow::c_KeyX), 100);
        EXPECT_EQ(f.runtime.prefs().GetInt(SdlWindow::c_KeyY), 50);
        EXPECT_EQ(f.runtime.prefs().GetInt(SdlWindow::c_KeyWidth), 300);
        EXPECT_EQ(f.runtime.prefs().GetInt(SdlWindow::c_KeyHeight), 600);
    }
    {
        SdlWindow window(f.runtime);
        ASSERT_TRUE(window.OpenPlaced("Test", &error)) << error;
        EXPECT_EQ(placement(window), (ScreenRect{100, 50, 300, 600}));
    }
    f.runtime.prefs().SetInt(SdlWindow::c_KeyX, 5000); // on a display that is gone
    {
        SdlWindow window(f.runtime);
        ASSERT_TRUE(window.OpenPlaced("Test", &error)) << error;
        EXPECT_EQ(placement(window), (ScreenRect{display.x + display.w - 300, 50, 300, 600}));
    }
}

// Keys: the game hears Escape and the function keys in the frame they went down (not their
// repeats); F11 turns fullscreen on and off, Escape leaves it and does nothing in a window.
TEST(SdlWindow, KeysReachTheGameAndEscapeLeavesFullscreen)
{
    OffscreenDrivers drivers;
    EngineFixture f([](Scene&) {});
    SdlWindow window(f.runtime);
    std::string error;
    ASSERT_TRUE(window.Open("Test", 540, 960, &error)) << error;
    auto press = [&](SDL_Keycode key, bool repeat = false) {
        Push(SDL_KEYDOWN, [&](SDL_Event& e) {
            e.key.keysym.sym = key;
            e.key.repeat = repeat ? 1 : 0;
        });
        EXPECT_TRUE(window.PumpEvents());
    };

    press(SDLK_F1);
    EXPECT_TRUE(Input::GetKeyDown(Key::F1));
    EXPECT_FALSE(Input::GetKeyDown(Key::Escape));
    EXPECT_TRUE(window.PumpEvents());
    EXPECT_FALSE(Input::GetKeyDown(Key::F1)) << "one frame only";
    press(SDLK_F1, true);
    EXPECT_FALSE(Input::GetKeyDown(Key::F1)) << "a held key's repeat is no new press";

    press(SDLK_ESCAPE);
    EXPECT_TRUE(Input::GetKeyDown(Key::Escape));
    EXPECT_FALSE(window.fullscreen()) << "Escape in a window does nothing to it";
    press(SDLK_F11);
    EXPECT_TRUE(Input::GetKeyDown(Key::F11));
    EXPECT_TRUE(window.fullscreen());
    press(SDLK_ESCAPE);
    EXPECT_FALSE(window.fullscreen());
    press(SDLK_F11);
    press(SDLK_F11);
    EXPECT_FALSE(window.fullscreen());
}
