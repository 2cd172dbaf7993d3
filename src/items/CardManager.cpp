/*
 * Runs the card collection: it charges for a draw, raises one card's level, saves it and refreshes
 * the view, and it keeps the equip slots in step with the number purchased. CardLevel, the records
 * and the card views share one index, which is also the key under which a level is saved.
 * UpdateEquipSlots is the common refresh for the slots: it sizes the slot list first, then lets
 * each slot view read it, and last recounts the skill cards.
 */
#include "items/CardManager.h"

#include "economy/ResourceManager.h"
#include "foundation/AchievementId.h"
#include "foundation/SavedKeys.h"
#include "foundation/Wiring.h"
#include "interface/IAudioManager.h"
#include "interface/IUIManager.h"
#include "items/Card.h"
#include "items/CardEquipSlot.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/ui/Button.h"
#include "rewards/IAchievementManager.h"
#include "tutorial/ITutorial.h"

#include <algorithm>
#include <cstddef>

namespace {
constexpr const char* c_NotEnoughGems = "Not enough Gems";

// A draw may land on a card at its maximum and is then drawn again; with every card below
// its maximum somewhere (the button's condition) a uniform draw finds one quickly, so this
// bound is only a guard against content that breaks the new-player table's rule.
constexpr int c_MaxRedraws = 10000;
} // namespace

void CardManager::CheckWiring(Wiring& wiring) const
{
    const char* self = "CardManager";
    wiring.Require(self, "m_ResourceManager", m_ResourceManager);
    wiring.Require(self, "m_UIManager", m_UIManager);
    wiring.Require(self, "m_Tutorial", m_Tutorial);
    wiring.Require(self, "m_AchievementManager", m_AchievementManager);
    wiring.Require(self, "m_AudioManager", m_AudioManager);
    wiring.Require(self, "m_SkillManager", m_SkillManager);
    wiring.Require(self, "CardData", CardData);
    wiring.Require(self, "Skills", Skills);
}

void CardManager::Awake() { InitializeCardData(); }

void CardManager::Start() { UpdateEquipSlots(); }

void CardManager::InitializeCardData()
{
    // Binds only as many pairs as both lists have; without records the count is 0 and no view is
    // bound.
    const std::size_t count = std::min(Card.size(), CardData != nullptr ? CardData->size() : 0);
    for (std::size_t i = 0; i < count; ++i) {
        Card[i]->CardData = &(*CardData)[i];
        Card[i]->m_CardManager = this;
    }
}

void CardManager::UpdatePurchaseButton()
{
    if (m_UIManager->CardPurchaseButton != nullptr)
        m_UIManager->CardPurchaseButton->SetInteractable(AnyCardBelowMaximum());
}

void CardManager::PurchaseCard()
{
    if (m_ResourceManager->GemValue < CardCost) {
        m_UIManager->SpawnFloatingText(c_NotEnoughGems, nullptr, FloatingTextStyle::e_Style::GemRefusal);
        return;
    }
    // This test must come before the payment and before AddCard, whose loop ends only on a card
    // below its maximum.
    if (!AnyCardBelowMaximum())
        return; // nothing left to draw: the button is off, but a script may still press it
    m_ResourceManager->SubstractGems(CardCost);
    AddCard();
    if (m_Tutorial->CompareTutorialPhase(TutorialStep::e_Objective::DiscoverItem))
        m_Tutorial->TutorialSequence(1.0f);
    m_AudioManager->PlaySound(m_AudioManager->AudioLibrary.ItemDiscovery, 1.0f);
}

// Raises one card by one level. The loop has no limit of its own for the uniform draw, so the
// caller must make sure that some card can still rise. An empty collection returns before anything
// is counted or saved.
void CardManager::AddCard()
{
    const int count = static_cast<int>(CardLevel.size());
    if (count == 0)
        return;
    int p = 0;
    for (int attempt = 0;; ++attempt) {
        p = Engine::Random::Range(0, count);
        // The count is read before this draw raises it, so the first draw takes entry 0. A table
        // of three entries steers draws 0 to 2, and the fourth is uniform.
        if (CardsPurchased >= 0 && static_cast<std::size_t>(CardsPurchased) < NewPlayerCardRollTable.size()) {
            const int listed = NewPlayerCardRollTable[static_cast<std::size_t>(CardsPurchased)];
            // A table entry at its card's maximum would repeat for ever: past the guard the
            // uniform draw takes over.
            if (listed >= 0 && listed < count && attempt < c_MaxRedraws)
                p = listed;
        }
        const auto index = static_cast<std::size_t>(p);
        // The number of effect entries is the highest level: with five entries, levels 0 to 4
        // accept the draw and level 5 draws again.
        if (CardLevel[index] < static_cast<int>((*CardData)[index].EffectLevel.size()))
            break;
    }
    const auto index = static_cast<std::size_t>(p);
    ++CardLevel[index];
    SavedKeys::CardLevel.Set(index, CardLevel[index]);
    ++CardsPurchased;
    SavedKeys::CardsPurchased.Set(CardsPurchased);
    m_AchievementManager->UpdateAchievement(AchievementId::CardDraws, 1.0f);

    if (Engine::Button* button = m_UIManager->CardPurchaseButton) {
        button->SetInteractable(false);
        if (AnyCardBelowMaximum())
            button->SetInteractable(true);
    }
    // The level is already raised and saved here, so a card without a view still keeps its draw.
    if (index < Card.size())
        Card[index]->UpdateCard(CardLevel[index]);
    m_UIManager->ShowCardInfoPopup((*CardData)[index], CardLevel[index], true);
}

void CardManager::SaveEquippedCardData(const ::CardData& cardData, int equip)
{
    // The key is the card's ID and not its slot, so the save tells which cards are equipped but
    // not where.
    SavedKeys::CardEquipped.Set(static_cast<std::size_t>(cardData.ID), equip);
}

void CardManager::UpdateEquipSlots()
{
    // The unlocked slots and the next, still locked one; those further on stay as built.
    for (std::size_t i = 0; i < CardEquipSlots.size(); ++i)
        if (static_cast<int>(i) <= EquipSlotsPurchased + 1)
            CardEquipSlots[i]->SetActive(true);

    // Resizing keeps the entries already there and appends empty ones. It must come before the
    // refresh below, because the slot views read this list, and it gives the tutorial test its
    // entry 0 even when nothing was purchased.
    CardEquipSlotsData.resize(static_cast<std::size_t>(EquipSlotsPurchased + 1), nullptr);
    for (std::size_t i = 0; i < CardEquipSlotsData.size() && i < CardEquipSlots.size(); ++i)
        if (auto* slot = CardEquipSlots[i]->GetComponent<CardEquipSlot>())
            slot->UpdateCardInfo();

    if (CardEquipSlotsData[0] != nullptr && m_Tutorial->CompareTutorialPhase(TutorialStep::e_Objective::EquipItem))
        m_Tutorial->TutorialSequence(1.0f);

    // Counted afresh from the list instead of being stepped up and down, so it matches the slots
    // after each refresh.
    SkillCardsEquipped = static_cast<int>(std::count_if(CardEquipSlotsData.begin(), CardEquipSlotsData.end(),
                                                        [](const ::CardData* card) { return card != nullptr && card->HasSkill(); }));
    m_UIManager->UpdateCardEquipScreen();
}

float CardManager::CalculateEquipSlotCost() const
{
    // With the default EquipSlotCost of 100 the price is 50 with none purchased, 150 with one and
    // 350 with three.
    return EquipSlotCost * static_cast<float>(EquipSlotsPurchased) + 50.0f;
}

const SkillData* CardManager::SkillOf(const ::CardData& card) const
{
    return Skills != nullptr ? CardsData::SkillOf(*Skills, card) : nullptr;
}

bool CardManager::AnyCardBelowMaximum() const
{
    // Reads the records by level index, so there must be at least as many records as levels. An
    // empty collection gives false, which makes PurchaseCard return without charging.
    for (std::size_t i = 0; i < CardLevel.size(); ++i)
        if (CardLevel[i] < static_cast<int>((*CardData)[i].EffectLevel.size()))
            return true;
    return false;
}
