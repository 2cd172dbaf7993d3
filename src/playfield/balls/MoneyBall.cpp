/*
 * Reflects and damages first, then charges m_Damage, not the damage argument, if the object struck
 * carries a Block, broken or not.
 */
#include "playfield/balls/MoneyBall.h"

#include "economy/ResourceManager.h"
#include "platform/GameObject.h"
#include "playfield/Block.h"

namespace Vantor::Gameplay::Balls {

void MoneyBall::BlockContact(const Engine::RaycastHit2D& hit, float /*damage*/)
{
    ReflectTrajectory(hit);
    Damage(hit);
    if (hit.gameObject->GetComponent<Block>() != nullptr)
        m_ResourceManager->SubstractMoney(m_Damage);
}

} // namespace Vantor::Gameplay::Balls
