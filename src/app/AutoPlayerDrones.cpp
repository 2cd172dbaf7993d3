// AutoPlayer: the drones that cross the field, shot down with a tap as a player would,
// counting each one it brings down. Only a drone over the open field can be tapped: one
// still outside its sides, or behind the status bar or the bottom buttons, waits until it
// flies in.
#include "app/AutoPlayer.h"

#include "content/FieldBounds.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "playfield/Drone.h"
#include "playfield/TouchDamage.h"

#include <vector>

namespace App {

namespace {
// Inside the outer wall, between the status bar's band and the bottom buttons' band.
constexpr FieldBounds c_TappableField{{-4.3f, -6.6f}, {4.3f, 6.4f}};

bool Flying(const Drone& drone) { return !drone.IsShotDown() && !drone.gameObject().IsDestroyed(); }
} // namespace

void AutoPlayer::ShootDrones(Engine::Scene& scene)
{
    Engine::GameObject* events = scene.Find("EventManager");
    Engine::GameObject* touchObject = scene.Find("TouchDamage");
    TouchDamage* touch = touchObject != nullptr ? touchObject->GetComponent<TouchDamage>() : nullptr;
    if (events == nullptr || touch == nullptr)
        return;
    const std::vector<Drone*> drones = events->GetComponentsInChildren<Drone>();
    for (Drone* target : drones) {
        const Engine::Vector3 at = target->transform().position();
        if (!Flying(*target) || !c_TappableField.Contains({at.x, at.y}))
            continue;
        std::vector<bool> before;
        for (const Drone* drone : drones)
            before.push_back(Flying(*drone));
        touch->SpawnDamageToPosition(at);
        // One tap may bring down two drones that cross each other.
        for (std::size_t i = 0; i < drones.size(); ++i)
            if (before[i] && !Flying(*drones[i]))
                ++m_Tally.dronesShot;
    }
}

} // namespace App
