#pragma once
// Builds the screens of the bottom bar and the bar itself, and wires them into the interface
// manager: six screens between the status bar and the bottom bar (balls, cards, upgrades,
// shop, player, achievements), each hidden behind a fade at 0 with a backdrop, a title, a
// close cross and a "Content" object that the parts of the game fill; the two tab carousels
// (upgrades: coin and gem modules; player: profile and options); the bottom bar's six
// buttons with their icons, captions, locks and badges; and the three dimming layers.
// Holds nothing itself.
namespace Engine {
class Scene;
class Transform;
} // namespace Engine
class UIManager;

namespace ScreensBuilder {

// The layers of the interface it builds into (InterfaceBuilder::Result).
struct Layers {
    Engine::Scene* scene = nullptr;
    Engine::Transform* screens = nullptr;
    Engine::Transform* bottomBar = nullptr;
    Engine::Transform* dimBackground = nullptr;
    Engine::Transform* dimScreens = nullptr;
    Engine::Transform* dimEverything = nullptr;
};

// The screens' object names under UI/Screens and their titles, by screen id.
inline constexpr const char* ScreenNames[] = {"BallScreen", "ItemsScreen", "UpgradeScreen",
                                              "ShopScreen", "PlayerScreen", "AchievementsScreen"};
inline constexpr const char* ScreenTitles[] = {"Balls", "Cards", "Upgrades", "Shop", "Player", "Achievements"};

// Builds everything into `layers` and wires it into `ui` (the screen buttons read the
// tutorial through it as they start).
void Build(const Layers& layers, UIManager& ui);

} // namespace ScreensBuilder
