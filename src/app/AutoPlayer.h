#pragma once
// The simulator's stand-in for a player: every decision tick (half a game second) it buys
// what a sensible player would, through the operations the buttons call (the roster's
// purchases, a module slot's UpgradeModule), and prestiges through the prestige popup's
// buttons when the PrestigeRule says a prestige pays. It writes nothing itself. It never buys
// in the store (gem packs, the piggy bank): those cost real money, so no tick offers them.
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
//   - raise a coin module of an open tier, below its maximum, at its Price(), when its
//     stat does something for this run (the idle hours and the mana do nothing here, the
//     touch stats only while it taps) or a tier is still closed: every module upgrade
//     counts towards opening the next tier, so then any will do;
//   - with gems (see AutoPlayerCards.cpp for the cards): a gem module, a card draw or the
//     next equip slot, the cheapest the gems above c_GemReserve cover first (on equal
//     prices the slot, then the draw, then the module), apart from the coin purchases.
// While a tier is still closed a coin module weighs as c_TierPull times its price against
// the other offers: a player pays more for an upgrade that also brings the next tier
// nearer. A slot charges the price its last refresh showed, and the coin slots refresh only
// while the upgrade screen shows: to buy one it opens the upgrade screen (the operation of
// its bottom-bar button) and buys from the next tick on; it closes the screen again once
// the tick's buying has no module left to buy.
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
// A prestige (see PrestigeRule) closes the upgrade screen and presses the gold cell of the
// status bar, the prestige popup's PrestigeButton and the confirmation's ConfirmButton.
// During the reset's last second it buys nothing; once the reloaded scene is there it
// starts afresh, waiting c_FirstDecision game seconds as at the start.
//
// The cards, skills and perks (AutoPlayerCards.cpp): after every draw or slot it equips the
// best cards it owns, every tick it fires each shown skill that is ready through its button
// on the skill bar, and when the perk notice shows it opens the offer and picks a perk.
//
// Before buying, it taps the field like a player who has few balls yet: while fewer than
// c_TapWhileBallsBelow balls are in play, c_TapsPerTick taps a tick (four a second), each on
// the standing block with the least life left, through the field's own tap attack. A new
// game starts with no coins and no ball, so its first coins come from these taps.
//
// The drones (AutoPlayerDrones.cpp): every tick it taps each drone that flies over the open
// field (inside the outer wall, clear of the status bar and the bottom buttons), at the
// drone's place, through the field's own tap attack, and counts each drone brought down.
//
// The rewards and the tutorial (AutoPlayerRewards.cpp, AutoPlayerTutorial.cpp): every tick,
// before buying, it claims the daily reward while its claim button is pressable and every
// achievement whose row shows its claim button, each through the screen's bottom-bar button
// and the claim button, closing the screen again afterwards. While the tutorial runs it buys
// only what the unlocked screens offer (the ball screen's purchases, the card screen's draws,
// equip and slots, the upgrade screen's modules) and follows the current objective: while it
// asks for summons it only summons, while it asks for the second kind it saves up for the
// unlock the popup offers, however few balls fly. The boosters run only when the game grants
// them (the tutorial's completion): no button starts one yet, so it has nothing to press.
// When the game offers the coins for the time away (a saved game whose last time stamp is
// old enough), it first presses the offer's take button.
//
// Lifecycle: one per simulated game; Decide is called by the simulator between frames and
// finds the managers afresh each time (a prestige builds them anew); the tally grows over
// all runs.
#include "app/PrestigeRule.h"
#include "content/TutorialStep.h"

#include <optional>
#include <vector>

namespace Engine {
class Scene;
}
namespace Vantor::Gameplay::Balls {
class BallManager;
}
class ModuleManager;
class CardManager;
struct PerkData;

namespace App {

class AutoPlayer {
public:
    enum class Purchase { Summon, Damage, Speed, Unlock, CoinModule, GemModule, CardDraw, EquipSlot };

    struct Offer {
        Purchase purchase = Purchase::Summon;
        int kind = 0; // a ball kind; a coin module's slot (tier × 4 + place); a gem slot; an equip slot
        float price = 0.0f; // coins; gems for a gem module, a draw or an equip slot
        int makeRoomFrom = -1; // an unlock with the cap full: the kind that gives up a ball
        bool opensTier = false; // a coin module while a tier is still closed
    };

    struct Options {
        bool modules = true;  // buy coin and gem modules
        bool prestige = true; // prestige when it pays
        bool cards = true;    // draw, equip and buy equip slots
        bool skills = true;   // fire the skills of the equipped cards
        bool claims = true;   // claim the daily reward and the achievements
        PrestigeRule::Settings prestigeRule;
    };

    // What the run bought, counted only when the roster carried the purchase out.
    struct Tally {
        int summons = 0;
        int speedUpgrades = 0;
        int damageUpgrades = 0;
        int unlocks = 0;
        int ballsRemoved = 0; // to make room for an unlock
        int taps = 0;
        int coinModules = 0; // levels, over all runs
        int gemModules = 0;
        int prestiges = 0;
        int cardDraws = 0;
        int equipSlots = 0;
        int cardEquips = 0;   // cards put into a slot (a refreshed card counts again)
        int skillsFired = 0;
        int perksPicked = 0;
        int achievementsClaimed = 0; // achievement levels claimed
        int dailyRewardsClaimed = 0;
        double gemsClaimed = 0.0; // the gems the achievements and daily rewards paid
        int offlineIncomeTaken = 0;  // offers of the time away taken
        double offlineCoins = 0.0;   // the coins they paid
        int dronesShot = 0;          // drones tapped down
        int adOffersTaken = 0;       // ad offers whose video was asked for
        int adOffersPaid = 0;        // of those, the ones the watched video paid
        double coinsSpent = 0.0;
        double gemsSpent = 0.0;
        int total() const
        {
            return summons + speedUpgrades + damageUpgrades + unlocks + coinModules + gemModules + cardDraws + equipSlots;
        }
    };

    static constexpr double c_DecisionInterval = 0.5; // game seconds between two ticks
    static constexpr double c_FirstDecision = 1.0;    // game seconds into the run
    static constexpr float c_UnlockReach = 5.0f;
    static constexpr int c_BallsBeforeUnlocking = 3;
    static constexpr int c_MaxPurchasesPerTick = 10;
    static constexpr int c_TapsPerTick = 2;
    static constexpr int c_TapWhileBallsBelow = 10;
    static constexpr float c_TierPull = 0.5f;
    static constexpr float c_GemReserve = 0.0f;

    // What a player can press while the tutorial runs: the screens unlocked and the current
    // objective (None once the tutorial is completed, or in a scene without one).
    struct Reach {
        bool ballScreen = true;
        bool cardScreen = true;
        bool upgradeScreen = true;
        TutorialStep::e_Objective objective = TutorialStep::e_Objective::None;
    };

    AutoPlayer() = default;
    explicit AutoPlayer(Options options) : m_Options(options), m_Prestige(options.prestigeRule) {}

    // One decision tick at `gameSeconds` of the run (none before c_FirstDecision); returns
    // the purchases made.
    int Decide(Engine::Scene& scene, double gameSeconds);

    // Every ball offer a player could press now, in the tie-breaking order.
    static std::vector<Offer> Offers(Vantor::Gameplay::Balls::BallManager& roster);
    // The unlock of the kind the unlock popup offers first, whatever the balls in play (with
    // the cap full, giving up a ball of the commonest kind); none without a locked kind.
    static std::optional<Offer> UnlockOffer(Vantor::Gameplay::Balls::BallManager& roster);
    // What the screen buttons and the tutorial let a player press now.
    static Reach ReachOf(const Engine::Scene& scene);
    // The coin offers the current objective leaves: only the summons while it asks for
    // summons, only the unlock (added even with few balls) while it asks for the second kind,
    // all of them otherwise.
    static std::vector<Offer> ForObjective(std::vector<Offer> offers, TutorialStep::e_Objective objective,
                                           Vantor::Gameplay::Balls::BallManager& roster);
    // The coin module offers of the open tiers, lower tiers first; `tapping` says whether
    // the touch stats do something for the run.
    static std::vector<Offer> CoinModuleOffers(const ModuleManager& modules, bool tapping);
    // The gem module offers, in slot order.
    static std::vector<Offer> GemModuleOffers(const ModuleManager& modules);
    // The policy's pick among the coin offers for the coins held; none while saving up or
    // while nothing is affordable.
    static std::optional<Offer> Choose(const std::vector<Offer>& offers, float coins);
    // The cheapest gem module the gems above the reserve cover.
    static std::optional<Offer> ChooseGemModule(const std::vector<Offer>& offers, float gems);
    // The gem purchases of the card screen: a draw while a card can still rise, the next
    // equip slot while an owned card the best set wants has no slot (and a slot is left).
    static std::vector<Offer> CardOffers(const CardManager& cards);
    // The cheapest gem offer (module, draw or slot) the gems above the reserve cover; on
    // equal prices the slot (an owned card waits for it), then the draw, then the module.
    static std::optional<Offer> ChooseGemOffer(const std::vector<Offer>& offers, float gems);
    // The owned cards to equip into `slots` slots, in the order to equip them: skill cards
    // first, by rarity then level (then the lower id), up to the skill limit; the slots left
    // go to the passive cards ranked alike. The passives are equipped first, so that the
    // skill limit (which refuses every equip once five skill cards sit in slots) never
    // refuses one of them.
    static std::vector<int> BestCards(const CardManager& cards, int slots);
    // The slots the best set would fill with every slot object unlocked.
    static int SlotsWanted(const CardManager& cards);
    // Which of the offered perks to pick (its place in the offer): the one worth most for
    // the income, its value times PerkIncomeWeight of its type; the earlier on a tie.
    static std::optional<int> ChoosePerk(const std::vector<const PerkData*>& offered);
    static float PerkIncomeWeight(const PerkData& perk);
    // What an offer weighs against the others (its price, less for a tier opener).
    static float Weight(const Offer& offer);

    const Tally& tally() const { return m_Tally; }

    const PrestigeRule& prestigeRule() const { return m_Prestige; }

private:
    // One purchase of `offer`; false when it was refused (nothing changed).
    bool Buy(Engine::Scene& scene, const Offer& offer);
    bool BuyModule(Engine::Scene& scene, const Offer& offer);
    // Spends the gems (gem modules, draws, slots; see ChooseGemOffer); returns the purchases.
    int BuyWithGems(Engine::Scene& scene, const Reach& reach);
    // Takes the coins for the time away while their popup offers them (AutoPlayerOffline.cpp).
    void TakeOfflineIncome(Engine::Scene& scene);
    // Taps every drone within reach of the field (AutoPlayerDrones.cpp).
    void ShootDrones(Engine::Scene& scene);
    // Opens an offer on show and asks for its video (AutoPlayerAdOffers.cpp); never buys
    // anything with real money.
    void TakeAdOffer(Engine::Scene& scene);
    // Claims the daily reward and the claimable achievements through their screens.
    void ClaimRewards(Engine::Scene& scene);
    void ClaimDailyReward(Engine::Scene& scene);
    void ClaimAchievements(Engine::Scene& scene);
    // Presses the bottom-bar button of screen `id` unless it shows; false when it could not.
    static bool OpenScreen(Engine::Scene& scene, int id, bool* opened);
    static void CloseScreen(Engine::Scene& scene, int id);
    bool BuyCardOffer(Engine::Scene& scene, const Offer& offer);
    // Puts the BestCards into the slots: takes out the cards that do not belong (or whose
    // level rose since they were equipped, to apply the new level) and equips the others.
    void EquipBestCards(Engine::Scene& scene);
    // Presses every shown, levelled skill button that is ready.
    void FireSkills(Engine::Scene& scene);
    // Opens a waiting perk offer through its notice and picks from it.
    void PickPerk(Engine::Scene& scene);
    // Opens the upgrade screen unless it shows; true when it showed since an earlier tick.
    bool UpgradeScreenReady(Engine::Scene& scene);
    void CloseUpgradeScreen(Engine::Scene& scene);
    bool Prestige(Engine::Scene& scene);
    void Tap(Engine::Scene& scene, int ballsInPlay);

    Options m_Options;
    Tally m_Tally;
    PrestigeRule m_Prestige;
    double m_RunStart = 0.0;      // game seconds at which the current run's scene was found
    bool m_AwaitingRun = false;   // a reset is under way: the next scene starts a run
    bool m_ScreenOpened = false;  // the autoplayer opened the upgrade screen
    // The ad offer whose video it asked for last, until that pays: its manager and how many
    // offers that manager had paid before (AutoPlayerAdOffers.cpp).
    const void* m_AdOfferWatchedAt = nullptr;
    int m_AdOffersPaidBefore = 0;
};

} // namespace App
