#include "economy/PlayerManager.h"

#include "economy/ResourceManager.h"
#include "foundation/AchievementId.h"
#include "foundation/SavedKeys.h"
#include "foundation/TimeManager.h"
#include "foundation/Wiring.h"
#include "interface/DisplaySettings.h"
#include "interface/IUIManager.h"
#include "monetization/IAdOfferManager.h"
#include "platform/Application.h"
#include "platform/DevCommands.h"
#include "platform/GameObject.h"
#include "platform/TweenService.h"
#include "platform/ui/Image.h"
#include "rewards/IAchievementManager.h"
#include "roster/IBallUnlockOrders.h"
#include "save/IPlayerData.h"
#include "tutorial/ITutorial.h"

#include <charconv>
#include <string>
#include <vector>

namespace {
constexpr const char* c_DebugCommand = "DebugAddGoldStorage";
constexpr float c_MaxDebugGold = 1000.0f;
constexpr const char* c_GameScene = "Game"; // the one scene of the game

bool ParseAmount(const std::string& text, int* value)
{
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), *value);
    return ec == std::errc() && end == text.data() + text.size();
}
} // namespace

void PlayerManager::Awake()
{
    if (!Engine::Application::isDevelopmentBuild())
        return;
    Engine::DevCommands::Register(c_DebugCommand, "DebugAddGoldStorage N: N gold (1 to 1000) into the gold storage",
                                  [this](const std::vector<std::string>& args) {
                                      int amount = 0;
                                      if (args.size() != 1 || !ParseAmount(args[0], &amount) || amount < 1 ||
                                          static_cast<float>(amount) > c_MaxDebugGold)
                                          return Engine::DevCommandResult::Fail(
                                              "usage: DebugAddGoldStorage N (a whole number from 1 to 1000)");
                                      DebugAddGoldStorage(static_cast<float>(amount));
                                      return Engine::DevCommandResult::Ok();
                                  });
    m_DebugRegistered = true;
}

void PlayerManager::OnDestroy()
{
    if (m_DebugRegistered)
        Engine::DevCommands::Unregister(c_DebugCommand);
}

// Until the player has once opened the prestige popup with gold stored ("PRSTG" 1), every
// gold that reaches the storage shows the hint again.
void PlayerManager::PrestigeHint(bool activate)
{
    if (activate && SavedKeys::PrestigeHintSeen.Get() == 0) {
        m_UIManager->ShowPopup(c_PrestigeGainedPopup);
        m_Tutorial->ShowHint(c_PrestigeHint, true);
        return;
    }
    if (m_ResourceManager->GoldStorageValue > 0.0f)
        SavedKeys::PrestigeHintSeen.Set(1);
}

// Every write and deletion of the prestige (the dismissal, "CT", the gold moved into "MS"
// and "MSS" emptied, the run's keys, "BUOD", the prestige achievement) happens here, in the
// one frame of the confirm press: the store writes a frame's changes in one transaction, so
// a prestige is on disk whole or not at all, and an interrupted one leaves the gold in the
// storage. Nothing of it may move into the reset image's second. From here on the ending
// run saves nothing of its own: coins still come but are not saved, the level and the
// player level are not saved, and every press lands on the input blocker.
void PlayerManager::ResetProgress()
{
    if (IsProgressBeingReset)
        return;
    IsProgressBeingReset = true;
    m_AdOfferManager->DismissAdOffer();
    m_TimeManager->SaveCurrentTime();
    m_ResourceManager->TransferGold();
    m_PlayerData->ResetSpecificPreferences(true);
    m_ResourceManager->MoneyValue = 0.0f;
    m_UIManager->UpdateResources();
    m_BallManager->RollNewBallUnlockOrder();
    m_AchievementManager->UpdateAchievement(AchievementId::Prestiges, 1.0f);

    m_UIManager->BlockAllInput(true);
    Engine::Image* image = m_UIManager->ResetImage;
    if (image == nullptr) {
        Invoke("LoadScene", [this] { LoadScene(); }, c_ResetSeconds);
        return;
    }
    image->gameObject().SetActive(true);
    Engine::TweenService& tweens = Engine::Tweens::Service();
    tweens.Kill(image->gameObject());
    if (DisplaySettings::Current().ReducedMotion) {
        // The image covers everything at once; the second before the reload stays.
        image->transform().SetLocalScale(c_ResetImageScale);
        Invoke("LoadScene", [this] { LoadScene(); }, c_ResetSeconds);
        return;
    }
    tweens.Scale(image->transform(), c_ResetImageScale, c_ResetSeconds).OnComplete([this] { LoadScene(); });
}

void PlayerManager::PlayerLevelUp()
{
    PlayerLevel += 1.0f;
    if (!IsProgressBeingReset)
        SavedKeys::PlayerLevel.Set(PlayerLevel);
}

float PlayerManager::CalculateExponentialGrowth(float baseValue, float multiplier, float level)
{
    float value = baseValue;
    for (int step = 1; static_cast<float>(step - 1) < level; ++step)
        if (step > 1)
            value += multiplier * value;
    return value;
}

void PlayerManager::LoadScene() { Engine::Application::LoadScene(c_GameScene); }

// One gold at a time, as completed levels store it, so each shows the hint as in play.
void PlayerManager::DebugAddGoldStorage(float amount)
{
    for (float added = 0.0f; added < amount; added += 1.0f) {
        m_ResourceManager->UpdateGoldStorage(1.0f);
        PrestigeHint(true);
    }
}

void PlayerManager::CheckWiring(Wiring& wiring) const
{
    wiring.Require("PlayerManager", "m_UIManager", m_UIManager);
    wiring.Require("PlayerManager", "m_ResourceManager", m_ResourceManager);
    wiring.Require("PlayerManager", "m_PlayerData", m_PlayerData);
    wiring.Require("PlayerManager", "m_AchievementManager", m_AchievementManager);
    wiring.Require("PlayerManager", "m_AdOfferManager", m_AdOfferManager);
    wiring.Require("PlayerManager", "m_BallManager", m_BallManager);
    wiring.Require("PlayerManager", "m_Tutorial", m_Tutorial);
    wiring.Require("PlayerManager", "m_ModuleManager", m_ModuleManager);
    wiring.Require("PlayerManager", "m_TimeManager", m_TimeManager);
}
