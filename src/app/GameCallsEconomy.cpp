// GameCalls: the balances, and coins to buy with.
#include "app/GameCalls.h"

#include "app/GameView.h"
#include "app/NumberWord.h"
#include "app/WordQuote.h"
#include "economy/ResourceManager.h"
#include "platform/Runtime.h"

#include <cfloat>

namespace App {

// Looks the manager up afresh on each call. `failure` must point to a Result, which is written
// only when the answer is null, so a caller reads it just in that case.
ResourceManager* GameCalls::Resources(Result* failure) const
{
    ResourceManager* resources = GameView::Of(m_Runtime.scene()).resources;
    if (resources == nullptr)
        *failure = Result::Fail("the scene has no ResourceManager");
    return resources;
}

void GameCalls::AddEconomy()
{
    Add("Coins", "Coins: the coins held", [this](const Args& args) {
        Result failure = Result::Fail("usage: Coins");
        // The usage message is the starting failure. With no words given, Resources replaces it if
        // the manager is missing, so the one return below serves both errors.
        const ResourceManager* resources = args.empty() ? Resources(&failure) : nullptr;
        return resources != nullptr ? Result::Ok(Number(resources->MoneyValue)) : failure;
    });
    Add("Gems", "Gems: the gems held", [this](const Args& args) {
        Result failure = Result::Fail("usage: Gems");
        const ResourceManager* resources = args.empty() ? Resources(&failure) : nullptr;
        return resources != nullptr ? Result::Ok(Number(resources->GemValue)) : failure;
    });
    Add("AddCoins", "AddCoins AMOUNT: earn AMOUNT coins, without the coin bonuses", [this](const Args& args) {
        // Zero is accepted, and the upper bound is the largest float, so the narrowing cast below
        // cannot overflow.
        const NumberWord::Real amounts{0.0, FLT_MAX};
        double amount = 0.0;
        if (args.size() != 1)
            return Result::Fail("usage: AddCoins AMOUNT");
        if (!NumberWord::Read(args[0], amounts, &amount))
            return Result::Fail("AMOUNT must be a number of coins " + NumberWord::Describe(amounts) + ", found " +
                                WordQuote::Quote(args[0]));
        // Looked up only after the amount has been read, so a bad AMOUNT is reported even in a
        // scene without the manager.
        Result failure;
        ResourceManager* resources = Resources(&failure);
        if (resources == nullptr)
            return failure;
        resources->AddMoney(static_cast<float>(amount), false);
        return Result::Ok();
    });
}

} // namespace App
