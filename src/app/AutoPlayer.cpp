/*
 * Plays one decision tick of the game at a time: it reads the managers out of the scene, builds a
 * list of priced offers, picks one and carries it out, and repeats until nothing is picked, a
 * purchase is refused or the tick's limit is reached. Offers and Choose decide without changing
 * the tally, while Buy acts and confirms each purchase by comparing roster state before and after.
 * The order within a tick matters: reset and run start come first, then income and a possible
 * prestige, then taps and claims, then coins, then gems, cards, skills and perks. The run start,
 * prestige rule and tally persist between ticks.
 */
#include "app/AutoPlayer.h"

#include "app/GameView.h"
#include "content/BallData.h"
#include "economy/PlayerManager.h"
#include "economy/ResourceManager.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "playfield/Block.h"
#include "playfield/LevelManager.h"
#include "playfield/TouchDamage.h"
#include "roster/BallManager.h"

#include <algorithm>
#include <cstddef>

namespace App {

using Vantor::Gameplay::Balls::BallManager;

namespace {
bool HasRoomForABall(const BallManager& roster)
{
    // Strict comparison, so with a cap of 10 a ninth ball leaves room and a tenth does not.
    return static_cast<float>(roster.SavedBallCount()) < roster.maxBalls().CalculatedValue;
}

// The kind the unlock popup offers first, if it is a locked kind.
std::optional<int> OfferedKind(const BallManager& roster)
{
    if (roster.BallUnlockChoices.empty() || roster.BallUnlockChoices.front() == nullptr)
        return std::nullopt;
    const int id = roster.BallUnlockChoices.front()->BallID;
    // The id comes from the choice's data, so both ends of its range are checked before it indexes
    // IsUnlocked. A choice that is already unlocked yields no offer.
    if (id < 0 || static_cast<std::size_t>(id) >= roster.IsUnlocked.size() || roster.IsUnlocked[static_cast<std::size_t>(id)])
        return std::nullopt;
    return id;
}

// The kind with the most balls in play (the lower one on equal counts), if it has two or
// more: the one a full cap gives up a ball from to make room for an unlock.
std::optional<int> KindToThin(const BallManager& roster)
{
    std::optional<int> most;
    // Starting at 1 with a strict comparison gives both rules at once: sizes 1, 3, 3 pick kind 1,
    // while sizes 1, 1 pick none, so no kind loses its last ball.
    std::size_t count = 1;
    for (std::size_t i = 0; i < roster.ListOfBalls.size(); ++i)
        if (roster.ListOfBalls[i].size() > count) {
            count = roster.ListOfBalls[i].size();
            most = static_cast<int>(i);
        }
    return most;
}

// The level that a purchase of `offer` raises, so the tally counts only what happened.
int LevelOf(const BallManager& roster, const AutoPlayer::Offer& offer)
{
    // The kind is used as a roster index without a bounds check, so it must come from a ball offer
    // built by Offers or UnlockOffer.
    const auto i = static_cast<std::size_t>(offer.kind);
    switch (offer.purchase) {
    case AutoPlayer::Purchase::Summon: return roster.SpawnLevel[i];
    case AutoPlayer::Purchase::Damage: return roster.DamageLevel[i];
    case AutoPlayer::Purchase::Speed: return roster.SpeedLevel[i];
    case AutoPlayer::Purchase::Unlock: return roster.IsUnlocked[i] ? 1 : 0;
    case AutoPlayer::Purchase::CoinModule:
    case AutoPlayer::Purchase::GemModule:
    case AutoPlayer::Purchase::CardDraw:
    case AutoPlayer::Purchase::EquipSlot: break; // the module slots and the card screen count their own
    }
    return 0;
}
} // namespace

std::vector<AutoPlayer::Offer> AutoPlayer::Offers(BallManager& roster)
{
    std::vector<Offer> offers;
    const bool room = HasRoomForABall(roster);
    const std::size_t kinds = roster.BallData.size();
    for (std::size_t i = 0; i < kinds && i < roster.IsUnlocked.size(); ++i) {
        if (!roster.IsUnlocked[i])
            continue;
        const int id = static_cast<int>(i);
        // The push order is the tie-break: Choose replaces its pick on a strictly lower weight, so
        // the earlier of two equal offers wins.
        if (room)
            offers.push_back({Purchase::Summon, id, roster.CalculateSpawnUpgradeCost(id)});
        if (static_cast<float>(roster.DamageLevel[i]) < roster.MaxBallUpgradeLevel)
            offers.push_back({Purchase::Damage, id, roster.CalculateDamageUpgradeCost(id)});
        if (static_cast<float>(roster.SpeedLevel[i]) < roster.MaxBallUpgradeLevel)
            offers.push_back({Purchase::Speed, id, roster.CalculateSpeedUpgradeCost(id)});
    }
    // A new kind is worth saving for once a few balls are flying (or the cap allows no more).
    const float cap = roster.maxBalls().CalculatedValue;
    // Taking the smaller of the two keeps a low cap from blocking unlocks: with a cap of 2, two
    // balls are enough instead of three.
    const bool settled = static_cast<float>(roster.SavedBallCount()) >= std::min(static_cast<float>(c_BallsBeforeUnlocking), cap);
    if (settled)
        if (const std::optional<Offer> unlock = UnlockOffer(roster))
            offers.push_back(*unlock);
    return offers;
}

std::optional<AutoPlayer::Offer> AutoPlayer::UnlockOffer(BallManager& roster)
{
    const std::optional<int> kind = OfferedKind(roster);
    if (!kind)
        return std::nullopt;
    // With room, makeRoomFrom keeps its default of -1, which Buy reads as no ball to remove.
    if (HasRoomForABall(roster))
        return Offer{Purchase::Unlock, *kind, roster.CalculateUnlockCost()};
    if (const std::optional<int> thin = KindToThin(roster))
        return Offer{Purchase::Unlock, *kind, roster.CalculateUnlockCost(), *thin};
    return std::nullopt;
}

std::optional<AutoPlayer::Offer> AutoPlayer::Choose(const std::vector<Offer>& offers, float coins)
{
    // These point into the caller's vector, which stays unchanged here; the result is returned as
    // a copy, so it outlives the list.
    const Offer* unlock = nullptr;
    const Offer* cheapest = nullptr;
    const Offer* cheapestAffordable = nullptr;
    for (const Offer& offer : offers) {
        if (offer.purchase == Purchase::Unlock) {
            unlock = &offer;
            continue;
        }
        if (offer.purchase == Purchase::GemModule || offer.purchase == Purchase::CardDraw ||
            offer.purchase == Purchase::EquipSlot)
            continue; // paid in gems: ChooseGemOffer
        // The cheapest offer is found by plain price, affordable or not, because it measures
        // whether the unlock is within reach. The weight below plays no part in that test.
        if (cheapest == nullptr || offer.price < cheapest->price)
            cheapest = &offer;
        // Affordability uses the real price, ranking the weight. With 120 coins, a tier opener at
        // 100 weighs 50 and beats a summon at 60; with 90 coins the opener drops out and the
        // summon is picked.
        if (offer.price <= coins && (cheapestAffordable == nullptr || Weight(offer) < Weight(*cheapestAffordable)))
            cheapestAffordable = &offer;
    }
    // With a cheapest offer of 20, an unlock at 100 is just within reach (5 × 20). Holding 60
    // coins then returns nothing, although the 20 offer is affordable; an unlock at 101 would let
    // that offer be bought.
    if (unlock != nullptr && (cheapest == nullptr || unlock->price <= c_UnlockReach * cheapest->price)) {
        if (unlock->price <= coins)
            return *unlock;
        return std::nullopt; // saving up for it
    }
    if (cheapestAffordable != nullptr)
        return *cheapestAffordable;
    return std::nullopt;
}

float AutoPlayer::Weight(const Offer& offer) { return offer.opensTier ? offer.price * c_TierPull : offer.price; }

int AutoPlayer::Decide(Engine::Scene& scene, double gameSeconds)
{
    const GameView game = GameView::Of(scene);
    // Balls and resources are required for a tick; the other managers may be absent, and each step
    // that needs one checks for it.
    if (game.balls == nullptr || game.resources == nullptr)
        return 0;
    // The reset's last second: nothing is bought; the reloaded scene starts a new run.
    if (game.players != nullptr && game.players->IsProgressBeingReset) {
        // Remembers the reset across ticks, so that the first tick without it can be recognised as
        // the start of a run.
        m_AwaitingRun = true;
        return 0;
    }
    if (m_AwaitingRun) {
        m_AwaitingRun = false;
        // Restarting the clock makes runSeconds 0 on this tick, so the c_FirstDecision wait
        // applies again. The screen flag is cleared because it described the previous scene.
        m_RunStart = gameSeconds;
        m_Prestige.Reset();
        m_ScreenOpened = false;
    }
    const double runSeconds = gameSeconds - m_RunStart;
    if (runSeconds < c_FirstDecision)
        return 0;
    TakeOfflineIncome(scene);
    ShootDrones(scene);
    TakeAdOffer(scene);
    // The level is noted before Pays is asked below, so the rule judges with this tick's progress
    // included.
    if (game.levels != nullptr)
        m_Prestige.Note(runSeconds, game.levels->Level);
    if (m_Options.prestige && game.players != nullptr) {
        const ResourceManager& r = *game.resources;
        // Prestige is attempted only if the rule says it pays. When it succeeds the tick ends
        // without buying; when it fails, normal buying goes on.
        if (m_Prestige.Pays(r.GoldValue, r.GoldStorageValue, game.players->IncomeBonusPerPrestigeItem) && Prestige(scene))
            return 0;
    }
    BallManager& roster = *game.balls;
    ResourceManager& resources = *game.resources;
    // Uses the same limit as Tap, and is fixed for the whole tick, so summons made in the loop
    // below do not change which module offers appear.
    const bool tapping = roster.BallCount() < c_TapWhileBallsBelow;
    Tap(scene, roster.BallCount());
    if (m_Options.claims)
        ClaimRewards(scene);
    const Reach reach = ReachOf(scene);

    int made = 0;
    bool moduleWaiting = false; // a coin module is the pick, the screen not refreshed yet
    while (made < c_MaxPurchasesPerTick) {
        // Rebuilt for every purchase, since the one before may have changed levels, prices, room
        // under the cap or the unlock on offer.
        std::vector<Offer> offers;
        if (reach.ballScreen)
            offers = ForObjective(Offers(roster), reach.objective, roster);
        if (m_Options.modules && game.modules != nullptr && reach.upgradeScreen) {
            const std::vector<Offer> modules = CoinModuleOffers(*game.modules, tapping);
            // Modules are appended after the ball offers, so a ball offer wins when weights are
            // equal.
            offers.insert(offers.end(), modules.begin(), modules.end());
        }
        const std::optional<Offer> offer = Choose(offers, resources.MoneyValue);
        if (!offer)
            break;
        // The readiness call also opens the screen if needed. Until it has shown since an earlier
        // tick, buying stops and the waiting flag keeps the screen from being closed below.
        if (offer->purchase == Purchase::CoinModule && !UpgradeScreenReady(scene)) {
            moduleWaiting = true;
            break;
        }
        const float coinsBefore = resources.MoneyValue;
        if (!Buy(scene, *offer))
            break; // refused: the screen would not have offered it either, so stop for this tick
        ++made;
        // The spending is measured from the coins held before and after, not taken from the
        // offer's price.
        m_Tally.coinsSpent += static_cast<double>(coinsBefore) - static_cast<double>(resources.MoneyValue);
    }
    if (!moduleWaiting)
        CloseUpgradeScreen(scene);
    // Gem purchases have their own loop with the same limit, so a tick can return up to 20
    // purchases, 10 for coins and 10 for gems.
    made += BuyWithGems(scene, reach);
    if (m_Options.cards && game.cards != nullptr && reach.cardScreen)
        EquipBestCards(scene);
    if (m_Options.skills && game.skills != nullptr)
        FireSkills(scene);
    if (game.perks != nullptr)
        PickPerk(scene);
    return made;
}

bool AutoPlayer::Buy(Engine::Scene& scene, const Offer& offer)
{
    // Modules leave before LevelOf is called, because their kind is a slot number and not an index
    // into the roster's arrays.
    if (offer.purchase == Purchase::CoinModule || offer.purchase == Purchase::GemModule)
        return BuyModule(scene, offer);
    // Relies on Decide having checked that the scene has a roster.
    BallManager& roster = *GameView::Of(scene).balls;
    const int before = LevelOf(roster, offer);
    switch (offer.purchase) {
    case Purchase::Summon: roster.PurchaseBall(offer.kind); break;
    case Purchase::Damage: roster.UpgradeDamage(offer.kind); break;
    case Purchase::Speed: roster.UpgradeSpeed(offer.kind); break;
    case Purchase::Unlock:
        if (offer.makeRoomFrom >= 0) {
            const int balls = roster.SavedBallCount();
            roster.DestroyBall(offer.makeRoomFrom);
            // An unchanged count means the removal was refused, so the unlock is not tried.
            if (roster.SavedBallCount() == balls)
                return false;
            ++m_Tally.ballsRemoved;
        }
        roster.UnlockBall(offer.kind);
        break;
    case Purchase::CoinModule:
    case Purchase::GemModule:
    case Purchase::CardDraw:
    case Purchase::EquipSlot: break;
    }
    // An unchanged level means the roster refused, and nothing is tallied as bought. Purchases
    // that LevelOf does not track give 0 both times and so also end here.
    if (LevelOf(roster, offer) == before)
        return false;
    switch (offer.purchase) {
    case Purchase::Summon: ++m_Tally.summons; break;
    case Purchase::Damage: ++m_Tally.damageUpgrades; break;
    case Purchase::Speed: ++m_Tally.speedUpgrades; break;
    case Purchase::Unlock: ++m_Tally.unlocks; break;
    case Purchase::CoinModule:
    case Purchase::GemModule:
    case Purchase::CardDraw:
    case Purchase::EquipSlot: break;
    }
    return true;
}

void AutoPlayer::Tap(Engine::Scene& scene, int ballsInPlay)
{
    using Vantor::Gameplay::Balls::Block;
    if (ballsInPlay >= c_TapWhileBallsBelow)
        return;
    Engine::GameObject* touchObject = scene.Find("TouchDamage");
    Engine::GameObject* blocks = scene.Find("PlayField/BlockManager");
    TouchDamage* touch = touchObject != nullptr ? touchObject->GetComponent<TouchDamage>() : nullptr;
    if (touch == nullptr || blocks == nullptr)
        return;
    for (int i = 0; i < c_TapsPerTick; ++i) {
        // Searched anew for each tap, since the previous tap may have changed or destroyed the
        // block. On equal life the earlier child is kept.
        Block* weakest = nullptr;
        for (Engine::Transform* child : blocks->transform().children()) {
            auto* block = child->gameObject().GetComponent<Block>();
            if (block != nullptr && child->gameObject().activeSelf() && !block->IsDestroyed() &&
                (weakest == nullptr || block->m_BlockLife < weakest->m_BlockLife))
                weakest = block;
        }
        if (weakest == nullptr)
            return;
        touch->SpawnDamageToPosition(weakest->transform().position());
        // Counts the taps made, whatever damage they do.
        ++m_Tally.taps;
    }
}

} // namespace App
