#pragma once
// Builds the contents of the ball screen: a header with the balls in play against the cap,
// the list of upgrade panels (one per kind, shown once the kind is unlocked, standing in
// unlock order) and, after them, the panel that buys the next kind. It wires the panels to
// the roster and the interface manager, and the roster to its panels; the ball popups come
// from BallPopupsBuilder, which must run first.
//
// Scene paths (index = kind id):
//   <content>/Header/BallCount
//   <content>/List/BallUpgradeUI[i]/SpawnButton, SpeedButton, DamageButton, InfoButton
//     (each buy button's price in its child "Price")
//   <content>/List/BallUnlockObject/UnlockButton
// Holding a buy button keeps buying (a HoldButton on it); a press buys once.
#include "platform/Scene.h"

namespace Engine {
class Transform;
}
namespace Vantor::Gameplay::Balls {
class BallManager;
}
class Popup_BallInfo;
class ResourceManager;
class ITutorial;
class UIManager;

class BallScreenBuilder {
public:
    static void Build(Engine::Scene& scene, Engine::Transform& content, UIManager& ui,
                      Vantor::Gameplay::Balls::BallManager& roster, ResourceManager& resources, ITutorial& tutorial,
                      Popup_BallInfo& info);

};
