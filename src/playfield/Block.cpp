#include "playfield/Block.h"

#include "platform/GameObject.h"

namespace Vantor::Gameplay::Balls {

void Block::BlockHit(float damage)
{
    if (IsDestroyed)
        return;
    ++Hits;
    DamageTaken += damage;
    m_BlockLife -= damage;
    if (m_BlockLife <= 0.0f) {
        IsDestroyed = true;
        BlockDestroyed();
    }
}

void Block::BlockDestroyed() { gameObject().SetActive(false); }

} // namespace Vantor::Gameplay::Balls
