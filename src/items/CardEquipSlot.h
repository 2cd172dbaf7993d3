#pragma once
// One equip slot of the card screen's slot row, in one of three looks: locked (with the price
// of the next slot), empty, or occupied (the card's picture, rarity frame and a skill marker).
// A locked slot opens the slot purchase popup; an occupied one opens the card information
// panel or unequips its card.
//
// Lifecycle: built by the card screen's builder with its index; refreshed at start and by
// the card manager whenever the slots change.
#include "platform/Component.h"

namespace Engine {
class GameObject;
class Image;
class TextLabel;
} // namespace Engine
struct CardData;
class CardManager;
class IUIManager;
class ResourceManager;

class CardEquipSlot : public Engine::Component {
public:
    CardManager* m_CardManager = nullptr;
    IUIManager* m_UIManager = nullptr;
    ResourceManager* m_ResourceManager = nullptr;
    int m_SlotID = 0;
    const ::CardData* CardData = nullptr;
    Engine::Image* m_CardImage = nullptr;
    Engine::Image* m_CardFrame = nullptr;
    Engine::GameObject* m_ActiveSkill = nullptr;
    Engine::GameObject* m_SlotEmpty = nullptr;
    Engine::GameObject* m_SlotEquipped = nullptr;
    Engine::GameObject* m_SlotLocked = nullptr;
    bool IsUnlocked = false;
    Engine::TextLabel* m_UnlockCost = nullptr;

    void UpdateCardInfo();
    void UnequipCard();
    void SummonEquipSlotUnlockPopup();
    // Buys the next slot in order (whichever locked slot opened the popup).
    void UnlockEquipSlot();
    void ShowCardInfoPopup();

protected:
    void Start() override;
};
