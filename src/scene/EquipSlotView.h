#pragma once
// Lays out one equip slot of the card screen's slot row (named Slot<i>) in its three looks:
// locked (a lock and the next slot's price on the UnlockButton, which opens the slot
// purchase popup), empty, and occupied (the card's frame and picture on the CardButton,
// which opens the card information popup, the skill mark, and the UnequipButton). The
// slot starts locked and hidden; the card manager shows it. Static, no instances; called by
// CardsScreenBuilder per slot.
#include "platform/Vector.h"

namespace Engine {
class Transform;
}
struct GameSceneParts;
class CardEquipSlot;
class CardManager;

class EquipSlotView {
public:
    EquipSlotView() = delete;

    // Slot `id` in `row`, its top left corner `x` from the row's left edge, `size` big.
    static CardEquipSlot& Build(const GameSceneParts& parts, CardManager& cards, Engine::Transform& row, int id, float x,
                                Engine::Vector2 size);
};
