/*
 * Fills slots with pooled blocks and counts them off as they are destroyed. PrepareLayout sends
 * both kinds of slot through Place, which raises LevelBlocks; BlockDestroyed lowers it and, at
 * zero, calls the level manager, which lays out the next level inside that same call.
 */
#include "playfield/LevelLayout.h"

#include "foundation/Wiring.h"
#include "content/TutorialStep.h"
#include "economy/StatisticsManager.h"
#include "foundation/AchievementId.h"
#include "platform/GameObject.h"
#include "playfield/BlockManager.h"
#include "playfield/DummyBlock.h"
#include "playfield/LevelManager.h"
#include "rewards/IAchievementManager.h"
#include "tutorial/ITutorial.h"

namespace Vantor::Gameplay::Balls {

void LevelLayout::Start()
{
    // With a level manager set, filling here as well would place a second set of blocks on the
    // slots.
    if (m_LevelManager == nullptr)
        PrepareLayout();
}

void LevelLayout::BlockDestroyed()
{
    // Counted off before LevelUP, which may pick this same layout again: Place then counts up from
    // zero, whereas a later decrement would take off one of the new blocks.
    --LevelBlocks;
    ++BlocksDestroyed;
    // The next layout is laid out before the rest is told and before the block goes home.
    if (LevelBlocks <= 0 && m_LevelManager != nullptr)
        m_LevelManager->LevelUP();
    if (m_AchievementManager != nullptr)
        m_AchievementManager->UpdateAchievement(AchievementId::BlocksDestroyed, 1.0f);
    if (m_StatisticsManager == nullptr)
        return;
    const float lifetime = m_StatisticsManager->AddBlockDestroyed();
    if (m_Tutorial != nullptr && !m_Tutorial->TutorialIsCompleted &&
        m_Tutorial->CompareTutorialPhase(TutorialStep::e_Objective::DestroyBlocks))
        m_Tutorial->TutorialSequence(lifetime);
}

void LevelLayout::PrepareLayout()
{
    if (m_BlockManager == nullptr)
        return;
    for (const DummyBlock* slot : DummyBlocks)
        if (slot != nullptr) {
            const Engine::Vector3 at = slot->transform().position();
            Place(slot->ShapeID(), {at.x, at.y});
        }
    for (const Slot& slot : Slots)
        Place(slot.shape, slot.position);
}

void LevelLayout::Place(int shape, Engine::Vector2 position)
{
    // A shape without a pool, or a pool with nothing to give, leaves the slot empty.
    ObjectPool<Block>* pool = m_BlockManager->PoolOf(shape);
    Block* block = pool != nullptr ? pool->GetAvailableObject() : nullptr;
    if (block == nullptr)
        return;
    // The layout that counts the block is always this one.
    block->InitializeBlock(m_ResourceManager, m_LevelManager, this, m_BlockManager, m_UIManager);
    // Positioned before activation, so the block does not become active at the place it last
    // stood.
    block->transform().SetPosition({position.x, position.y, 0.0f});
    block->gameObject().SetActive(true);
    // Without a level manager there is no spawn wave: the block appears at once.
    if (m_LevelManager == nullptr)
        block->SpawnFX();
    // Reached only for a block really placed; counting an empty slot would keep the level from
    // ever completing.
    ++LevelBlocks;
}

void LevelLayout::CheckWiring(Wiring& wiring) const
{
    // A scene must set all of these, although the code above tolerates a missing level, block,
    // achievement or statistics manager and a missing tutorial.
    wiring.Require("LevelLayout", "m_ResourceManager", m_ResourceManager);
    wiring.Require("LevelLayout", "m_LevelManager", m_LevelManager);
    wiring.Require("LevelLayout", "m_BlockManager", m_BlockManager);
    wiring.Require("LevelLayout", "m_UIManager", m_UIManager);
    wiring.Require("LevelLayout", "m_AchievementManager", m_AchievementManager);
    wiring.Require("LevelLayout", "m_StatisticsManager", m_StatisticsManager);
    wiring.Require("LevelLayout", "m_Tutorial", m_Tutorial);
}

} // namespace Vantor::Gameplay::Balls
