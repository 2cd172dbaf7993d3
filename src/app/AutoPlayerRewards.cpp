// AutoPlayer: the daily reward and the achievements, claimed the way a player claims them.
// The daily reward is claimed while the shop's claim button is pressable; an achievement
// while its row shows the claim button. For either it presses the screen's bottom-bar button
// (which does nothing while the button is locked or hidden), then the claim buttons, and
// presses the bottom-bar button again to close the screen it opened.
#include "app/AutoPlayer.h"

#include "app/GameView.h"
#include "app/ScenePaths.h"
#include "economy/ResourceManager.h"
#include "interface/UIManager.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "rewards/Achievement.h"
#include "rewards/AchievementManager.h"
#include "rewards/DailyRewardManager.h"

#include <cstddef>
#include <string>
#include <vector>

namespace App {

namespace {
constexpr int c_ShopScreen = 3;
constexpr int c_AchievementsScreen = 5;
constexpr const char* c_DailyClaim = "UI/Screens/ShopScreen/Content/DailyReward/ClaimButton";
const std::string c_AchievementRows = "UI/Screens/AchievementsScreen/Content/List/Achievement";
// A claim may leave the next level claimable at once (a counter past two targets): a row is
// pressed again up to this many times in a tick.
constexpr int c_ClaimsPerRow = 8;

std::string ScreenButton(int id) { return "UI/BottomBar/ScreenButton" + std::to_string(id); }

bool ShowsClaimButton(const Achievement* row)
{
    return row != nullptr && row->m_ClaimButton != nullptr && row->m_ClaimButton->activeSelf();
}
} // namespace

bool AutoPlayer::OpenScreen(Engine::Scene& scene, int id, bool* opened)
{
    *opened = false;
    UIManager* ui = GameView::Of(scene).ui;
    if (ui == nullptr)
        return false;
    if (ui->IsScreenShowing(id))
        return true;
    std::string error;
    if (!ScenePaths::Press(scene, ScreenButton(id), &error) || !ui->IsScreenShowing(id))
        return false;
    *opened = true;
    return true;
}

void AutoPlayer::CloseScreen(Engine::Scene& scene, int id)
{
    UIManager* ui = GameView::Of(scene).ui;
    std::string error;
    if (ui != nullptr && ui->IsScreenShowing(id))
        ScenePaths::Press(scene, ScreenButton(id), &error);
}

void AutoPlayer::ClaimRewards(Engine::Scene& scene)
{
    ClaimDailyReward(scene);
    ClaimAchievements(scene);
}

void AutoPlayer::ClaimDailyReward(Engine::Scene& scene)
{
    const GameView game = GameView::Of(scene);
    DailyRewardManager* daily = game.dailyReward;
    if (daily == nullptr || daily->DailyRewardButton == nullptr || !daily->DailyRewardButton->interactable())
        return;
    bool opened = false;
    if (!OpenScreen(scene, c_ShopScreen, &opened))
        return;
    const float gems = game.resources->GemValue;
    std::string error;
    if (ScenePaths::Press(scene, c_DailyClaim, &error) && game.resources->GemValue > gems) {
        ++m_Tally.dailyRewardsClaimed;
        m_Tally.gemsClaimed += static_cast<double>(game.resources->GemValue) - static_cast<double>(gems);
    }
    if (opened)
        CloseScreen(scene, c_ShopScreen);
}

void AutoPlayer::ClaimAchievements(Engine::Scene& scene)
{
    const GameView game = GameView::Of(scene);
    AchievementManager* achievements = game.achievements;
    if (achievements == nullptr)
        return;
    std::vector<int> claimable;
    for (std::size_t id = 0; id < achievements->Achievements.size() && id < achievements->AchievementLevels.size(); ++id)
        if (ShowsClaimButton(achievements->Achievements[id]))
            claimable.push_back(static_cast<int>(id));
    if (claimable.empty())
        return;
    bool opened = false;
    if (!OpenScreen(scene, c_AchievementsScreen, &opened))
        return;
    for (const int id : claimable) {
        const auto at = static_cast<std::size_t>(id);
        for (int press = 0; press < c_ClaimsPerRow && ShowsClaimButton(achievements->Achievements[at]); ++press) {
            const int level = achievements->AchievementLevels[at];
            const float gems = game.resources->GemValue;
            std::string error;
            if (!ScenePaths::Press(scene, c_AchievementRows + std::to_string(id) + "/ClaimButton", &error) ||
                achievements->AchievementLevels[at] == level)
                break;
            ++m_Tally.achievementsClaimed;
            m_Tally.gemsClaimed += static_cast<double>(game.resources->GemValue) - static_cast<double>(gems);
        }
    }
    if (opened)
        CloseScreen(scene, c_AchievementsScreen);
}

} // namespace App
