#pragma once
// Where the player's window opens: a pure rule over the usable bounds of the displays (the
// screen less its task bars), the window frame the system draws around it, and the window
// the player left last time. Window coordinates are those of the drawable client area; the
// frame (title bar, borders) lies around it and must fit on the display too.
//
// The rule: a saved window that still lies wholly on one display opens there as it was.
// Otherwise the window goes to the display that holds the saved window's centre, or else
// to the first (primary) display, at its saved size (540 x 960 the first time), shrunk
// with its shape kept until it fits that display; a saved one is moved just far enough to
// lie on the display, a first one is centred.
#include <optional>
#include <span>

namespace Engine {

struct ScreenRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    bool operator==(const ScreenRect&) const = default;
};

// The system's decorations around the client area, in screen units.
struct WindowFrame {
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
    bool operator==(const WindowFrame&) const = default;
};

class WindowPlacement {
public:
    // The portrait window of a first start, and the smallest the player can make it.
    static constexpr int DefaultWidth = 540;
    static constexpr int DefaultHeight = 960;
    static constexpr int MinimumWidth = 270;
    static constexpr int MinimumHeight = 480;
    // Assumed while the system does not tell its frame: a title bar above the window.
    static constexpr WindowFrame AssumedFrame{32, 0, 0, 0};

    // `usable`: every display's usable bounds, the primary first. `saved`: the window the
    // player left (ignored when it has no area or lies a million units out).
    static ScreenRect Place(std::span<const ScreenRect> usable, const std::optional<ScreenRect>& saved,
                            WindowFrame frame);
};

} // namespace Engine
