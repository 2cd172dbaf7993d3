#pragma once
// The local network's video on screen: a canvas of its own over every canvas of the game,
// whose dark backdrop takes every press (the game beneath takes none while it shows), with
// a "Sponsored" line, the countdown to the reward, the sample video's title and its
// animation in an arena, a bar of the time played and, when the player may skip, the skip
// button. A press on the video is the network's click; the skip button is its skip.
//
// Lifecycle: built inactive by the network's Create under its object; Open shows it from the
// video's first frame, Play follows the network's timeline each frame, Close hides it.
#include "../Component.h"
#include "AdVideoAnimation.h"

#include <string>

namespace Engine {

class Button;
class GameObject;
class Image;
class LocalAdNetwork;
class Scene;
class TextLabel;
class Transform;

class LocalAdVideo : public Component {
public:
    // Over every canvas of the game.
    static constexpr int c_SortingOrder = 1000;

    static LocalAdVideo& Build(Scene& scene, Transform& parent, LocalAdNetwork& network);

    void Open(bool skippable, bool reducedMotion);
    void Play(double elapsed, double length);
    void Close();

    bool isOpen() const;
    // "Reward in 4 s", as the countdown says it `left` real seconds before the end.
    static std::string Countdown(double left);

    TextLabel* m_Countdown = nullptr;
    Button* m_SkipButton = nullptr;
    Image* m_Progress = nullptr;

private:
    AdVideoAnimation m_Animation;
    double m_Shown = 0.0; // the elapsed time the picture was last played to
};

} // namespace Engine
