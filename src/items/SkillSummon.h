#pragma once
// What the three summoning skills share: firing clones the kind's ball template into the
// play field at the point under the button (at the roster's spawn point when the button
// lies outside the field), turned by a random whole angle from -45 to 44 degrees, hands it
// the roster's spawn point, the resource manager and the interface, has it read its stats,
// and starts the cooldown at once. The ball then lives by its own rules until its lives
// are used up. SkillMeteorBall, SkillBlackHole and SkillBlockMoneyBall name the template.
//
// Lifecycle: built by the skill bar's builder, wired with the template of its kind's ball.
#include "items/Skill.h"
#include "platform/Scene.h"
#include "platform/physics/Aabb.h"

class ResourceManager;
class IUIManager;
namespace Vantor::Gameplay::Balls {
class Ball;
class BallManager;
} // namespace Vantor::Gameplay::Balls

class SkillSummon : public Skill {
public:
    Vantor::Gameplay::Balls::BallManager* m_BallManager = nullptr;
    ResourceManager* m_ResourceManager = nullptr;
    IUIManager* m_UIManager = nullptr;
    // Where summoned balls go, and the area inside the field's walls (world units): a button
    // whose point lies outside it summons at the roster's spawn point instead.
    Engine::Transform* m_PlayField = nullptr;
    Engine::Aabb m_FieldArea;

    // The ball summoned last (null before the first, or when its template made no ball).
    Vantor::Gameplay::Balls::Ball* lastSummoned() const { return m_LastSummoned; }

protected:
    virtual const Engine::Template& BallTemplate() const = 0;
    void ActivateSkill() override;

private:
    void Summon();
    Engine::Vector3 SummonPoint() const;
    Vantor::Gameplay::Balls::Ball* m_LastSummoned = nullptr;
};
