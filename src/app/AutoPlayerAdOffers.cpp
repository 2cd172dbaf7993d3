// AutoPlayer: the ad offers, taken as a player takes them. While the offer box shows and a
// video can be shown, with no screen or popup in the way, it presses the box, which opens
// the popup, and the popup's watch button, which asks for the video (an offer taken). The
// video pays a second after it was watched to its end: the offer counts as paid when the
// manager that showed it has paid one more offer since. A skipped or failed video pays
// nothing, and the next offer comes with the timer. It never buys anything with real money.
#include "app/AutoPlayer.h"

#include "app/GameView.h"
#include "app/ScenePaths.h"
#include "interface/UIManager.h"
#include "monetization/AdOfferManager.h"
#include "monetization/VideoAdManager.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"

#include <string>

namespace App {

namespace {
constexpr const char* c_Box = "UI/FieldControls/AdOfferBox";
constexpr const char* c_WatchButton = "UI/Popups/AdOfferPopup/WatchButton";
constexpr const char* c_CloseButton = "UI/Popups/AdOfferPopup/CloseButton";
} // namespace

void AutoPlayer::TakeAdOffer(Engine::Scene& scene)
{
    Engine::GameObject* holder = scene.Find("AdOfferManager");
    AdOfferManager* offers = holder != nullptr ? holder->GetComponent<AdOfferManager>() : nullptr;
    const VideoAdManager* videos = holder != nullptr ? holder->GetComponent<VideoAdManager>() : nullptr;
    if (offers == nullptr || videos == nullptr)
        return;
    if (m_AdOfferWatchedAt != nullptr && m_AdOfferWatchedAt != offers)
        m_AdOfferWatchedAt = nullptr; // the scene was built anew (a prestige): that video is gone
    if (m_AdOfferWatchedAt != nullptr && offers->OffersPaid > m_AdOffersPaidBefore) {
        ++m_Tally.adOffersPaid;
        m_AdOfferWatchedAt = nullptr;
    }

    UIManager* ui = GameView::Of(scene).ui;
    Engine::GameObject* box = scene.Find(c_Box);
    if (ui == nullptr || ui->IsUIActive || box == nullptr || !box->activeInHierarchy() ||
        offers->ShownOffer() == AdOfferManager::RewardedVideoType::None || !videos->IsVideoAvailable())
        return;
    std::string error;
    if (!ScenePaths::Press(scene, c_Box, &error))
        return;
    const int paidBefore = offers->OffersPaid;
    if (!ScenePaths::Press(scene, c_WatchButton, &error)) {
        ScenePaths::Press(scene, c_CloseButton, &error); // the video went meanwhile: leave the offer be
        return;
    }
    ++m_Tally.adOffersTaken;
    m_AdOfferWatchedAt = offers;
    m_AdOffersPaidBefore = paidBefore;
}

} // namespace App
