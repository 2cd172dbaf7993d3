/*
 * Works out the client rectangle for the player's window by plain arithmetic, without asking SDL
 * anything. Place first tries the saved window as it is; failing that, it picks a display, takes
 * the frame off it, and settles the size before the position, because the position's limits depend
 * on the final size.
 */
#include "WindowPlacement.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace Engine {

namespace {
// Beyond this, a saved value is no window a display ever held (a damaged save): ignored.
constexpr int c_Far = 1 << 20;

bool Sane(const ScreenRect& r)
{
    // Sizes of zero or less must be refused, because Place divides by the saved width and height.
    return r.w > 0 && r.h > 0 && r.w <= c_Far && r.h <= c_Far && std::abs(r.x) <= c_Far && std::abs(r.y) <= c_Far;
}

bool Inside(const ScreenRect& inner, const ScreenRect& outer)
{
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

bool Contains(const ScreenRect& r, long long x, long long y)
{
    // Right and bottom edges are excluded: where one display ends at x = 1920 and the next begins
    // there, that point belongs to the second.
    return x >= r.x && y >= r.y && x < static_cast<long long>(r.x) + r.w && y < static_cast<long long>(r.y) + r.h;
}

// The window with its frame around it.
ScreenRect Outer(const ScreenRect& client, WindowFrame frame)
{
    return {client.x - frame.left, client.y - frame.top, client.w + frame.left + frame.right,
            client.h + frame.top + frame.bottom};
}

// What is left of a display for the client area once the frame is taken off.
ScreenRect ClientArea(const ScreenRect& display, WindowFrame frame)
{
    return {display.x + frame.left, display.y + frame.top, std::max(1, display.w - frame.left - frame.right),
            std::max(1, display.h - frame.top - frame.bottom)};
}
} // namespace

ScreenRect WindowPlacement::Place(std::span<const ScreenRect> usable, const std::optional<ScreenRect>& saved,
                                  WindowFrame frame)
{
    const bool haveSaved = saved.has_value() && Sane(*saved);
    if (haveSaved)
        for (const ScreenRect& display : usable)
            if (Inside(Outer(*saved, frame), display))
                return *saved;

    // With no display known, one is made up that just holds the default window and its frame.
    ScreenRect display{0, 0, DefaultWidth + frame.left + frame.right, DefaultHeight + frame.top + frame.bottom};
    if (!usable.empty())
        display = usable.front();
    if (haveSaved) {
        const long long cx = static_cast<long long>(saved->x) + saved->w / 2;
        const long long cy = static_cast<long long>(saved->y) + saved->h / 2;
        for (const ScreenRect& candidate : usable)
            if (Contains(candidate, cx, cy)) {
                display = candidate;
                break;
            }
    }
    const ScreenRect area = ClientArea(display, frame);

    ScreenRect placed{0, 0, haveSaved ? saved->w : DefaultWidth, haveSaved ? saved->h : DefaultHeight};
    if (placed.w > area.w || placed.h > area.h) {
        // Shrunk as a whole: the shape stays.
        const double scale = std::min(static_cast<double>(area.w) / placed.w, static_cast<double>(area.h) / placed.h);
        // A client area 668 high scales 540 x 960 by 668 / 960, and the width of 375.75 is floored
        // to 375. The clamp keeps rounding from reaching 0 or passing the area.
        placed.w = std::clamp(static_cast<int>(std::floor(placed.w * scale)), 1, area.w);
        placed.h = std::clamp(static_cast<int>(std::floor(placed.h * scale)), 1, area.h);
    }
    if (haveSaved) {
        // The size fits the area by now, so the upper limit is never below the lower, as
        // std::clamp requires. On an area from 0 to 1920, a 540 wide window saved at x = 1700
        // moves to 1380.
        placed.x = std::clamp(saved->x, area.x, area.x + area.w - placed.w);
        placed.y = std::clamp(saved->y, area.y, area.y + area.h - placed.h);
    } else {
        // On a 1920 x 1080 display with a 32 high title bar, y is 32 + (1048 - 960) / 2 = 76.
        placed.x = area.x + (area.w - placed.w) / 2;
        placed.y = area.y + (area.h - placed.h) / 2;
    }
    return placed;
}

} // namespace Engine
