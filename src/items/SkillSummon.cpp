/*
 * Turns a press into a new ball: Summon clones the template the kind names, at the place
 * SummonPoint chooses, and prepares its Ball component. The cooldown starts whether or not a ball
 * came of it.
 */
#include "items/SkillSummon.h"

#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Transform.h"
#include "playfield/Ball.h"
#include "roster/BallManager.h"

using namespace Engine;
using Vantor::Gameplay::Balls::Ball;

void SkillSummon::ActivateSkill()
{
    Summon();
    StartSkillCooldown();
}

void SkillSummon::Summon()
{
    const Template& ball = BallTemplate();
    // Without a template nothing is cloned, and m_LastSummoned keeps the ball of an earlier
    // firing.
    if (!ball)
        return;
    const float angle = static_cast<float>(Random::Range(-45, 45));
    GameObject& clone = scene().Instantiate(ball, SummonPoint(), angle, m_PlayField);
    m_LastSummoned = clone.GetComponent<Ball>();
    if (m_LastSummoned == nullptr)
        return;
    const Transform* spawnPoint = m_BallManager != nullptr ? m_BallManager->BallSpawnPoint : nullptr;
    // No roster stats: a summoned ball reads its speed and damage from its own record.
    m_LastSummoned->InitializeBall({}, spawnPoint, m_ResourceManager, m_UIManager);
    m_LastSummoned->UpdateStats();
}

Vector3 SkillSummon::SummonPoint() const
{
    const Vector3 under = transform().position();
    const bool onField = !m_FieldArea.Empty() && m_FieldArea.minX <= under.x && under.x <= m_FieldArea.maxX &&
                         m_FieldArea.minY <= under.y && under.y <= m_FieldArea.maxY;
    // An empty area counts as off the field; with no roster spawn point to fall back on, the point
    // under the button is used even then, with z set to 0.
    if (onField || m_BallManager == nullptr || m_BallManager->BallSpawnPoint == nullptr)
        return {under.x, under.y, 0.0f};
    return m_BallManager->BallSpawnPoint->position();
}
