#pragma once
// A drone crossing the play field with a cargo: it flies straight along its heading at its
// speed, and a tap that covers it shoots it down (Hit): coins or gems are paid where it
// was, with a floating amount and a burst, or a transmute wave starts there; every kind
// counts towards the drones-and-perks achievement and sounds the drone hit. Balls never
// meet it: it stands on the drones' layer, which only the tap attack tests.
//
// Lifecycle: cloned by the event manager as a child of a spawn location (taking its
// heading), then loaded with InitializeDrone; on every physics step its body's velocity is
// set to its heading times Speed; it ends when it is shot down, or when the countdown of
// the self-destruct timer on its template runs out (it has left the field by then).
#include "platform/Component.h"
#include "platform/Scene.h"

#include <array>

class ResourceManager;
class IUIManager;
class IAchievementManager;
class IAudioManager;
class EventManager;
namespace Engine {
class GameObject;
class Rigidbody2D;
} // namespace Engine

class Drone : public Engine::Component {
public:
    enum e_Cargo : int { Coins = 0, Gems = 1, Transmute = 2 };

    // Set at launch.
    ResourceManager* m_ResourceManager = nullptr;
    IUIManager* m_UIManager = nullptr;
    IAchievementManager* m_AchievementManager = nullptr;
    IAudioManager* m_AudioManager = nullptr;
    EventManager* m_EventManager = nullptr;

    // Authored on the template.
    float Speed = 1.0f; // world units per second
    Engine::Rigidbody2D* m_RB = nullptr;
    Engine::Template m_ExplosionCoins; // the burst where a coin drone was shot down
    Engine::Template m_ExplosionGems;  // the same for a gem drone
    Engine::Template m_Transmute;      // the wave of a transmute drone
    // The cargo's picture under the craft, one per kind; the one of its cargo is shown.
    std::array<Engine::GameObject*, 3> m_CargoIcons{};

    int Type = Coins;
    float Value = 0.0f; // coins or gems carried (0 for a transmute charge)

    void InitializeDrone(ResourceManager* resourceManager, IUIManager* uiManager, IAchievementManager* achievementManager,
                         IAudioManager* audioManager, EventManager* eventManager, int cargo, float amount);
    // Pays out and ends the drone; a drone already shot down pays nothing again.
    void Hit();
    bool IsShotDown() const { return m_IsShotDown; }

protected:
    void FixedUpdate() override;

private:
    void PayGems();
    void PayCoins();
    void StartTransmute();
    // `effect` cloned where the drone is, on its own in the field.
    void LeaveBehind(const Engine::Template& effect);

    bool m_IsShotDown = false;
};
