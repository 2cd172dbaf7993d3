// GameCalls: the achievements' claims, as the claim button of a row makes them.
#include "app/GameCalls.h"

#include "app/NumberWord.h"
#include "app/WordQuote.h"
#include "platform/GameObject.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"
#include "rewards/AchievementManager.h"

#include <string>

namespace App {

// The handler finds the manager anew on each call, then checks the list, the ID and the claim in
// that order, so a bad ID never reaches the manager.
void GameCalls::AddAchievements()
{
    Add("ClaimAchievement", "ClaimAchievement ID: claim the level an achievement has reached, as its claim button does",
        [this](const Args& args) {
            if (args.size() != 1)
                return Result::Fail("usage: ClaimAchievement ID");
            Engine::GameObject* object = m_Runtime.scene().Find("AchievementManager");
            AchievementManager* achievements = object != nullptr ? object->GetComponent<AchievementManager>() : nullptr;
            // An empty list stops here as well, so the range below holds at least one ID.
            if (achievements == nullptr || achievements->Achievements.empty())
                return Result::Fail("the scene has no achievements");
            // IDs are positions in the list: with 12 achievements, 0 to 11 are accepted.
            const NumberWord::Whole ids{0, static_cast<long long>(achievements->Achievements.size()) - 1};
            long long id = 0;
            if (!NumberWord::Read(args[0], ids, &id))
                return Result::Fail("ID must be an achievement " + NumberWord::Describe(ids) + ", found " + WordQuote::Quote(args[0]));
            // An unreached level is an ordinary answer, not a failed call, and AchievementClaimed
            // is not run for it.
            if (!achievements->IsClaimable(static_cast<int>(id)))
                return Result::Ok("refused");
            achievements->AchievementClaimed(static_cast<int>(id));
            return Result::Ok("done");
        });
}

} // namespace App
