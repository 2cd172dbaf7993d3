// GameCalls: the drone events, launched at once so that a script need not wait for the
// countdown, and counted in the field.
#include "app/GameCalls.h"

#include "platform/GameObject.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"
#include "playfield/Drone.h"
#include "playfield/EventManager.h"
#include "playfield/TouchDamage.h"

#include <string>

namespace App {

namespace {
// The position in this array is the number given to EventManager's LaunchDrone, so reordering the
// names changes what each word launches. The loop in CargoKind counts to 3 and must follow the
// array's length.
constexpr const char* c_CargoNames[] = {"coins", "gems", "transmute"};

// The cargo kind named by `word` ("coins", "gems", "transmute" or 0 to 2), or -1.
int CargoKind(const std::string& word)
{
    // "gems" and "1" both give 1. The comparison is exact, so "Gems" and "01" give -1.
    for (int kind = 0; kind < 3; ++kind)
        if (word == c_CargoNames[kind] || word == std::to_string(kind))
            return kind;
    return -1;
}

// Null when either the object or its component is missing; each handler tests for it before use.
EventManager* Events(Engine::Scene& scene)
{
    Engine::GameObject* object = scene.Find("EventManager");
    return object != nullptr ? object->GetComponent<EventManager>() : nullptr;
}
} // namespace

// LaunchDrone adds a drone, ShootDrones taps at those in the field and DroneCount only reads. The
// last two search below the event manager's object, so a drone placed elsewhere in the scene is
// not seen.
void GameCalls::AddDrones()
{
    Add("LaunchDrone",
        "LaunchDrone KIND: a drone carrying coins, gems or transmute (or 0, 1, 2) from a random spawn location, "
        "now; answers its cargo value",
        [this](const Args& args) {
            // Checking the kind here means the second CargoKind call below cannot return -1.
            if (args.size() != 1 || CargoKind(args[0]) < 0)
                return Result::Fail("usage: LaunchDrone coins|gems|transmute");
            EventManager* events = Events(m_Runtime.scene());
            if (events == nullptr)
                return Result::Fail("the scene has no EventManager");
            const Drone* drone = events->LaunchDrone(CargoKind(args[0]));
            if (drone == nullptr)
                return Result::Fail("no drone was launched (no spawn location)");
            return Result::Ok(Number(drone->Value));
        });
    Add("ShootDrones", "ShootDrones: a tap of the field's tap attack at every drone in the field; answers the drones shot down",
        [this](const Args& args) {
            if (!args.empty())
                return Result::Fail("usage: ShootDrones");
            EventManager* events = Events(m_Runtime.scene());
            Engine::GameObject* touchObject = m_Runtime.scene().Find("TouchDamage");
            TouchDamage* touch = touchObject != nullptr ? touchObject->GetComponent<TouchDamage>() : nullptr;
            if (events == nullptr || touch == nullptr)
                return Result::Fail("the scene has no EventManager or TouchDamage");
            int shot = 0;
            for (Drone* drone : events->gameObject().GetComponentsInChildren<Drone>()) {
                // Drones already down get no tap and do not add to the answer.
                if (drone->IsShotDown() || drone->gameObject().IsDestroyed())
                    continue;
                touch->SpawnDamageToPosition(drone->transform().position());
                // The drone was not down before the tap, so being down now counts as one. If five
                // are tapped and two survive, the answer is 3.
                shot += drone->IsShotDown() ? 1 : 0;
            }
            return Result::Ok(std::to_string(shot));
        });
    Add("DroneCount", "DroneCount: the drones in the field that can still be shot down", [this](const Args& args) {
        if (!args.empty())
            return Result::Fail("usage: DroneCount");
        EventManager* events = Events(m_Runtime.scene());
        if (events == nullptr)
            return Result::Fail("the scene has no EventManager");
        int count = 0;
        // Counts by the same test that ShootDrones uses to pick its targets.
        for (const Drone* drone : events->gameObject().GetComponentsInChildren<Drone>())
            if (!drone->IsShotDown() && !drone->gameObject().IsDestroyed())
                ++count;
        return Result::Ok(std::to_string(count));
    });
}

} // namespace App
