/*
 * Turns a block contact into an area conversion: BlockContact reflects the ball, changes the type
 * of the blocks found around it, then pays for the contact through Lifetime, which bursts the ball
 * when Lives runs out.
 */
#include "playfield/balls/BlockMoneyBall.h"

#include "content/BallData.h"
#include "interface/IAudioManager.h"
#include "platform/GameObject.h"
#include "playfield/Block.h"
#include "playfield/balls/BlocksAround.h"

using namespace Engine;

namespace Vantor::Gameplay::Balls {

void BlockMoneyBall::UpdateStats()
{
    if (BallData != nullptr)
        m_MovementSpeed = BallData->Speed;
}

void BlockMoneyBall::BlockContact(const RaycastHit2D& hit, float /*damage*/)
{
    ReflectTrajectory(hit);
    const Vector3 at = transform().position();
    if (m_SplashAnimation)
        scene().Instantiate(m_SplashAnimation, at, 0.0f, &transform());
    for (Block* block : BlocksAround::Find(at, m_CollRadius, m_CollMask)) {
        block->blockType = Block::BlockType::Money;
        block->UpdateLifeCountText();
        block->HitAnimation();
    }
    if (m_AudioManager != nullptr && m_AudioManager->AudioLibrary.CoinSplash)
        m_AudioManager->PlaySound(m_AudioManager->AudioLibrary.CoinSplash, 0.6f);
    // Comes last because it may destroy the ball, whose transform is the parent of the splash and
    // the centre of the search.
    Lifetime(1.0f);
}

void BlockMoneyBall::Lifetime(float impact)
{
    Lives -= impact;
    // With the default of one life, the first contact gives 1 - 1 = 0 and bursts; a further call
    // on the destroyed ball stops here, so the coins appear once.
    if (Lives > 0.0f || gameObject().IsDestroyed())
        return;
    if (m_ExplosionCoins)
        scene().Instantiate(m_ExplosionCoins, transform().position(), 0.0f, nullptr);
    if (m_AudioManager != nullptr && m_AudioManager->AudioLibrary.CoinBurst)
        m_AudioManager->PlaySound(m_AudioManager->AudioLibrary.CoinBurst, 1.0f);
    gameObject().Destroy();
}

} // namespace Vantor::Gameplay::Balls
