// AutoPlayer: what the gems buy (gem modules, card draws, equip slots), the cards it equips,
// the skills it fires and the perks it picks.
//
// Gems: every gem purchase competes on price, as the coin purchases do: the cheapest the
// gems cover, on equal prices the slot first (a card waits for it), then the draw, then the
// module. A draw is on
// offer while some card can still rise a level; the next slot only while the best set of
// owned cards wants more slots than are unlocked (a card waits for one) and a slot object
// is left. After each draw it closes the card information panel the draw opened, as a player
// would.
//
// Cards: after every tick's buying it puts BestCards into the slots through the card's own
// equip toggle (what the panel's equip button calls). A card whose level rose since it was
// equipped is taken out and put back, since a card applies the level of its last equip.
//
// Skills: every tick it presses the button of each skill that is shown (its card equipped
// and the button scaled into view), levelled and ready, at its scene path on the skill bar.
//
// Perks: when the perk notice shows, it presses it and picks the offered perk worth most for
// the income (ChoosePerk) by pressing its card.
#include "app/AutoPlayer.h"

#include "app/GameView.h"
#include "app/ScenePaths.h"
#include "content/CardsData.h"
#include "content/PerksData.h"
#include "economy/ResourceManager.h"
#include "interface/UIManager.h"
#include "items/Card.h"
#include "items/CardEquipSlot.h"
#include "items/CardManager.h"
#include "items/Perk.h"
#include "items/PerkManager.h"
#include "items/Skill.h"
#include "items/SkillManager.h"
#include "modules/ModuleManager.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Transform.h"

#include <algorithm>
#include <cstddef>
#include <numeric>
#include <string>

namespace App {

namespace {
// The owned cards, skill cards and passives apart, each best first.
void RankedOwned(const CardManager& cards, std::vector<int>* skillCards, std::vector<int>* passives)
{
    if (cards.CardData == nullptr)
        return;
    const auto& records = *cards.CardData;
    for (std::size_t i = 0; i < records.size() && i < cards.CardLevel.size(); ++i)
        if (cards.CardLevel[i] > 0)
            (records[i].HasSkill() ? skillCards : passives)->push_back(static_cast<int>(i));
    auto better = [&](int a, int b) {
        const auto ua = static_cast<std::size_t>(a), ub = static_cast<std::size_t>(b);
        const int ra = static_cast<int>(records[ua].rarity), rb = static_cast<int>(records[ub].rarity);
        if (ra != rb)
            return ra > rb;
        if (cards.CardLevel[ua] != cards.CardLevel[ub])
            return cards.CardLevel[ua] > cards.CardLevel[ub];
        return a < b;
    };
    std::sort(skillCards->begin(), skillCards->end(), better);
    std::sort(passives->begin(), passives->end(), better);
}

int UnlockedSlots(const CardManager& cards) { return cards.EquipSlotsPurchased + 1; }

int SlotObjects(const CardManager& cards) { return static_cast<int>(cards.CardEquipSlots.size()); }

Card* ViewOf(const CardManager& cards, int id)
{
    const auto i = static_cast<std::size_t>(id);
    return id >= 0 && i < cards.Card.size() ? cards.Card[i] : nullptr;
}

// Whether the card applies an older level than it has now.
bool AppliesAnOlderLevel(const Card& card)
{
    if (card.CardData == nullptr || card.CardLevel <= 0)
        return false;
    const auto& levels = card.CardData->EffectLevel;
    const auto at = static_cast<std::size_t>(card.CardLevel - 1);
    return at < levels.size() && card.AppliedEffect().Value != levels[at];
}

int EquippedCount(const CardManager& cards)
{
    return static_cast<int>(std::count_if(cards.CardEquipSlotsData.begin(), cards.CardEquipSlotsData.end(),
                                          [](const CardData* card) { return card != nullptr; }));
}

// What each kind of perk is worth to the income against a perk on every coin: the coin perks
// count fully, those that break blocks faster half, the gold of a prestige a quarter (it pays
// only at the next prestige); a ball more on the field counts as a twentieth of the coins.
constexpr float c_DirectIncome = 1.0f;
constexpr float c_Breaking = 0.5f;
constexpr float c_PrestigeGold = 0.25f;
constexpr float c_BallMore = 0.05f;

// The perks of the open offer, in offer order.
std::vector<const PerkData*> OfferedPerks(const PerkManager& perks)
{
    std::vector<const PerkData*> offered;
    for (const Perk* card : perks.m_PerksSpawned)
        offered.push_back(card != nullptr ? card->m_PerkData : nullptr);
    return offered;
}
} // namespace

std::vector<AutoPlayer::Offer> AutoPlayer::CardOffers(const CardManager& cards)
{
    std::vector<Offer> offers;
    if (cards.AnyCardBelowMaximum()) {
        Offer draw;
        draw.purchase = Purchase::CardDraw;
        draw.price = cards.CardCost;
        offers.push_back(draw);
    }
    const int unlocked = UnlockedSlots(cards);
    if (unlocked < SlotObjects(cards) && SlotsWanted(cards) > unlocked) {
        Offer slot;
        slot.purchase = Purchase::EquipSlot;
        slot.kind = unlocked;
        slot.price = cards.CalculateEquipSlotCost();
        offers.push_back(slot);
    }
    return offers;
}

std::optional<AutoPlayer::Offer> AutoPlayer::ChooseGemOffer(const std::vector<Offer>& offers, float gems)
{
    auto order = [](Purchase p) { return p == Purchase::EquipSlot ? 0 : p == Purchase::CardDraw ? 1 : 2; };
    const Offer* pick = nullptr;
    for (const Offer& offer : offers) {
        if (offer.purchase != Purchase::GemModule && offer.purchase != Purchase::CardDraw &&
            offer.purchase != Purchase::EquipSlot)
            continue;
        if (offer.price > gems - c_GemReserve)
            continue;
        if (pick == nullptr || offer.price < pick->price ||
            (offer.price == pick->price && order(offer.purchase) < order(pick->purchase)))
            pick = &offer;
    }
    if (pick == nullptr)
        return std::nullopt;
    return *pick;
}

std::vector<int> AutoPlayer::BestCards(const CardManager& cards, int slots)
{
    std::vector<int> skillCards, passives;
    RankedOwned(cards, &skillCards, &passives);
    const auto skillsTaken = static_cast<std::size_t>(std::clamp(slots, 0, CardManager::c_MaxSkillCards));
    if (skillCards.size() > skillsTaken)
        skillCards.resize(skillsTaken);
    const auto passivesTaken = static_cast<std::size_t>(std::max(0, slots - static_cast<int>(skillCards.size())));
    if (passives.size() > passivesTaken)
        passives.resize(passivesTaken);
    passives.insert(passives.end(), skillCards.begin(), skillCards.end());
    return passives;
}

int AutoPlayer::SlotsWanted(const CardManager& cards)
{
    return static_cast<int>(BestCards(cards, SlotObjects(cards)).size());
}

float AutoPlayer::PerkIncomeWeight(const PerkData& perk)
{
    using Type = PerkData::PerkType;
    switch (perk.perkType) {
    case Type::MoneyAll:
    case Type::BlockMoneyYield:
    case Type::LevelPassedBonusMoney: return c_DirectIncome;
    case Type::SpeedAll:
    case Type::DamageAll:
    case Type::CriticalChance: return c_Breaking;
    case Type::GoldTransferYield: return c_PrestigeGold;
    case Type::MaxBalls: return c_BallMore;
    }
    return 0.0f;
}

std::optional<int> AutoPlayer::ChoosePerk(const std::vector<const PerkData*>& offered)
{
    std::optional<int> pick;
    float best = 0.0f;
    for (std::size_t k = 0; k < offered.size(); ++k) {
        if (offered[k] == nullptr)
            continue;
        const float worth = offered[k]->ModifierValue * PerkIncomeWeight(*offered[k]);
        if (!pick || worth > best) {
            pick = static_cast<int>(k);
            best = worth;
        }
    }
    return pick;
}

int AutoPlayer::BuyWithGems(Engine::Scene& scene, const Reach& reach)
{
    const GameView game = GameView::Of(scene);
    const bool modules = m_Options.modules && game.modules != nullptr && reach.upgradeScreen;
    const bool cards = m_Options.cards && game.cards != nullptr && reach.cardScreen;
    int made = 0;
    while (made < c_MaxPurchasesPerTick) {
        std::vector<Offer> offers;
        if (cards)
            offers = CardOffers(*game.cards);
        if (modules) {
            const std::vector<Offer> gemModules = GemModuleOffers(*game.modules);
            offers.insert(offers.end(), gemModules.begin(), gemModules.end());
        }
        const std::optional<Offer> offer = ChooseGemOffer(offers, game.resources->GemValue);
        if (!offer)
            break;
        const bool bought = offer->purchase == Purchase::GemModule ? BuyModule(scene, *offer) : BuyCardOffer(scene, *offer);
        if (!bought)
            break;
        ++made;
    }
    return made;
}

bool AutoPlayer::BuyCardOffer(Engine::Scene& scene, const Offer& offer)
{
    const GameView game = GameView::Of(scene);
    CardManager& cards = *game.cards;
    const float gems = game.resources->GemValue;
    if (offer.purchase == Purchase::CardDraw) {
        const int before = cards.CardsPurchased;
        cards.PurchaseCard();
        if (game.ui != nullptr)
            game.ui->HideAllPopups(); // the panel that shows the drawn card
        if (cards.CardsPurchased == before)
            return false;
        ++m_Tally.cardDraws;
    } else {
        const auto next = static_cast<std::size_t>(offer.kind);
        Engine::GameObject* object = next < cards.CardEquipSlots.size() ? cards.CardEquipSlots[next] : nullptr;
        CardEquipSlot* slot = object != nullptr ? object->GetComponent<CardEquipSlot>() : nullptr;
        if (slot == nullptr)
            return false;
        const int before = cards.EquipSlotsPurchased;
        slot->UnlockEquipSlot();
        if (cards.EquipSlotsPurchased == before)
            return false;
        ++m_Tally.equipSlots;
    }
    m_Tally.gemsSpent += static_cast<double>(gems) - static_cast<double>(game.resources->GemValue);
    return true;
}

void AutoPlayer::EquipBestCards(Engine::Scene& scene)
{
    CardManager& cards = *GameView::Of(scene).cards;
    const std::vector<int> best = BestCards(cards, UnlockedSlots(cards));
    auto wanted = [&best](int id) { return std::find(best.begin(), best.end(), id) != best.end(); };
    // Out with what does not belong or applies an older level.
    for (std::size_t i = 0; i < cards.Card.size(); ++i) {
        Card* card = cards.Card[i];
        if (card != nullptr && card->IsEquipped && (!wanted(static_cast<int>(i)) || AppliesAnOlderLevel(*card)))
            card->EquipCard(false);
    }
    // The skill limit refuses every equip once five skill cards sit in slots: when a wanted
    // passive is still out then, the skill cards come out too and go back in after it.
    const bool passiveOut = std::any_of(best.begin(), best.end(), [&](int id) {
        const Card* card = ViewOf(cards, id);
        return card != nullptr && !card->IsEquipped && card->CardData != nullptr && !card->CardData->HasSkill();
    });
    if (passiveOut && cards.SkillCardsEquipped >= CardManager::c_MaxSkillCards)
        for (Card* card : cards.Card)
            if (card != nullptr && card->IsEquipped && card->CardData != nullptr && card->CardData->HasSkill())
                card->EquipCard(false);
    for (const int id : best) {
        Card* card = ViewOf(cards, id);
        if (card == nullptr || card->IsEquipped || EquippedCount(cards) >= UnlockedSlots(cards))
            continue;
        card->EquipCard(false);
        if (card->IsEquipped)
            ++m_Tally.cardEquips;
    }
}

void AutoPlayer::FireSkills(Engine::Scene& scene)
{
    SkillManager& skills = *GameView::Of(scene).skills;
    for (std::size_t id = 0; id < skills.Skills.size(); ++id) {
        Skill* skill = skills.Skills[id];
        // Shown: its card's tween has scaled the button fully into view.
        if (skill == nullptr || skill->Level <= 0 || !skill->IsReady() || skill->transform().localScale().x < 0.999f)
            continue;
        const int before = skill->TimesFired;
        std::string error;
        if (ScenePaths::Press(scene, "UI/FieldControls/SkillBar/Skill" + std::to_string(id), &error) &&
            skill->TimesFired > before)
            ++m_Tally.skillsFired;
    }
}

void AutoPlayer::PickPerk(Engine::Scene& scene)
{
    PerkManager& perks = *GameView::Of(scene).perks;
    std::string error;
    auto shown = [&](const char* path) {
        Engine::GameObject* object = ScenePaths::FindObject(scene, path, &error);
        return object != nullptr && ScenePaths::IsActive(*object, &error);
    };
    // An offer opened on an earlier tick (its cards not yet pressable then) is picked from
    // as it stands; otherwise the notice opens one.
    if (!shown("UI/Popups/PerkOffer/PerkList") || perks.m_PerksSpawned.empty()) {
        if (!shown("UI/FieldControls/PerkNotice") || !ScenePaths::Press(scene, "UI/FieldControls/PerkNotice", &error))
            return;
    }
    const std::optional<int> pick = ChoosePerk(OfferedPerks(perks));
    if (!pick)
        return;
    const int levelsBefore = std::accumulate(perks.PerkLevels.begin(), perks.PerkLevels.end(), 0);
    if (ScenePaths::Press(scene, "UI/Popups/PerkOffer/PerkList/Perk" + std::to_string(*pick), &error) &&
        std::accumulate(perks.PerkLevels.begin(), perks.PerkLevels.end(), 0) > levelsBefore)
        ++m_Tally.perksPicked;
}

} // namespace App
