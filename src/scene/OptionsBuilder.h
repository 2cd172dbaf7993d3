#pragma once
// Builds the options page's general card and its version line:
//   UI/Screens/PlayerScreen/Content/Tabs/Tab1/General   at the top of the page (its top
//       500 units): the title and three rows, "60 FPS", "Music" and "Sound effects", each
//       a label, the switch's "On" / "Off" (State) and the switch (Toggle)
//   UI/Screens/PlayerScreen/Content/Tabs/Tab1/Version   "Game version: ..." at its bottom
// The display card sits below the general one, from 520 units under the page's top.
namespace Engine {
class Scene;
class TextLabel;
class Transform;
} // namespace Engine
class GUIToggle;

class OptionsBuilder {
public:
    struct Result {
        GUIToggle* frameRate = nullptr;
        GUIToggle* music = nullptr;
        GUIToggle* effects = nullptr;
        Engine::TextLabel* version = nullptr;
    };
    // `screens` is the interface's layer of screens, which holds the player screen, and
    // `bottomBar` the layer of the bottom bar with the button that opens it.
    static Result Build(Engine::Scene& scene, Engine::Transform& screens, Engine::Transform& bottomBar);

    static constexpr float c_CardTop = 10.0f;     // under the page's top
    static constexpr float c_CardHeight = 480.0f; // so it ends 490 units down
};
