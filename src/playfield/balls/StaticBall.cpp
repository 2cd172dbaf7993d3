/*
 * Obstacle contacts raise a charge that the next block contact multiplies into its damage and then
 * resets.
 */
#include "playfield/balls/StaticBall.h"

#include "interface/NumberFormatter.h"
#include "interface/IUIManager.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "playfield/Block.h"

#include <string>

namespace Vantor::Gameplay::Balls {

namespace {
// The number as the interface writes it in its general form (up to 7 significant digits).
std::string General(IUIManager* ui, float value)
{
    // Fallback for a ball without an interface manager, built at the first such call and shared by
    // later ones.
    static const NumberFormatter plain;
    return ui != nullptr ? ui->formatter().General(value) : plain.General(value);
}
} // namespace

void StaticBall::ObstacleContact(const Engine::RaycastHit2D& hit)
{
    ReflectTrajectory(hit);
    m_Charge += 1.0f;
    Engine::Debug::Log("Static Ball gained +1 charge");
}

void StaticBall::BlockContact(const Engine::RaycastHit2D& hit, float /*damage*/)
{
    ReflectTrajectory(hit);
    if (auto* block = hit.gameObject->GetComponent<Block>()) {
        // Three bounces raise the charge from 1 to 4, so a damage of 5 strikes for 20.
        const float amount = m_Charge * m_Damage;
        block->BlockHit(amount);
        Engine::Debug::Log("Block hit for " + General(m_UIManager, amount) + " damage by Static ball");
    }
    // Resets even when the object hit carries no Block.
    m_Charge = 1.0f;
}

} // namespace Vantor::Gameplay::Balls
