// AutoPlayer: what the tutorial lets a player press, and the purchases its current objective
// asks for. A player in the tutorial sees only the screens it has unlocked so far and does
// what the objective frame says; once it is completed every screen is there and the
// objective no longer steers the buying.
#include "app/AutoPlayer.h"

#include "app/GameView.h"
#include "interface/GUIScreenButton.h"
#include "interface/UIManager.h"
#include "platform/Scene.h"
#include "roster/BallManager.h"
#include "tutorial/Tutorial.h"

#include <algorithm>
#include <cstddef>

namespace App {

namespace {
constexpr int c_BallScreen = 0;
constexpr int c_CardScreen = 1;
constexpr int c_UpgradeScreen = 2;

// Whether the bottom-bar button of screen `id` is unlocked (a scene without the bar has
// every screen).
bool Unlocked(const UIManager* ui, int id)
{
    if (ui == nullptr)
        return true;
    const auto index = static_cast<std::size_t>(id);
    if (index >= ui->ScreenButtons.size() || ui->ScreenButtons[index] == nullptr)
        return true;
    return ui->ScreenButtons[index]->IsUnlocked();
}
} // namespace

AutoPlayer::Reach AutoPlayer::ReachOf(const Engine::Scene& scene)
{
    const GameView game = GameView::Of(scene);
    Reach reach;
    reach.ballScreen = Unlocked(game.ui, c_BallScreen);
    reach.cardScreen = Unlocked(game.ui, c_CardScreen);
    reach.upgradeScreen = Unlocked(game.ui, c_UpgradeScreen);
    const Tutorial* tutorial = game.tutorial;
    if (tutorial != nullptr && !tutorial->TutorialIsCompleted && tutorial->TutorialPhase >= 0) {
        const auto phase = static_cast<std::size_t>(tutorial->TutorialPhase);
        if (phase < tutorial->TutorialObjectives.size() && tutorial->TutorialObjectives[phase] != nullptr)
            reach.objective = tutorial->TutorialObjectives[phase]->Objective;
    }
    return reach;
}

std::vector<AutoPlayer::Offer> AutoPlayer::ForObjective(std::vector<Offer> offers, TutorialStep::e_Objective objective,
                                                        Vantor::Gameplay::Balls::BallManager& roster)
{
    using Objective = TutorialStep::e_Objective;
    auto keepOnly = [&offers](Purchase purchase) {
        offers.erase(std::remove_if(offers.begin(), offers.end(), [purchase](const Offer& o) { return o.purchase != purchase; }),
                     offers.end());
    };
    switch (objective) {
    case Objective::SummonBall:
    case Objective::SummonBall_I: keepOnly(Purchase::Summon); break;
    case Objective::PurchaseBall:
    case Objective::DiscoverBall:
        offers.clear();
        if (const std::optional<Offer> unlock = UnlockOffer(roster))
            offers.push_back(*unlock);
        break;
    default: break;
    }
    return offers;
}

} // namespace App
