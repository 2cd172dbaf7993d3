#include "playfield/Transmute.h"

#include "platform/Ease.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/TweenService.h"
#include "platform/ui/SpriteRenderer.h"
#include "playfield/Block.h"
#include "playfield/balls/BlocksAround.h"
#include "interface/DisplaySettings.h"

using namespace Engine;
using Vantor::Gameplay::Balls::Block;

void Transmute::Start()
{
    m_CollRadius = 0.0f;
    StartCoroutine(Grow());
    // The ring shows how far the wave has come, so it grows with reduced motion too.
    if (m_Image != nullptr)
        Tweens::Service().Scale(*m_Image, m_ImageEndScale, m_Timer).SetEase(Ease::Linear);
}

Routine Transmute::Grow()
{
    float elapsed = 0.0f;
    while (elapsed < m_Timer) {
        m_CollRadius = m_EndRadius * elapsed / m_Timer;
        elapsed += Time::deltaTime();
        co_await WaitForFixedUpdate();
    }
    // The steps stop short of the end radius: the blocks the ring has reached by now turn too.
    m_CollRadius = m_EndRadius;
    Convert(m_EndRadius);
    gameObject().Destroy();
}

void Transmute::Update()
{
    if (m_CollRadius > 0.0f)
        Convert(m_CollRadius);
}

void Transmute::Convert(float radius)
{
    for (Block* block : Vantor::Gameplay::Balls::BlocksAround::Find(transform().position(), radius, m_CollMask)) {
        if (block->blockType == Block::BlockType::Money || block->IsDestroyed())
            continue;
        block->blockType = Block::BlockType::Money;
        block->UpdateLifeCountText();
        Bounce(*block);
    }
}

void Transmute::Bounce(Block& block)
{
    // The bounce is only for the eye: not with reduced motion, and not on a block of the
    // next layout that the spawn wave has yet to show (it would appear before its time).
    // The picture swells, not the block, so the block's collider keeps its size.
    if (DisplaySettings::Current().ReducedMotion || block.IsSpawnFXReady || block.m_SpriteRenderer == nullptr)
        return;
    Tweens::Service()
        .Scale(block.m_SpriteRenderer->transform(), c_BounceScale, c_BounceSeconds)
        .SetEase(Ease::InBounce)
        .SetLoops(2);
}
