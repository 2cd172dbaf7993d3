// AutoPlayer: the coins for the time away, taken as a player takes them. While the offline
// income popup is up with its offer open, it presses the popup's take button (the double
// button waits for a video, which a simulated run never sees) and counts the coins it paid.
#include "app/AutoPlayer.h"

#include "app/GameView.h"
#include "app/ScenePaths.h"
#include "economy/OfflineIncomeManager.h"
#include "economy/ResourceManager.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"

#include <string>

namespace App {

namespace {
constexpr const char* c_Popup = "UI/Popups/OfflineIncomePopup";
constexpr const char* c_TakeButton = "UI/Popups/OfflineIncomePopup/TakeButton";
} // namespace

void AutoPlayer::TakeOfflineIncome(Engine::Scene& scene)
{
    Engine::GameObject* holder = scene.Find("OfflineIncomeManager");
    const OfflineIncomeManager* offline = holder != nullptr ? holder->GetComponent<OfflineIncomeManager>() : nullptr;
    Engine::GameObject* popup = scene.Find(c_Popup);
    ResourceManager* resources = GameView::Of(scene).resources;
    if (offline == nullptr || offline->IsReady || popup == nullptr || !popup->activeInHierarchy() || resources == nullptr)
        return;
    const float coins = resources->MoneyValue;
    std::string error;
    if (!ScenePaths::Press(scene, c_TakeButton, &error) || !offline->IsReady)
        return;
    ++m_Tally.offlineIncomeTaken;
    m_Tally.offlineCoins += static_cast<double>(resources->MoneyValue) - static_cast<double>(coins);
}

} // namespace App
