/*
 * Turns completed levels into perk offers and perk levels into stat effects. An offer is drawn
 * when the player opens it, stays pending and saved until a card is picked, and then makes room
 * for the next. OffersOpened and PendingOffer carry that state, and OffersWaiting derives from
 * them the number that the notice shows and Update watches. Awake zeroes the levels and restores
 * the offer; Start builds the effects from the levels, so these must be loaded between the two.
 */
#include "items/PerkManager.h"

#include "foundation/ModifierManager.h"
#include "foundation/RollTable.h"
#include "foundation/SavedKeys.h"
#include "foundation/Wiring.h"
#include "interface/IUIManager.h"
#include "interface/NumberFormatter.h"
#include "interface/Popup.h"
#include "items/ActivePerk.h"
#include "items/Perk.h"
#include "platform/GameObject.h"
#include "platform/PlayerPrefs.h"
#include "platform/ui/TextLabel.h"
#include "playfield/LevelManager.h"

#include <algorithm>
#include <cmath>

using namespace Engine;

namespace {
using Type = PerkData::PerkType;
using Stat = StatEffect::e_StatType;

// The stat each type of perk raises, and how: every one by its share, but the ball count,
// which takes whole balls.
StatEffect EffectOf(Type type)
{
    // The values stay 0 here; ActivatePerk fills them in from the perk's level before it hands the
    // effect over.
    switch (type) {
    case Type::SpeedAll:
        return {Stat::SpeedAll, StatEffect::e_Cal::Multiply, 0.0f};
    case Type::DamageAll:
        return {Stat::DamageAll, StatEffect::e_Cal::Multiply, 0.0f};
    case Type::MoneyAll:
        return {Stat::CoinYield, StatEffect::e_Cal::Multiply, 0.0f};
    case Type::BlockMoneyYield:
        return {Stat::CoinBlockYield, StatEffect::e_Cal::Multiply, 0.0f};
    case Type::GoldTransferYield:
        return {Stat::BonusGoldTransfered, StatEffect::e_Cal::Multiply, 0.0f};
    case Type::LevelPassedBonusMoney:
        return {Stat::LevelReward, StatEffect::e_Cal::Multiply, 0.0f};
    case Type::MaxBalls:
        return {Stat::BallMaxCount, StatEffect::e_Cal::Add, 0.0f};
    case Type::CriticalChance:
        return {Stat::CriticalStrikeChance, StatEffect::e_Cal::Multiply, 0.0f};
    }
    return {};
}

// What `level` levels of `perk` add: a fraction, or whole balls.
float BonusOf(const PerkData& perk, int level)
{
    // A modifier of 0.05 at level 3 gives 0.15. For balls the product is rounded after
    // multiplying, so 0.5 at level 3 is 1.5 and becomes 2.
    const float bonus = perk.ModifierValue * static_cast<float>(level);
    return perk.perkType == Type::MaxBalls ? std::round(bonus) : bonus;
}
} // namespace

void PerkManager::Awake()
{
    // The levels are the saved game's loader's (PlayerData); until its wake every perk is at
    // level 0. The offers are the manager's own keys.
    const std::size_t count = PerkData != nullptr ? PerkData->size() : 0;
    PerkLevels.assign(count, 0);
    OffersOpened = std::max(0, SavedKeys::PerkOffersOpened.Get());
    // A pending offer comes back only whole and only of perks that still exist.
    PendingOffer.clear();
    // One missing or outdated id drops the whole offer, since SpawnPerks would otherwise use it as
    // an index into the records.
    for (int k = 0; k < c_OfferSize; ++k) {
        const int id = SavedKeys::PerkOfferCard.Get(static_cast<std::size_t>(k));
        if (id < 0 || static_cast<std::size_t>(id) >= count) {
            PendingOffer.clear();
            break;
        }
        PendingOffer.push_back(id);
    }
}

void PerkManager::Start()
{
    const std::size_t count = PerkData != nullptr ? PerkData->size() : 0;
    m_Effects.clear();
    // Room for exactly the entries pushed below, so none of them moves. Growing this list later
    // could move them and leave the modifier manager with dangling addresses.
    m_Effects.reserve(count); // the modifier manager keeps their addresses
    // One effect per record in the same order, which lets ActivatePerk use the perk's id as index
    // for both.
    for (const ::PerkData& perk : *PerkData)
        m_Effects.push_back(EffectOf(perk.perkType));
    for (std::size_t i = 0; i < count; ++i)
        if (PerkLevels[i] > 0)
            ActivatePerk(static_cast<int>(i), PerkLevels[i]);
    SpawnActivePerkUI(true, 0);
    PerkLevels.resize(count, 0);
    UpdateActivePerks();
    // Offers already waiting at the start become the baseline, so the first Update does not
    // announce them as new.
    m_OffersWaitingShown = OffersWaiting();
    RefreshNotice();
}

void PerkManager::Update()
{
    const int waiting = OffersWaiting();
    if (waiting == m_OffersWaitingShown)
        return;
    // Only a rise is announced; a fall just updates the notice.
    if (waiting > m_OffersWaitingShown)
        m_UIManager->SpawnFloatingText("New perk offer!", &m_PerkNotice->transform(),
                                       FloatingTextStyle::e_Style::LevelComplete);
    m_OffersWaitingShown = waiting;
    RefreshNotice();
}

// Offer n (counting from 1) comes due at OfferEveryLevels × n(n + 1) / 2 levels completed:
// 25, 75, 150, 250 ... each a step further than the one before, so that an offer stays an
// event when the levels of later runs come fast.
long long PerkManager::LevelsForOffer(int n) const
{
    // The cast comes first so that the whole product is computed in 64 bits. One of n and n + 1 is
    // even, so the halving is exact.
    return static_cast<long long>(OfferEveryLevels) * n * (n + 1) / 2;
}

int PerkManager::OffersDue() const
{
    const long long levels = m_LevelManager != nullptr ? m_LevelManager->TotalLevelsCompleted : 0;
    // Also keeps a step of zero or less out of the division below.
    if (OfferEveryLevels <= 0 || levels < OfferEveryLevels)
        return 0;
    // The closed form, then a step either way for the rounding of the root.
    int n = static_cast<int>((std::sqrt(1.0 + 8.0 * static_cast<double>(levels) / OfferEveryLevels) - 1.0) / 2.0);
    // With a step of 25 and 150 levels the root is that of 49, so n = (7 - 1) / 2 = 3. Offer 3 is
    // due at 150 and offer 4 at 250, so neither loop moves it. At 149 levels n is 2.
    while (n > 0 && LevelsForOffer(n) > levels)
        --n;
    while (LevelsForOffer(n + 1) <= levels)
        ++n;
    return n;
}

int PerkManager::OffersWaiting() const
{
    // A pending offer that was earned is already counted as opened, so it is added back until it
    // is picked: 3 due, 1 opened and one pending make 3 waiting. The maximum keeps a saved count
    // above those due from going negative.
    return std::max(0, OffersDue() - OffersOpened) + (PendingOffer.empty() ? 0 : 1);
}

void PerkManager::RefreshNotice()
{
    const int waiting = OffersWaiting();
    // The same size test as in SpawnPerks, so the notice does not invite the player to an offer
    // that could not be filled.
    m_PerkNotice->SetActive(waiting > 0 && PerkData != nullptr && PerkData->size() >= c_OfferSize);
    if (m_PerkNoticeCount != nullptr)
        m_PerkNoticeCount->SetText(std::to_string(waiting));
}

void PerkManager::SpawnPerks()
{
    if (PerkData == nullptr || PerkData->size() < c_OfferSize)
        return;
    // The cards of the last offer outlive the pick, hidden with the list, and must go before new
    // ones take their names.
    DespawnPerks();
    PerkList->SetActive(true);
    // A pending offer is shown again as it was drawn, so closing and reopening the popup does not
    // change the cards.
    if (PendingOffer.empty()) {
        // A new offer: one of those earned, when one is.
        PendingOffer = m_RollTable->RandomRoll(PerkRollTable, c_OfferSize);
        if (OffersDue() > OffersOpened)
            ++OffersOpened;
        // Saved before the cards are shown, so that a restart without a pick brings back this same
        // draw.
        SaveOffer();
    }
    for (std::size_t k = 0; k < PendingOffer.size(); ++k) {
        GameObject& card = scene().Instantiate(m_Perk, &PerkList->transform());
        card.SetName("Perk" + std::to_string(k));
        Perk& perk = *card.GetComponent<Perk>();
        perk.InitializePerk(m_PerkManager, m_UIManager, &(*PerkData)[static_cast<std::size_t>(PendingOffer[k])],
                            m_AchievementManager);
        m_PerksSpawned.push_back(&perk);
    }
    if (m_PerkOfferPopup != nullptr)
        m_PerkOfferPopup->ShowPopup(true);
    RefreshNotice();
}

void PerkManager::DespawnPerks()
{
    for (Perk* perk : m_PerksSpawned)
        perk->DestroyThisObject();
    m_PerksSpawned.clear();
}

void PerkManager::OfferPicked()
{
    // Must be emptied before saving: SaveOffer deletes the card keys only when the list is not a
    // full offer.
    PendingOffer.clear();
    SaveOffer();
    m_OffersWaitingShown = OffersWaiting(); // one fewer: nothing new to float
    RefreshNotice();
}

void PerkManager::SaveOffer() const
{
    SavedKeys::PerkOffersOpened.Set(OffersOpened);
    for (int k = 0; k < c_OfferSize; ++k) {
        const auto index = static_cast<std::size_t>(k);
        // Stores a full offer or none, which is the form Awake accepts.
        if (PendingOffer.size() == c_OfferSize)
            SavedKeys::PerkOfferCard.Set(index, PendingOffer[index]);
        else
            PlayerPrefs::DeleteKey(SavedKeys::PerkOfferCard(index));
    }
}

void PerkManager::SpawnActivePerkUI(bool spawnAll, int id)
{
    auto spawn = [this](int perk) {
        GameObject& entry = scene().Instantiate(m_ActivePerkTemplate, &m_ActivePerkList->transform());
        entry.SetName("ActivePerk" + std::to_string(perk));
        ActivePerk& active = *entry.GetComponent<ActivePerk>();
        active.InitializePerkData(m_PerkManager, perk);
        m_ActivePerks.push_back(&active);
    };
    // Adds an entry without looking for an existing one, so a single perk may be spawned only when
    // it is first owned. The full pass belongs to the start, when the list is still empty.
    if (!spawnAll) {
        spawn(id);
        return;
    }
    for (std::size_t i = 0; i < PerkLevels.size(); ++i)
        if (PerkLevels[i] > 0)
            spawn(static_cast<int>(i));
}

void PerkManager::UpdateActivePerks()
{
    for (ActivePerk* entry : m_ActivePerks)
        entry->UpdatePerkData();
    if (m_NoPerksHint != nullptr)
        m_NoPerksHint->SetActive(m_ActivePerks.empty());
}

void PerkManager::ActivatePerk(int id, int level)
{
    const auto index = static_cast<std::size_t>(id);
    // A call before Start has filled the effects ends here; Start then applies every level above 0
    // itself.
    if (index >= m_Effects.size())
        return;
    StatEffect& effect = m_Effects[index];
    // Set on the stored record before it is handed over, and for the total level, so a rise
    // replaces the old value instead of adding to it.
    effect.Value = BonusOf((*PerkData)[index], level);
    if (level > 0)
        ModifierManager::AddEffect(effect); // the same record again: re-applied, never doubled
    else
        ModifierManager::RemoveEffect(effect);
}

std::string PerkManager::BonusText(int id, int level) const
{
    const ::PerkData& perk = (*PerkData)[static_cast<std::size_t>(id)];
    // Uses the same calculation as the applied effect, so text and effect agree: 0.05 at level 1
    // reads " +5%", and one ball reads " +1".
    const float bonus = BonusOf(perk, level);
    NumberFormatter& numbers = m_UIManager->formatter();
    if (perk.perkType == Type::MaxBalls)
        return " +" + numbers.General(bonus);
    return " +" + numbers.General(bonus * 100.0f) + "%";
}

// The notice's count label and the hint for an empty list are left out because they are optional
// and tested where they are used.
void PerkManager::CheckWiring(Wiring& wiring) const
{
    wiring.Require("PerkManager", "m_UIManager", m_UIManager);
    wiring.Require("PerkManager", "m_AchievementManager", m_AchievementManager);
    wiring.Require("PerkManager", "m_LevelManager", m_LevelManager);
    wiring.Require("PerkManager", "m_ActivePerkList", m_ActivePerkList);
    wiring.Require("PerkManager", "PerkList", PerkList);
    wiring.Require("PerkManager", "m_RollTable", m_RollTable);
    wiring.Require("PerkManager", "PerkData", PerkData);
    wiring.Require("PerkManager", "m_PerkNotice", m_PerkNotice);
    wiring.Require("PerkManager", "m_PerkOfferPopup", m_PerkOfferPopup);
}
