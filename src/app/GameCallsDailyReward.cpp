// GameCalls: the daily reward, claimed as its button on the shop screen claims it.
#include "app/GameCalls.h"

#include "platform/GameObject.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "rewards/DailyRewardManager.h"

namespace App {

void GameCalls::AddDailyReward()
{
    Add("ClaimDailyReward", "ClaimDailyReward: claims the daily reward while its button can be pressed",
        [this](const Args& args) {
            if (!args.empty())
                return Result::Fail("usage: ClaimDailyReward");
            Engine::GameObject* object = m_Runtime.scene().Find("DailyRewardManager");
            DailyRewardManager* reward = object != nullptr ? object->GetComponent<DailyRewardManager>() : nullptr;
            if (reward == nullptr)
                return Result::Fail("the scene has no DailyRewardManager");
            // The button's state is the claim's only gate, as for a player's press.
            if (reward->DailyRewardButton == nullptr || !reward->DailyRewardButton->interactable())
                return Result::Ok("refused");
            reward->ClaimDailyReward();
            return Result::Ok("done");
        });
}

} // namespace App
