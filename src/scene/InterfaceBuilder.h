#pragma once
// Builds the interface of the scene: the canvas, its layers from the bottom up, the
// floating-text template and the interface manager with the authored number table.
// The layers, in drawing order (each a full-canvas object under "UI"):
//   FloatingTextPositionGameplay  the play field's floating texts
//   LevelUpMoment                 the level-up banner over the field
//   FieldControls                 the skill bar, the mana bar and the perk notice
//   DimBackground                 the lowest dimming layer
//   Screens                       the screens of the bottom bar
//   DimScreens                    dims the screens under their plain popups
//   StatusBar, BottomBar          always over the screens
//   SaveNotice
//   TutorialHints                 the tutorial's pointers at the controls to use
//   DimEverything                 under the typed popups
//   Popups                        every popup panel
//   TutorialPopupHints            the tutorial's pointers at the controls of a popup
//   FloatingTextPositionUI        the interface's floating texts, over everything
//   Overlay                       development builds: the developer panel and frame rate
namespace Engine {
class Scene;
class Transform;
} // namespace Engine
struct GameContent;
class DisplayOptions;
class UIManager;

class InterfaceBuilder {
public:
    struct Result {
        Engine::Transform* canvas = nullptr;
        UIManager* ui = nullptr;
        Engine::Transform* fieldControls = nullptr;
        Engine::Transform* dimBackground = nullptr;
        Engine::Transform* screens = nullptr;
        Engine::Transform* dimScreens = nullptr;
        Engine::Transform* bottomBar = nullptr;
        Engine::Transform* dimEverything = nullptr;
        Engine::Transform* popups = nullptr;
        Engine::Transform* overlay = nullptr;
        DisplayOptions* displayOptions = nullptr;
    };
    static Result Build(Engine::Scene& scene, const GameContent& content);
};
