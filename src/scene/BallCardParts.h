#pragma once
// The pieces the ball screen and the ball popups are laid out from: an object pinned at a
// point of its parent with a fixed size, a ball picture over its glow, a caption with its
// value on one line, and a buy button with a coin icon before its price. Sizes are canvas
// units; every colour and type size comes from UiKit.
#include "platform/Scene.h"
#include "platform/Vector.h"

#include <string>

namespace Engine {
class Button;
class GameObject;
class Image;
class TextLabel;
class Transform;
} // namespace Engine
struct SpriteData;

class BallCardParts {
public:
    // `object` pinned with its pivot at `anchor` (fractions of the parent's rect, 0,0 the
    // bottom left), `at` from there, `size` big.
    static Engine::GameObject& Place(Engine::GameObject& object, Engine::Vector2 anchor, Engine::Vector2 size,
                                     Engine::Vector2 at);
    // An empty object placed so.
    static Engine::GameObject& Box(Engine::Scene& scene, Engine::Transform& parent, const std::string& name,
                                   Engine::Vector2 anchor, Engine::Vector2 size, Engine::Vector2 at);

    struct Picture {
        Engine::Image* glow = nullptr;
        Engine::Image* ball = nullptr;
    };
    // A glow filling `parent` and the ball picture over it at `ballShare` of its size.
    static Picture BallPicture(Engine::Scene& scene, Engine::Transform& parent, const SpriteData& sprites,
                               float ballShare = 0.6f);

    // A line in `parent`: `caption` (muted) at its left and the returned value label at its
    // right, both `fontSize`.
    static Engine::TextLabel& CaptionedValue(Engine::Scene& scene, Engine::Transform& parent, const std::string& name,
                                             const std::string& caption, float fontSize);

    // A buy button with a coin icon and its price label (child "Price", returned in *price).
    static Engine::Button& PriceButton(Engine::Scene& scene, Engine::Transform& parent, const std::string& name,
                                       const SpriteData& sprites, float fontSize, Engine::TextLabel** price);

    // A highlight ring `outset` around `target`, its sibling drawn just behind it (named
    // after it + "Focus"), hidden.
    static Engine::GameObject& Focus(Engine::Scene& scene, Engine::GameObject& target, float outset);
};
