/*
 * Grows a circle in a coroutine while the frame tick reveals the blocks under it. Play resets the
 * shared radius and flag, LerpRadius advances them, and Update reads them to query the blocks.
 */
#include "playfield/FX_Block_Spawn.h"

#include "foundation/Wiring.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "playfield/Block.h"

using namespace Engine;

void FX_Block_Spawn::Play(float delay)
{
    if (m_Wave)
        StopCoroutine(m_Wave);
    // A stopped coroutine never reaches its own cleanup, so without this reset Update would go on
    // revealing at the old radius during the new delay.
    IsActive = false;
    m_CollRadius = 0.0f;
    m_Wave = StartCoroutine(LerpRadius(delay));
}

Routine FX_Block_Spawn::LerpRadius(float delay)
{
    if (delay > 0.0f)
        co_await WaitForSeconds(delay);
    float elapsed = 0.0f;
    while (elapsed < m_Timer) {
        IsActive = true;
        // With an end radius of 10 and 2 seconds, 0.5 seconds elapsed give 2.5. A zero duration
        // skips the loop and so this division.
        m_CollRadius = m_EndRadius * elapsed / m_Timer;
        elapsed += Time::deltaTime();
        co_await WaitForFixedUpdate();
    }
    // The loop stops short of the end radius: the blocks between must appear too.
    Reveal(m_EndRadius);
    IsActive = false;
    m_CollRadius = 0.0f;
}

void FX_Block_Spawn::Update()
{
    if (IsActive)
        Reveal(m_CollRadius);
}

void FX_Block_Spawn::Reveal(float radius)
{
    if (FX_SpawnPoint == nullptr)
        return;
    const Vector3 centre = FX_SpawnPoint->position();
    for (Collider2D* collider : Physics2D::OverlapCircleAll({centre.x, centre.y}, radius, m_CollMask))
        if (auto* block = collider->gameObject().GetComponent<Vantor::Gameplay::Balls::Block>())
            block->SpawnFX();
}

void FX_Block_Spawn::CheckWiring(Wiring& wiring) const
{
    wiring.Require("FX_Block_Spawn", "FX_SpawnPoint", FX_SpawnPoint);
}
