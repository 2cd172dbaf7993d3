#include "playfield/LevelLayout.h"

#include "platform/GameObject.h"
#include "playfield/BlockManager.h"

namespace Vantor::Gameplay::Balls {

void LevelLayout::BlockDestroyed()
{
    --LevelBlocks;
    ++BlocksDestroyed;
}

} // namespace Vantor::Gameplay::Balls

namespace Vantor::Gameplay::Balls {

void LevelLayout::PrepareLayout()
{
    if (m_BlockManager == nullptr)
        return;
    for (const Slot& slot : Slots) {
        ObjectPool<Block>* pool = m_BlockManager->PoolOf(slot.shape);
        Block* block = pool != nullptr ? pool->GetAvailableObject() : nullptr;
        if (block == nullptr)
            continue;
        block->InitializeBlock(m_ResourceManager, m_LevelManager, this, m_BlockManager, m_UIManager);
        block->transform().SetPosition({slot.position.x, slot.position.y, 0.0f});
        block->gameObject().SetActive(true);
        block->SpawnFX();
        CountBlock();
    }
}

} // namespace Vantor::Gameplay::Balls
