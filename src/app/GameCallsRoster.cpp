// GameCalls: the roster's purchases and prices.
#include "app/GameCalls.h"

#include "roster/BallManager.h"

#include <functional>

namespace App {

using Vantor::Gameplay::Balls::BallManager;

namespace {
// A purchase and what it raises, so that the answer says whether it was carried out.
struct Purchase {
    // `carryOut` returns nothing, so the outcome has to be seen from outside: `measure` is read
    // before and after it, and a difference means the purchase took place.
    const char* name;
    const char* help;
    void (BallManager::*carryOut)(int);
    // Gives one number for the kind at that index. Only a change in it matters, so a level, a 0 or
    // 1 for the unlock flag and a list's length all serve.
    std::function<std::size_t(const BallManager&, std::size_t)> measure;
};

// A price of one kind.
struct Price {
    const char* name;
    const char* help;
    float (BallManager::*price)(int);
};
} // namespace

void GameCalls::AddRoster()
{
    // Runs `then` on the roster and the one kind the words name.
    auto onKind = [this](const std::string& name, std::function<Result(BallManager&, int)> then) {
        // The name and the action are captured by value because this handler is kept after onKind
        // has returned and its parameters are gone.
        return [this, name, then](const Args& args) {
            if (args.size() != 1)
                return Result::Fail("usage: " + name + " KIND");
            Result failure;
            BallManager* roster = Roster(&failure);
            if (roster == nullptr)
                return failure;
            // A negative kind means that the word named none, with the reason left in `failure`;
            // `then` therefore runs only with an index of zero or more.
            const int kind = Kind(*roster, args[0], &failure);
            return kind < 0 ? failure : then(*roster, kind);
        };
    };

    // Each row pairs a purchase with the value it changes. A row whose measure did not move on
    // success would be answered "refused".
    const Purchase purchases[] = {
        {"PurchaseBall", "PurchaseBall KIND: summon one more ball of the kind for its price",
         &BallManager::PurchaseBall,
         [](const BallManager& r, std::size_t i) { return static_cast<std::size_t>(r.SpawnLevel[i]); }},
        {"UpgradeSpeed", "UpgradeSpeed KIND: raise the kind's speed by a level for its price", &BallManager::UpgradeSpeed,
         [](const BallManager& r, std::size_t i) { return static_cast<std::size_t>(r.SpeedLevel[i]); }},
        {"UpgradeDamage", "UpgradeDamage KIND: raise the kind's damage by a level for its price",
         &BallManager::UpgradeDamage,
         [](const BallManager& r, std::size_t i) { return static_cast<std::size_t>(r.DamageLevel[i]); }},
        {"UnlockBall", "UnlockBall KIND: unlock the kind for the unlock price", &BallManager::UnlockBall,
         [](const BallManager& r, std::size_t i) { return static_cast<std::size_t>(r.IsUnlocked[i] ? 1 : 0); }},
        {"DestroyBall", "DestroyBall KIND: remove the kind's last ball (no refund)", &BallManager::DestroyBall,
         [](const BallManager& r, std::size_t i) { return r.ListOfBalls[i].size(); }},
    };
    // The row is captured by value, since the array is local to this method and the handlers run
    // later.
    for (const Purchase& purchase : purchases)
        Add(purchase.name, purchase.help, onKind(purchase.name, [purchase](BallManager& roster, int kind) {
                const auto i = static_cast<std::size_t>(kind);
                // A SpawnLevel going from 3 to 4 answers "done", and one staying at 3 answers
                // "refused". The test is for any difference, not a rise, because DestroyBall makes
                // its count fall.
                const std::size_t before = purchase.measure(roster, i);
                (roster.*purchase.carryOut)(kind);
                // A refusal is still an Ok result: the command itself was valid and ran, and the
                // word tells the outcome.
                return Result::Ok(purchase.measure(roster, i) != before ? "done" : "refused");
            }));

    const Price prices[] = {
        {"SpawnPrice", "SpawnPrice KIND: the price of one more ball of the kind", &BallManager::CalculateSpawnUpgradeCost},
        {"SpeedPrice", "SpeedPrice KIND: the price of the kind's next speed level", &BallManager::CalculateSpeedUpgradeCost},
        {"DamagePrice", "DamagePrice KIND: the price of the kind's next damage level",
         &BallManager::CalculateDamageUpgradeCost},
    };
    for (const Price& price : prices)
        Add(price.name, price.help, onKind(price.name, [price](BallManager& roster, int kind) {
                // Prices are worked out by the roster at the time of the call, so they follow its
                // current state.
                return Result::Ok(Number((roster.*price.price)(kind)));
            }));

    Add("UnlockPrice", "UnlockPrice [KIND]: the price of the next unlock (the same for every kind)",
        [this](const Args& args) {
            if (args.size() > 1)
                return Result::Fail("usage: UnlockPrice [KIND]");
            Result failure;
            BallManager* roster = Roster(&failure);
            // The null test comes first because Kind needs a roster to read. A KIND, when given,
            // is only checked for being valid; the cost below does not depend on it.
            if (roster == nullptr || (!args.empty() && Kind(*roster, args[0], &failure) < 0))
                return failure;
            return Result::Ok(Number(roster->CalculateUnlockCost()));
        });
}

} // namespace App
