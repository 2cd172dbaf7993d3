#pragma once
// The rewarded-video network of this machine, behind the ad network's face. There is no
// remote network here: the ads are short generated videos that LocalAdVideo plays in a
// full-screen overlay over the whole game, with a countdown and, in the player's Watch
// behaviour, a skip button. It behaves like a real network: initialization and loading take
// a moment, one loaded ad serves one show, a show without a loaded ad fails, and every
// answer reaches its listener on the main thread in a later frame than the call that asked
// for it. How it behaves beyond that (always completing, never loading, skipping, failing
// at random) follows the run's AdBehaviour; its chances are drawn from a generator of its
// own, seeded from the behaviour, never from the game's.
//
// The times of the network (the delays, the video's length) are real seconds: a video plays
// as long whatever the game's time scale. Headless, the same timeline runs without drawing.
//
// Lifecycle: made by Create with its overlay when the scene is built, one per scene; the
// answers still owed when the scene goes are dropped with it.
#include "../Component.h"
#include "../Random.h"
#include "AdBehaviour.h"
#include "IAdNetwork.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace Engine {

class Scene;
class LocalAdVideo;

class LocalAdNetwork : public Component, public IAdNetwork {
public:
    // Real seconds.
    static constexpr double c_InitializeSeconds = 0.25;
    static constexpr double c_LoadSeconds = 0.5;
    static constexpr double c_VideoSeconds = 6.0;
    static constexpr double c_AutoSkipSeconds = 1.5; // the Skip behaviour's moment
    // The Random behaviour's chances.
    static constexpr float c_LoadFailureChance = 0.15f;
    static constexpr float c_ShowFailureChance = 0.05f;
    static constexpr float c_SkipChance = 0.2f;

    // The network on a root object "AdNetwork" with its overlay, behaving as `behaviour`.
    static LocalAdNetwork& Create(Scene& scene, const AdBehaviour& behaviour);

    void Initialize(const std::string& gameId, bool testMode, bool enablePerPlacementLoad,
                    IAdInitializationListener* listener) override;
    void Load(const std::string& adUnitId, IAdLoadListener* listener) override;
    void Show(const std::string& adUnitId, IAdShowListener* listener) override;
    void Forget(const void* listener) override;

    const AdBehaviour& behaviour() const { return m_Behaviour; }
    bool isInitialized() const { return m_Initialized; }
    bool isLoaded(const std::string& adUnitId) const { return m_Loaded.contains(adUnitId); }
    bool isShowing() const { return m_Show.listener != nullptr; }
    // The video on show: real seconds played and its length (0 when none shows).
    double showElapsed() const { return m_Show.elapsed; }
    double showLength() const { return isShowing() ? c_VideoSeconds : 0.0; }
    bool canSkip() const { return isShowing() && m_Show.playerSkips; }
    // The player's skip button: the video ends now, reported skipped.
    void Skip();
    // A press on the video itself: reported as a click.
    void Click();

    // Whether the overlay spares the player's eyes (the game's reduced motion setting).
    std::function<bool()> reducedMotion;
    LocalAdVideo* m_Video = nullptr;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    struct Owed {
        double at = 0.0;           // real seconds of the network's clock
        long long afterFrame = 0;  // delivered in a later frame only
        const void* listener = nullptr;
        std::function<void()> call;
    };
    struct ShowUnderWay {
        std::string adUnitId;
        IAdShowListener* listener = nullptr;
        double elapsed = 0.0;
        double endAt = c_VideoSeconds; // a planned skip ends it earlier
        bool skipsAtEnd = false;       // the planned end is a skip
        bool playerSkips = false;      // the skip button is offered
        bool started = false;
    };

    template <class Listener>
    static const void* Identity(const Listener* listener);
    void Answer(double delay, const void* listener, std::function<void()> call);
    void EndShow(AdShowCompletionState state);
    bool Chance(float chance);

    AdBehaviour m_Behaviour;
    Rng m_Random;
    double m_Clock = 0.0;
    bool m_Initialized = false;
    bool m_Initializing = false;
    std::set<std::string> m_Loaded;
    std::vector<Owed> m_Answers;
    ShowUnderWay m_Show;
};

} // namespace Engine
