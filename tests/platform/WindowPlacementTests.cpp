// Where the player's window opens, over a table of screens: a first window fits the usable
// bounds of the primary display in the portrait shape, with its title bar on the screen; a
// saved window comes back as it was while a display still holds it wholly, and is otherwise
// moved onto a display and shrunk to fit with its shape kept.
#include "ScreenRectPrinting.h"
#include "platform/sdl/WindowPlacement.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <vector>

using namespace Engine;

namespace {
struct Case {
    const char* name;
    std::vector<ScreenRect> usable; // primary first
    std::optional<ScreenRect> saved;
    WindowFrame frame;
    ScreenRect expected;
};

constexpr WindowFrame c_TitleBar{30, 0, 0, 0};
constexpr WindowFrame c_Borders{28, 4, 4, 4};

const Case c_Cases[] = {
    // First windows: the full 540 x 960 where it fits, else the most of the height in 9:16.
    {"1366 x 768 laptop, task bar below", {{0, 0, 1366, 728}}, std::nullopt, c_TitleBar, {487, 30, 392, 698}},
    {"1366 x 768 without a task bar", {{0, 0, 1366, 768}}, std::nullopt, c_TitleBar, {475, 30, 415, 738}},
    {"1920 x 1080, task bar below", {{0, 0, 1920, 1040}}, std::nullopt, c_TitleBar, {690, 55, 540, 960}},
    {"800 x 600", {{0, 0, 800, 600}}, std::nullopt, c_Borders, {240, 28, 319, 568}},
    {"portrait 1080 x 1920", {{0, 0, 1080, 1920}}, std::nullopt, c_TitleBar, {270, 495, 540, 960}},
    {"first window on the primary display only",
     {{1920, 0, 1080, 1920}, {0, 0, 1366, 768}}, std::nullopt, c_TitleBar, {2190, 495, 540, 960}},
    {"a task bar at the top", {{0, 40, 1366, 728}}, std::nullopt, c_TitleBar, {487, 70, 392, 698}},
    // Saved windows.
    {"saved and still wholly on the screen", {{0, 0, 1920, 1040}}, ScreenRect{100, 60, 600, 900}, c_TitleBar,
     {100, 60, 600, 900}},
    {"saved on a second display that is still there", {{0, 0, 1366, 728}, {1366, -300, 1080, 1920}},
     ScreenRect{1500, 100, 540, 960}, c_TitleBar, {1500, 100, 540, 960}},
    {"saved on a second display that is gone", {{0, 0, 1920, 1040}}, ScreenRect{2500, 100, 540, 960}, c_TitleBar,
     {1380, 80, 540, 960}},
    {"saved off the left and top edges", {{0, 0, 1920, 1040}}, ScreenRect{-300, -200, 540, 960}, c_TitleBar,
     {0, 30, 540, 960}},
    {"saved with its title bar above the screen", {{0, 0, 1920, 1040}}, ScreenRect{200, 10, 540, 960}, c_TitleBar,
     {200, 30, 540, 960}},
    {"saved on a larger screen than today's", {{0, 0, 1366, 728}}, ScreenRect{300, 40, 720, 1280}, c_TitleBar,
     {300, 30, 392, 698}},
    {"saved wide, shrunk in its own shape", {{0, 0, 800, 600}}, ScreenRect{0, 0, 1200, 900}, c_Borders,
     {4, 28, 757, 568}},
    {"saved with no area", {{0, 0, 1920, 1040}}, ScreenRect{50, 50, 0, 960}, c_TitleBar, {690, 55, 540, 960}},
    {"saved values of a damaged store", {{0, 0, 1920, 1040}}, ScreenRect{2147483647, -2147483647, 540, 960},
     c_TitleBar, {690, 55, 540, 960}},
    // No display reported: the first window as it is.
    {"no display", {}, std::nullopt, c_TitleBar, {0, 30, 540, 960}},
};
} // namespace

TEST(WindowPlacement, FitsTheUsableBoundsInThePortraitShapeAndRestoresWhatIsStillOnAScreen)
{
    for (const Case& c : c_Cases) {
        SCOPED_TRACE(c.name);
        const ScreenRect placed = WindowPlacement::Place(c.usable, c.saved, c.frame);
        EXPECT_EQ(placed, c.expected);
        if (c.usable.empty())
            continue;
        // Frame and all on one display.
        const ScreenRect outer{placed.x - c.frame.left, placed.y - c.frame.top, placed.w + c.frame.left + c.frame.right,
                               placed.h + c.frame.top + c.frame.bottom};
        bool onADisplay = false;
        for (const ScreenRect& d : c.usable)
            onADisplay = onADisplay || (outer.x >= d.x && outer.y >= d.y && outer.x + outer.w <= d.x + d.w &&
                                        outer.y + outer.h <= d.y + d.h);
        EXPECT_TRUE(onADisplay) << placed;
        // The shape it started from, to the pixel.
        const ScreenRect shape = c.saved && c.saved->w > 0 && c.saved->x < (1 << 20)
                                     ? *c.saved
                                     : ScreenRect{0, 0, WindowPlacement::DefaultWidth, WindowPlacement::DefaultHeight};
        EXPECT_LE(std::abs(placed.w * shape.h - placed.h * shape.w), std::max(shape.w, shape.h)) << placed;
    }
}
