#pragma once
// The card collection of the card screen (screen 1). One per scene. It owns every card's
// level ("CL" + index), the draw bought with gems (the new-player table first, then uniform,
// never a card at its maximum), the content of the equip slots, the slots bought ("ESP",
// slot 0 free) and the draws made ("NPCP"); it raises OnCardEquipped after every equip or
// unequip so that the roster recalculates its balls.
//
// Lifecycle: the scene builder wires the collaborators, the authored records and values, the
// card views (parallel to the records) and the slot views; at wake it binds each view to its
// record, and after every wake the saved game's loader (PlayerData) reads the
// levels, "ESP", re-equips the cards saved as equipped (in index order, so slot order may
// change) and reads "NPCP"; at start it refreshes the slots once more.
#include "content/CardsData.h"
#include "foundation/IWired.h"
#include "foundation/Notification.h"
#include "platform/Component.h"

#include <vector>

class Card;
class CardEquipSlot;
class IAchievementManager;
class IAudioManager;
class ITutorial;
class IUIManager;
class ResourceManager;
class SkillManager;
namespace Engine {
class GameObject;
}

class CardManager : public Engine::Component, public IWired {
public:
    void CheckWiring(Wiring& wiring) const override;

    ResourceManager* m_ResourceManager = nullptr;
    IUIManager* m_UIManager = nullptr;
    ITutorial* m_Tutorial = nullptr;
    IAchievementManager* m_AchievementManager = nullptr;
    IAudioManager* m_AudioManager = nullptr;
    SkillManager* m_SkillManager = nullptr;

    std::vector<int> CardLevel;                   // by card index, 0 = locked
    const std::vector<::CardData>* CardData = nullptr; // every card, in ID order
    const std::vector<SkillData>* Skills = nullptr;    // the skills the cards name
    std::vector<::Card*> Card;                    // the views, parallel to CardData
    std::vector<Engine::GameObject*> CardEquipSlots; // the slot objects (each with a CardEquipSlot), in slot order
    std::vector<const ::CardData*> CardEquipSlotsData; // each unlocked slot's card, null = empty; EquipSlotsPurchased + 1 long
    int EquipSlotsPurchased = 0;
    float EquipSlotCost = 100;
    float CardCost = 50;
    int SkillCardsEquipped = 0;
    int CardsPurchased = 0;
    std::vector<int> NewPlayerCardRollTable;
    Notification OnCardEquipped;

    // The purchase button's action: one draw for CardCost gems.
    void PurchaseCard();
    // Stores `equip` under "CE" + the card's id.
    void SaveEquippedCardData(const ::CardData& cardData, int equip);
    // Brings the slot views, the slot list, the tutorial and the counters up to date.
    void UpdateEquipSlots();
    // The gem price of the next slot: EquipSlotCost × EquipSlotsPurchased + 50.
    float CalculateEquipSlotCost() const;
    // The card's skill record, or null for a passive card.
    const SkillData* SkillOf(const ::CardData& card) const;
    // Whether any card can still rise a level (the purchase button is interactable then).
    bool AnyCardBelowMaximum() const;
    // The purchase button is interactable while a card can still rise a level.
    void UpdatePurchaseButton();

    // The skill limit: at most this many skill cards in slots.
    static constexpr int c_MaxSkillCards = 5;

protected:
    void Awake() override;
    void Start() override;

private:
    // The draw (see PurchaseCard).
    void AddCard();
    void InitializeCardData();
};
