#pragma once
// The rewarded videos. One per scene. It initializes the ad network when the scene wakes,
// keeps one rewarded ad loaded, shows it on request (hiding the popups), remembers which
// reward the request was for (rewardedVideoType, None at scene creation) and, one second of
// game time after the network reports the video watched to its end, hands that reward to
// its receiver: the ad offers' coins or gems, the booster's extra period, or the offline
// income doubled. Every answer of the network is written to the log.
//
// A video the player skipped, or one that failed to show or to load, asks the network for
// a new ad (a failed load again after a pause that grows with each failure), so a failure
// never leaves every later video failing until the game is restarted; and an offline income
// whose video was not watched is offered again, so its coins are never lost.
//
// Lifecycle: created by the offline income's builder beside the ad offers, wired to the
// network and the receivers by the videos' builder; it initializes at wake and forgets the
// network's answers when it goes. Nothing of it is saved.
#include "foundation/IWired.h"
#include "monetization/IVideoAdManager.h"
#include "platform/Component.h"
#include "platform/services/IAdNetwork.h"

#include <string>

class IAdOfferManager;
class IUIManager;
class OfflineIncomeManager;
class BoosterManager;

class VideoAdManager : public Engine::Component,
                       public IVideoAdManager,
                       public IWired,
                       public Engine::IAdInitializationListener,
                       public Engine::IAdLoadListener,
                       public Engine::IAdShowListener {
public:
    // What a video button says while no video can be shown.
    static constexpr const char* c_NotAvailable = "Videos are not available yet";
    // Game seconds between the network's report of a watched video and its reward.
    static constexpr float c_RewardDelay = 1.0f;
    // Game seconds before a failed load (or initialization) is tried again: the first pause,
    // doubled after each failure in a row up to the longest.
    static constexpr float c_FirstRetry = 5.0f;
    static constexpr float c_LongestRetry = 80.0f;

    void CheckWiring(Wiring& wiring) const override;

    IUIManager* m_UIManager = nullptr;
    IAdOfferManager* m_AdOfferManager = nullptr;
    OfflineIncomeManager* m_OfflineIncomeManager = nullptr;
    BoosterManager* m_BoosterManager = nullptr;
    Engine::IAdNetwork* m_Network = nullptr;

    // The game's identifiers and rewarded unit at the network, per platform (authored in the
    // economy's content; the videos' builder sets them).
    std::string _androidGameId = "5316000";
    std::string _iOsGameId = "5316001";
    bool _testMode = true;
    bool _enablePerPlacementMode = true;
    std::string _gameId;
    std::string _androidAdUnitId = "Rewarded_Android";
    std::string _iOsAdUnitId = "Rewarded_iOS";
    std::string _adUnitId;

    RewardedVideoType rewardedVideoType = RewardedVideoType::None;

    void InitializeAds();
    void LoadAd(const std::string& adUnitId);
    void ShowAd(RewardedVideoType AdType) override;
    // True while an ad is loaded and no video shows.
    bool IsVideoAvailable() const override { return m_AdLoaded; }
    void GrantReward();

    // How many rewards this scene handed out (for the tools and the tests).
    int RewardsGranted = 0;

    void OnInitializationComplete() override;
    void OnInitializationFailed(Engine::AdInitializationError error, const std::string& message) override;
    void OnAdLoaded(const std::string& adUnitId) override;
    void OnAdFailedToLoad(const std::string& adUnitId, Engine::AdLoadError error, const std::string& message) override;
    void OnShowFailure(const std::string& adUnitId, Engine::AdShowError error, const std::string& message) override;
    void OnShowStart(const std::string& adUnitId) override;
    void OnShowClick(const std::string& adUnitId) override;
    void OnShowComplete(const std::string& adUnitId, Engine::AdShowCompletionState state) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Routine VideoAdSuccess();
    // After a video that was not watched: a new ad unless one is loaded or on its way, and
    // the offline income offered again.
    void NotWatched();
    // Tries again after the current pause and doubles it.
    void RetryLater(const char* what, std::function<void()> again);

    bool m_AdLoaded = false;
    bool m_LoadPending = false;
    float m_RetryDelay = c_FirstRetry;
};
