// GameCalls: the boosters, activated as the tutorial's completion and the booster video do.
#include "app/GameCalls.h"

#include "platform/GameObject.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"
#include "rewards/Booster.h"
#include "rewards/BoosterManager.h"

#include <algorithm>
#include <string>

namespace App {

namespace {
// The first booster's remaining seconds (0 while it does not run), as its widget counts them.
std::string SecondsLeft(const BoosterManager& manager)
{
    // The list is tested before front(), which must not be called on an empty one.
    if (manager.Booster.empty() || !manager.Booster.front()->m_IsBoosterActive)
        return GameCalls::Number(0.0f);
    // A Duration below zero is answered as 0 while the booster is still marked active.
    return GameCalls::Number(std::max(manager.Booster.front()->Duration, 0.0f));
}
} // namespace

// The failure is written only when no manager is found, so a caller may fill it beforehand with
// another message.
BoosterManager* GameCalls::Boosters(Result* failure) const
{
    Engine::GameObject* object = m_Runtime.scene().Find("BoosterManager");
    BoosterManager* manager = object != nullptr ? object->GetComponent<BoosterManager>() : nullptr;
    if (manager == nullptr)
        *failure = Result::Fail("the scene has no BoosterManager");
    return manager;
}

void GameCalls::AddBoosters()
{
    Add("ActivateBooster", "ActivateBooster: one more period of every coin booster; answers the seconds left",
        [this](const Args& args) {
            // Starts as the usage error. With arguments Boosters is not called and this text
            // stands; without them, a missing manager replaces it.
            Result failure = Result::Fail("usage: ActivateBooster");
            BoosterManager* manager = args.empty() ? Boosters(&failure) : nullptr;
            if (manager == nullptr)
                return failure;
            // The seconds are read after this call, from the first booster in the list, whatever
            // its type.
            manager->ActivateBooster(BoosterData::BoosterType::CoinIncome);
            return Result::Ok(SecondsLeft(*manager));
        });
    Add("BoosterSeconds", "BoosterSeconds: the first booster's seconds left (0 while it does not run)",
        [this](const Args& args) {
            // Same double use of the failure as in ActivateBooster, but nothing is changed here.
            Result failure = Result::Fail("usage: BoosterSeconds");
            const BoosterManager* manager = args.empty() ? Boosters(&failure) : nullptr;
            return manager != nullptr ? Result::Ok(SecondsLeft(*manager)) : failure;
        });
}

} // namespace App
