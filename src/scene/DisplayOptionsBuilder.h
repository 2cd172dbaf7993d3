#pragma once
// Builds the options page's "Display" card (UI/Screens/PlayerScreen/Content/Tabs/Tab1/
// Display, 520 units below the page's top, under the general card): a title and three rows,
// "Numbers" (a button cycling the notation, with an example amount written in it), "Text
// size" (100 / 125 / 150 %) and "Reduced motion" (On / Off), each button wired to the
// display options, which it hands the captions to.
namespace Engine {
class Transform;
class Scene;
} // namespace Engine
class DisplayOptions;

class DisplayOptionsBuilder {
public:
    // The card on the options page under `screens` (the page is found, or made where the
    // screens are not built yet).
    static Engine::Transform& Build(Engine::Scene& scene, Engine::Transform& screens, DisplayOptions& options);

    static constexpr float c_FromPageTop = 520.0f;
};
