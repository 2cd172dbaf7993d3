#pragma once
// The card that a coin module slot and a gem module slot share: the module's picture at the
// left; its title, wrapped description and a bar of the level against the maximum in the
// middle; its level and a buy button with the price (behind a coin) at the right. The slots'
// builders add what differs (the lock, the gem on the button) and wire the widgets into
// their component. Static, no instances.
//
// Scene paths under the card: Picture/Image, Title/Text, Description/Text, Slider (with
// Slider/Fill and Slider/MinMax), Level/Text, UpgradeButton (its price in "Price").
#include "platform/Vector.h"

#include <string>

namespace Engine {
class Button;
class GameObject;
class Image;
class ProgressBar;
class Scene;
class TextLabel;
class Transform;
} // namespace Engine
struct SpriteData;

class ModuleSlotCard {
public:
    ModuleSlotCard() = delete;

    // The widgets a slot component reads and writes.
    struct Widgets {
        Engine::GameObject* card = nullptr;
        Engine::Image* picture = nullptr;
        Engine::TextLabel* title = nullptr;
        Engine::TextLabel* description = nullptr;
        Engine::ProgressBar* slider = nullptr;
        Engine::TextLabel* sliderText = nullptr;
        Engine::TextLabel* level = nullptr;
        Engine::Button* buy = nullptr;
        Engine::TextLabel* price = nullptr;
    };

    // The look that tells coin and gem slots apart.
    struct Tint {
        Engine::Color level; // the level label
        Engine::Color fill;  // the level bar's fill
    };

    // Canvas units inside a card.
    static constexpr float c_Pad = 22.0f;

    // The card `name` in `parent` (whose width it fills), `height` units tall from `top`
    // units below the parent's top.
    static Widgets Build(Engine::Scene& scene, Engine::Transform& parent, const std::string& name, float top,
                         float height, const SpriteData& sprites, Tint tint);
    // Where the middle column starts: for what a slot lays over the card.
    static float MiddleLeft();
};
