#include "playfield/balls/BlackHoleBall.h"

#include "content/BallData.h"
#include "interface/DisplaySettings.h"
#include "interface/IAudioManager.h"
#include "platform/GameObject.h"
#include "platform/TweenService.h"
#include "playfield/Block.h"
#include "playfield/balls/BlocksAround.h"

using namespace Engine;

namespace Vantor::Gameplay::Balls {

namespace {
// The flash curves blink the size while it changes; with reduced motion it changes smoothly.
Ease Growth(Ease flash) { return DisplaySettings::Current().ReducedMotion ? Ease::InOutQuad : flash; }
} // namespace

void BlackHoleBall::UpdateStats()
{
    if (BallData == nullptr)
        return;
    m_MovementSpeed = BallData->Speed;
    m_Damage = BallData->Damage;
}

void BlackHoleBall::Start()
{
    // Replaces the base start: the skill has given it its stats, and its look is its own.
    AOEDamage();
    InvokeRepeating("AOEDamage", [this] { AOEDamage(); }, PulseInterval, PulseInterval);
    transform().SetLocalScale(0.0f);
    Tweens::Service().Scale(transform(), 1.0f, GrowTime).SetEase(Growth(Ease::InFlash));
    if (m_AudioManager != nullptr && m_AudioManager->AudioLibrary.BlackHoleHum)
        m_AudioManager->PlaySound(m_AudioManager->AudioLibrary.BlackHoleHum, 0.8f);
}

void BlackHoleBall::AOEDamage()
{
    for (Block* block : BlocksAround::Find(transform().position(), m_CollRadius, m_CollMask))
        block->BlockHit(block->MaxLife / 5.0f);
}

void BlackHoleBall::BlockContact(const RaycastHit2D& /*hit*/, float /*damage*/) { BounceOffWallsInside(); }

void BlackHoleBall::ObstacleContact(const RaycastHit2D& hit)
{
    ReflectTrajectory(hit);
    Lifetime();
}

void BlackHoleBall::Lifetime()
{
    m_Lives -= 1.0f;
    if (m_Lives > 0.0f || m_Vanishing)
        return;
    m_Vanishing = true;
    // The growth may still be under way: the shrinking takes over from the size it reached.
    Tweens::Service().Kill(gameObject());
    Tweens::Service()
        .Scale(transform(), 0.0f, ShrinkTime)
        .SetEase(Growth(Ease::OutFlash))
        .OnComplete([this] { gameObject().Destroy(); });
}

} // namespace Vantor::Gameplay::Balls
