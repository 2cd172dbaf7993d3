#pragma once
// What the game asks of a rewarded-video ad network: initialize once with the game's
// identifier, load an ad of a unit, show the loaded ad. Every answer comes later through a
// listener, on the main thread, in a frame after the call (never inside it): initialization
// complete or failed, the ad loaded or failed to load, the show started, clicked, complete
// (watched to its end or skipped) or failed. The error kinds and the completion states are
// the network's own; their names are what the game writes into its log.
//
// LocalAdNetwork is the network of this machine. A listener that goes away before its answers
// arrive tells the network to Forget it.
#include <string>
#include <string_view>

namespace Engine {

enum class AdInitializationError { Unknown, InternalError, InvalidArgument };
enum class AdLoadError { Unknown, Initializing, NotInitialized, NoFill, Timeout, InvalidArgument };
enum class AdShowError { Unknown, NotInitialized, NotReady, AlreadyShowing, VideoPlayerError, InternalError };
enum class AdShowCompletionState { Skipped, Completed, Unknown };

std::string_view NameOf(AdInitializationError error);
std::string_view NameOf(AdLoadError error);
std::string_view NameOf(AdShowError error);
std::string_view NameOf(AdShowCompletionState state);

class IAdInitializationListener {
public:
    virtual void OnInitializationComplete() = 0;
    virtual void OnInitializationFailed(AdInitializationError error, const std::string& message) = 0;

protected:
    ~IAdInitializationListener() = default;
};

class IAdLoadListener {
public:
    virtual void OnAdLoaded(const std::string& adUnitId) = 0;
    virtual void OnAdFailedToLoad(const std::string& adUnitId, AdLoadError error, const std::string& message) = 0;

protected:
    ~IAdLoadListener() = default;
};

class IAdShowListener {
public:
    virtual void OnShowFailure(const std::string& adUnitId, AdShowError error, const std::string& message) = 0;
    virtual void OnShowStart(const std::string& adUnitId) = 0;
    virtual void OnShowClick(const std::string& adUnitId) = 0;
    virtual void OnShowComplete(const std::string& adUnitId, AdShowCompletionState state) = 0;

protected:
    ~IAdShowListener() = default;
};

class IAdNetwork {
public:
    virtual void Initialize(const std::string& gameId, bool testMode, bool enablePerPlacementLoad,
                            IAdInitializationListener* listener) = 0;
    virtual void Load(const std::string& adUnitId, IAdLoadListener* listener) = 0;
    virtual void Show(const std::string& adUnitId, IAdShowListener* listener) = 0;
    // Drops every answer still owed to `listener`, the listening object itself (its address
    // as its own class, whichever faces it listens with), which is going away.
    virtual void Forget(const void* listener) = 0;

protected:
    ~IAdNetwork() = default;
};

} // namespace Engine
