#pragma once
// The simulator's stand-in for a player on the ball screen: every decision tick (half a
// game second) it buys what a sensible player would, through the roster's own purchase
// operations, the ones the screen's buttons call. It writes nothing itself.
//
// The offers of a tick are those whose button a player could press:
//   - summon one more ball of an unlocked kind, while the balls bought are below the cap;
//   - raise an unlocked kind's speed or damage, while below the highest level on sale;
//   - unlock the kind that the unlock popup offers first, while a locked kind is offered
//     and at least c_BallsBeforeUnlocking balls fly (fewer when the cap is lower): a new
//     player buys a few balls before saving for a new kind.
//     The popup opens only while the cap has room; when it is full, the player first
//     removes one ball (no refund) of the kind with the most balls in play, if it has two
//     or more, with the remove button of that kind's info popup.
// The choice: while the unlock is within reach, at most c_UnlockReach times the cheapest
// other offer (or there is no other offer), it saves up: it buys the unlock as soon as the
// coins cover it and nothing else meanwhile. Otherwise it buys the cheapest offer the coins
// cover (on equal prices the lower kind first, and within a kind summon, damage, speed).
// It repeats this up to c_MaxPurchasesPerTick times a tick while something is affordable.
// With a single kind in the game, or every kind unlocked, there is no unlock to offer and
// it only summons and upgrades; with too few coins it waits. It makes its first decision
// c_FirstDecision game seconds into the run, once the roster has brought back the saved
// balls (half a second after the start) and the first layout has appeared, as a player
// would look at the field before pressing anything.
//
// Before buying, it taps the field like a player who has few balls yet: while fewer than
// c_TapWhileBallsBelow balls are in play, c_TapsPerTick taps a tick (four a second), each on
// the standing block with the least life left, through the field's own tap attack. A new
// game starts with no coins and no ball, so its first coins come from these taps.
//
// Lifecycle: one per simulated run; Decide is called by the simulator between frames and
// finds the managers afresh each time; the tally grows over the run.
#include <optional>
#include <vector>

namespace Engine {
class Scene;
}
namespace Vantor::Gameplay::Balls {
class BallManager;
}

namespace App {

class AutoPlayer {
public:
    enum class Purchase { Summon, Damage, Speed, Unlock };

    struct Offer {
        Purchase purchase = Purchase::Summon;
        int kind = 0;
        float price = 0.0f;
        int makeRoomFrom = -1; // an unlock with the cap full: the kind that gives up a ball
    };

    // What the run bought, counted only when the roster carried the purchase out.
    struct Tally {
        int summons = 0;
        int speedUpgrades = 0;
        int damageUpgrades = 0;
        int unlocks = 0;
        int ballsRemoved = 0; // to make room for an unlock
        int taps = 0;
        double coinsSpent = 0.0;
        int total() const { return summons + speedUpgrades + damageUpgrades + unlocks; }
    };

    static constexpr double c_DecisionInterval = 0.5; // game seconds between two ticks
    static constexpr double c_FirstDecision = 1.0;    // game seconds into the run
    static constexpr float c_UnlockReach = 5.0f;
    static constexpr int c_BallsBeforeUnlocking = 3;
    static constexpr int c_MaxPurchasesPerTick = 10;
    static constexpr int c_TapsPerTick = 2;
    static constexpr int c_TapWhileBallsBelow = 10;

    // One decision tick at `gameSeconds` of the run (none before c_FirstDecision); returns
    // the purchases made.
    int Decide(Engine::Scene& scene, double gameSeconds);

    // Every offer a player could press now, in the tie-breaking order.
    static std::vector<Offer> Offers(Vantor::Gameplay::Balls::BallManager& roster);
    // The policy's pick among the offers for the coins held; none while saving up or
    // while nothing is affordable.
    static std::optional<Offer> Choose(const std::vector<Offer>& offers, float coins);

    const Tally& tally() const { return m_Tally; }

private:
    void Tap(Engine::Scene& scene, int ballsInPlay);

    Tally m_Tally;
};

} // namespace App
