#include "monetization/VideoAdManager.h"

#include "economy/OfflineIncomeManager.h"
#include "foundation/Wiring.h"
#include "interface/IUIManager.h"
#include "monetization/IAdOfferManager.h"
#include "platform/Application.h"
#include "platform/Log.h"
#include "rewards/BoosterManager.h"

#include <algorithm>
#include <string>

using namespace Engine;

void VideoAdManager::CheckWiring(Wiring& wiring) const
{
    wiring.Require("VideoAdManager", "m_UIManager", m_UIManager);
    wiring.Require("VideoAdManager", "m_AdOfferManager", m_AdOfferManager);
    wiring.Require("VideoAdManager", "m_OfflineIncomeManager", m_OfflineIncomeManager);
    wiring.Require("VideoAdManager", "m_BoosterManager", m_BoosterManager);
    wiring.Require("VideoAdManager", "m_Network", m_Network);
}

void VideoAdManager::Awake()
{
    rewardedVideoType = RewardedVideoType::None;
    InitializeAds();
}

void VideoAdManager::OnDestroy()
{
    // It listens with three faces; the network forgets the answers owed to any of them.
    if (m_Network != nullptr)
        m_Network->Forget(static_cast<const void*>(this));
}

void VideoAdManager::InitializeAds()
{
    if (m_Network == nullptr)
        return;
    _gameId = Application::platform() == RuntimePlatform::IPhonePlayer ? _iOsGameId : _androidGameId;
    m_Network->Initialize(_gameId, _testMode, _enablePerPlacementMode, this);
}

void VideoAdManager::OnInitializationComplete()
{
    Debug::Log("Ad network initialization complete.");
    m_RetryDelay = c_FirstRetry;
    LoadAd(_androidAdUnitId);
}

void VideoAdManager::OnInitializationFailed(AdInitializationError error, const std::string& message)
{
    Debug::Log("Ad network initialization failed: " + std::string(NameOf(error)) + " - " + message);
    // Without a retry no video would play until the next scene load.
    RetryLater("initialization", [this] { InitializeAds(); });
}

void VideoAdManager::LoadAd(const std::string& adUnitId)
{
    _adUnitId = adUnitId;
    Debug::Log("Loading Ad: " + adUnitId);
    m_LoadPending = true;
    m_Network->Load(_adUnitId, this);
}

void VideoAdManager::OnAdLoaded(const std::string& adUnitId)
{
    Debug::Log("Ad Loaded: " + adUnitId);
    m_AdLoaded = true;
    m_LoadPending = false;
    m_RetryDelay = c_FirstRetry;
}

void VideoAdManager::OnAdFailedToLoad(const std::string& adUnitId, AdLoadError error, const std::string& message)
{
    Debug::Log("Error loading Ad Unit " + adUnitId + ": " + std::string(NameOf(error)) + " - " + message);
    m_LoadPending = false;
    // A network with no ad to give now may have one later: asked again after a pause that
    // grows, so that a network that never fills is not asked every frame.
    RetryLater("load", [this] {
        if (!m_AdLoaded && !m_LoadPending)
            LoadAd(_androidAdUnitId);
    });
}

void VideoAdManager::RetryLater(const char* what, std::function<void()> again)
{
    const std::string name = std::string("Retry ") + what;
    if (IsInvoking(name))
        return;
    Invoke(name, std::move(again), m_RetryDelay);
    m_RetryDelay = std::min(2.0f * m_RetryDelay, c_LongestRetry);
}

void VideoAdManager::ShowAd(RewardedVideoType AdType)
{
    // The loaded ad is spent by this show, whatever its end.
    m_AdLoaded = false;
    m_Network->Show(_androidAdUnitId, this);
    m_UIManager->HideAllPopups();
    // The video covers the game; the field takes no tap until it ends, wherever the window
    // shows more of the field than the video's canvas covers.
    m_UIManager->IsUIActive = true;
    rewardedVideoType = AdType;
}

void VideoAdManager::OnShowStart(const std::string& /*adUnitId*/) {}

void VideoAdManager::OnShowClick(const std::string& /*adUnitId*/) {}

void VideoAdManager::OnShowFailure(const std::string& adUnitId, AdShowError error, const std::string& message)
{
    Debug::Log("Error showing Ad Unit " + adUnitId + ": " + std::string(NameOf(error)) + " - " + message);
    m_UIManager->IsUIActive = false;
    NotWatched();
}

void VideoAdManager::OnShowComplete(const std::string& adUnitId, AdShowCompletionState state)
{
    Debug::LogError("adUnitId=" + adUnitId + ", showCompletionState=" + std::string(NameOf(state)));
    m_UIManager->IsUIActive = false;
    if (state != AdShowCompletionState::Completed) {
        NotWatched();
        return;
    }
    Debug::Log("Rewarded ad completed.");
    StartCoroutine(VideoAdSuccess());
    LoadAd(_androidAdUnitId);
}

void VideoAdManager::NotWatched()
{
    // A skipped or failed video spent the loaded ad (or there was none): a new one now, or
    // every later video would fail too until the game restarts.
    if (!m_AdLoaded && !m_LoadPending && !IsInvoking("Retry load"))
        LoadAd(_androidAdUnitId);
    // The popups were hidden for the video: the offline coins are offered again, so the
    // player can still take them (or try the video once more).
    if (rewardedVideoType == RewardedVideoType::OfflineIncome)
        m_OfflineIncomeManager->OfferAgain();
}

Routine VideoAdManager::VideoAdSuccess()
{
    co_await WaitForSeconds(c_RewardDelay);
    GrantReward();
}

void VideoAdManager::GrantReward()
{
    switch (rewardedVideoType) {
    case RewardedVideoType::AdMoney:
    case RewardedVideoType::AdGem:
        m_AdOfferManager->ClaimReward(rewardedVideoType);
        // An offer's reward is claimed once: what the offer's claim does for its own kind.
        rewardedVideoType = RewardedVideoType::None;
        break;
    case RewardedVideoType::Booster_BlockYield:
        m_BoosterManager->ActivateBooster(BoosterData::BoosterType::CoinIncome);
        break;
    case RewardedVideoType::OfflineIncome:
        m_OfflineIncomeManager->ClaimOfflineIncome(true);
        break;
    case RewardedVideoType::None:
        return;
    }
    ++RewardsGranted;
}
