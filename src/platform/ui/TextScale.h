#pragma once
// How much larger than authored the interface's text is drawn (1, 1.25, 1.5 ...): the
// player's text size. One value per running engine, 1 until the game sets it; text labels
// that follow it (TextLabel::SetFollowsTextScale) lay themselves out again when it changes.
// Without a runtime it reads 1.
namespace Engine {

class TextScale {
public:
    TextScale() = delete;

    static float Current();
    // Values at or below 0 are ignored.
    static void Set(float scale);
};

} // namespace Engine
