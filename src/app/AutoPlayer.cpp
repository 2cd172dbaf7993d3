#include "app/AutoPlayer.h"

#include "app/GameView.h"
#include "content/BallData.h"
#include "economy/ResourceManager.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "playfield/Block.h"
#include "playfield/TouchDamage.h"
#include "roster/BallManager.h"

#include <algorithm>
#include <cstddef>

namespace App {

using Vantor::Gameplay::Balls::BallManager;

namespace {
bool HasRoomForABall(const BallManager& roster)
{
    return static_cast<float>(roster.SavedBallCount()) < roster.maxBalls().CalculatedValue;
}

// The kind the unlock popup offers first, if it is a locked kind.
std::optional<int> OfferedKind(const BallManager& roster)
{
    if (roster.BallUnlockChoices.empty() || roster.BallUnlockChoices.front() == nullptr)
        return std::nullopt;
    const int id = roster.BallUnlockChoices.front()->BallID;
    if (id < 0 || static_cast<std::size_t>(id) >= roster.IsUnlocked.size() || roster.IsUnlocked[static_cast<std::size_t>(id)])
        return std::nullopt;
    return id;
}

// The kind with the most balls in play (the lower one on equal counts), if it has two or
// more: the one a full cap gives up a ball from to make room for an unlock.
std::optional<int> KindToThin(const BallManager& roster)
{
    std::optional<int> most;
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
    const auto i = static_cast<std::size_t>(offer.kind);
    switch (offer.purchase) {
    case AutoPlayer::Purchase::Summon: return roster.SpawnLevel[i];
    case AutoPlayer::Purchase::Damage: return roster.DamageLevel[i];
    case AutoPlayer::Purchase::Speed: return roster.SpeedLevel[i];
    case AutoPlayer::Purchase::Unlock: return roster.IsUnlocked[i] ? 1 : 0;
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
        if (room)
            offers.push_back({Purchase::Summon, id, roster.CalculateSpawnUpgradeCost(id)});
        if (static_cast<float>(roster.DamageLevel[i]) < roster.MaxBallUpgradeLevel)
            offers.push_back({Purchase::Damage, id, roster.CalculateDamageUpgradeCost(id)});
        if (static_cast<float>(roster.SpeedLevel[i]) < roster.MaxBallUpgradeLevel)
            offers.push_back({Purchase::Speed, id, roster.CalculateSpeedUpgradeCost(id)});
    }
    // A new kind is worth saving for once a few balls are flying (or the cap allows no more).
    const float cap = roster.maxBalls().CalculatedValue;
    const bool settled = static_cast<float>(roster.SavedBallCount()) >= std::min(static_cast<float>(c_BallsBeforeUnlocking), cap);
    if (const std::optional<int> kind = OfferedKind(roster); kind && settled) {
        if (room)
            offers.push_back({Purchase::Unlock, *kind, roster.CalculateUnlockCost()});
        else if (const std::optional<int> thin = KindToThin(roster))
            offers.push_back({Purchase::Unlock, *kind, roster.CalculateUnlockCost(), *thin});
    }
    return offers;
}

std::optional<AutoPlayer::Offer> AutoPlayer::Choose(const std::vector<Offer>& offers, float coins)
{
    const Offer* unlock = nullptr;
    const Offer* cheapest = nullptr;
    const Offer* cheapestAffordable = nullptr;
    for (const Offer& offer : offers) {
        if (offer.purchase == Purchase::Unlock) {
            unlock = &offer;
            continue;
        }
        if (cheapest == nullptr || offer.price < cheapest->price)
            cheapest = &offer;
        if (offer.price <= coins && (cheapestAffordable == nullptr || offer.price < cheapestAffordable->price))
            cheapestAffordable = &offer;
    }
    if (unlock != nullptr && (cheapest == nullptr || unlock->price <= c_UnlockReach * cheapest->price)) {
        if (unlock->price <= coins)
            return *unlock;
        return std::nullopt; // saving up for it
    }
    if (cheapestAffordable != nullptr)
        return *cheapestAffordable;
    return std::nullopt;
}

int AutoPlayer::Decide(Engine::Scene& scene, double gameSeconds)
{
    const GameView game = GameView::Of(scene);
    if (gameSeconds < c_FirstDecision || game.balls == nullptr || game.resources == nullptr)
        return 0;
    BallManager& roster = *game.balls;
    ResourceManager& resources = *game.resources;
    Tap(scene, roster.BallCount());

    int made = 0;
    while (made < c_MaxPurchasesPerTick) {
        const std::optional<Offer> offer = Choose(Offers(roster), resources.MoneyValue);
        if (!offer)
            break;
        const int before = LevelOf(roster, *offer);
        const float coinsBefore = resources.MoneyValue;
        switch (offer->purchase) {
        case Purchase::Summon: roster.PurchaseBall(offer->kind); break;
        case Purchase::Damage: roster.UpgradeDamage(offer->kind); break;
        case Purchase::Speed: roster.UpgradeSpeed(offer->kind); break;
        case Purchase::Unlock:
            if (offer->makeRoomFrom >= 0) {
                const int balls = roster.SavedBallCount();
                roster.DestroyBall(offer->makeRoomFrom);
                if (roster.SavedBallCount() == balls)
                    return made;
                ++m_Tally.ballsRemoved;
            }
            roster.UnlockBall(offer->kind);
            break;
        }
        if (LevelOf(roster, *offer) == before)
            break; // refused: the screen would not have offered it either, so stop for this tick
        ++made;
        m_Tally.coinsSpent += static_cast<double>(coinsBefore) - static_cast<double>(resources.MoneyValue);
        switch (offer->purchase) {
        case Purchase::Summon: ++m_Tally.summons; break;
        case Purchase::Damage: ++m_Tally.damageUpgrades; break;
        case Purchase::Speed: ++m_Tally.speedUpgrades; break;
        case Purchase::Unlock: ++m_Tally.unlocks; break;
        }
    }
    return made;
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
        ++m_Tally.taps;
    }
}

} // namespace App
