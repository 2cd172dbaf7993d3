/*
 * Plays the part of an ad network with a queue of delayed calls and one show at a time.
 * Initialize, Load, Show and Click never call a listener directly: they hand a closure to Answer,
 * and Update runs it once its time has come in a later frame. Show fills m_Show, Update advances
 * it and EndShow clears it and queues the result. A listener pointer in m_Show is the sign that a
 * video is on.
 */
#include "LocalAdNetwork.h"

#include "../GameObject.h"
#include "../Scene.h"
#include "../Time.h"
#include "LocalAdVideo.h"

#include <algorithm>
#include <utility>

namespace Engine {

LocalAdNetwork& LocalAdNetwork::Create(Scene& scene, const AdBehaviour& behaviour)
{
    GameObject& object = scene.CreateObject("AdNetwork");
    auto& network = object.AddComponent<LocalAdNetwork>();
    // This is a copy, so a later change to the caller's behaviour does not reach a network already
    // made.
    network.m_Behaviour = behaviour;
    // A generator of its own: the game's draws stay what they are whatever the ads do.
    network.m_Random.Seed(behaviour.seed);
    network.m_Video = &LocalAdVideo::Build(scene, object.transform(), network);
    return network;
}

// Even without a delay the answer waits a frame, because the entry records the present frame and
// Update asks for a higher one. The listener stored here is only the key for Forget; the closure
// carries the pointer it calls.
void LocalAdNetwork::Answer(double delay, const void* listener, std::function<void()> call)
{
    m_Answers.push_back({m_Clock + delay, Time::frameCount(), listener, std::move(call)});
}

// The object a listener's face belongs to: what its owner names when it asks to be forgotten,
// whichever of its faces the answer was for.
template <class Listener>
const void* LocalAdNetwork::Identity(const Listener* listener)
{
    // Casting to a void pointer gives the address of the whole object. An object listening for
    // both loads and shows can have a different address for each face, yet both lead to the same
    // key.
    return dynamic_cast<const void*>(listener);
}

bool LocalAdNetwork::Chance(float chance) { return m_Random.Value() < chance; }

void LocalAdNetwork::Initialize(const std::string& gameId, bool /*testMode*/, bool /*enablePerPlacementLoad*/,
                                IAdInitializationListener* listener)
{
    if (listener == nullptr)
        return;
    if (gameId.empty()) {
        Answer(0.0, Identity(listener), [listener] {
            listener->OnInitializationFailed(AdInitializationError::InvalidArgument, "the game identifier is empty");
        });
        return;
    }
    if (m_Initialized) {
        Answer(0.0, Identity(listener), [listener] { listener->OnInitializationComplete(); });
        return;
    }
    m_Initializing = true;
    Answer(c_InitializeSeconds, Identity(listener), [this, listener] {
        m_Initializing = false;
        // Set before the listener is told, so it can call Load from inside the callback.
        m_Initialized = true;
        listener->OnInitializationComplete();
    });
}

void LocalAdNetwork::Load(const std::string& adUnitId, IAdLoadListener* listener)
{
    if (listener == nullptr)
        return;
    auto fail = [this, listener, adUnitId](double delay, AdLoadError error, std::string message) {
        Answer(delay, Identity(listener), [listener, adUnitId, error, message = std::move(message)] {
            listener->OnAdFailedToLoad(adUnitId, error, message);
        });
    };
    if (!m_Initialized) {
        fail(0.0, m_Initializing ? AdLoadError::Initializing : AdLoadError::NotInitialized,
             m_Initializing ? "the network is still initializing" : "the network was not initialized");
        return;
    }
    if (adUnitId.empty()) {
        fail(0.0, AdLoadError::InvalidArgument, "the ad unit is empty");
        return;
    }
    if (m_Behaviour.mode == AdBehaviour::Mode::FailLoad) {
        fail(c_LoadSeconds, AdLoadError::NoFill, "no ad to fill the unit (the network never loads in this run)");
        return;
    }
    // Draws are made only in Random mode, and their order matters: a seed repeats the same
    // outcomes only while the calls and draws come in the same order.
    if (m_Behaviour.mode == AdBehaviour::Mode::Random && Chance(c_LoadFailureChance)) {
        if (Chance(0.5f))
            fail(c_LoadSeconds, AdLoadError::NoFill, "no ad to fill the unit");
        else
            fail(c_LoadSeconds, AdLoadError::Timeout, "the ad took too long to arrive");
        return;
    }
    Answer(c_LoadSeconds, Identity(listener), [this, listener, adUnitId] {
        // The unit becomes ready just ahead of the callback, so the listener may call Show from
        // inside it. A set holds a unit once, so two loads in a row still serve one show.
        m_Loaded.insert(adUnitId);
        listener->OnAdLoaded(adUnitId);
    });
}

void LocalAdNetwork::Show(const std::string& adUnitId, IAdShowListener* listener)
{
    // A null listener must not get further, since isShowing takes null to mean that no video is
    // on.
    if (listener == nullptr)
        return;
    auto fail = [this, listener, adUnitId](AdShowError error, std::string message) {
        Answer(0.0, Identity(listener), [listener, adUnitId, error, message = std::move(message)] {
            listener->OnShowFailure(adUnitId, error, message);
        });
    };
    if (!m_Initialized) {
        fail(AdShowError::NotInitialized, "the network was not initialized");
        return;
    }
    if (isShowing()) {
        fail(AdShowError::AlreadyShowing, "another video is on show");
        return;
    }
    if (!m_Loaded.contains(adUnitId)) {
        fail(AdShowError::NotReady, "no ad of the unit is loaded");
        return;
    }
    // Taken before the failure draw, so an ad whose playback fails is used up too and needs a new
    // Load.
    m_Loaded.erase(adUnitId); // one loaded ad serves one show
    if (m_Behaviour.mode == AdBehaviour::Mode::Random && Chance(c_ShowFailureChance)) {
        fail(AdShowError::VideoPlayerError, "the video could not be played");
        return;
    }
    m_Show = ShowUnderWay{};
    m_Show.adUnitId = adUnitId;
    m_Show.listener = listener;
    switch (m_Behaviour.mode) {
    case AdBehaviour::Mode::Watch:
        m_Show.playerSkips = true;
        break;
    case AdBehaviour::Mode::Skip:
        m_Show.endAt = c_AutoSkipSeconds;
        m_Show.skipsAtEnd = true;
        break;
    case AdBehaviour::Mode::Random:
        if (Chance(c_SkipChance)) {
            // A drawn skip falls well before the video's full 6 seconds, which stay the end when
            // no skip is drawn.
            m_Show.endAt = static_cast<double>(m_Random.Range(1.0f, 4.0f));
            m_Show.skipsAtEnd = true;
        }
        break;
    case AdBehaviour::Mode::Complete:
    // FailLoad does not get this far: nothing enters m_Loaded in that mode, so Show has already
    // answered NotReady.
    case AdBehaviour::Mode::FailLoad:
        break;
    }
    Answer(0.0, Identity(listener), [listener, adUnitId] { listener->OnShowStart(adUnitId); });
    // An unset reducedMotion counts as false; calling an empty std::function would throw.
    if (m_Video != nullptr)
        m_Video->Open(m_Show.playerSkips, reducedMotion && reducedMotion());
}

void LocalAdNetwork::Skip()
{
    if (canSkip())
        EndShow(AdShowCompletionState::Skipped);
}

void LocalAdNetwork::Click()
{
    if (!isShowing())
        return;
    IAdShowListener* listener = m_Show.listener;
    Answer(0.0, Identity(listener), [listener, id = m_Show.adUnitId] { listener->OnShowClick(id); });
}

void LocalAdNetwork::EndShow(AdShowCompletionState state)
{
    IAdShowListener* listener = m_Show.listener;
    // The identifier is moved out before the reset wipes it. The show is cleared before the
    // overlay closes and the answer is queued, so the listener can start another show from its
    // callback.
    std::string id = std::move(m_Show.adUnitId);
    m_Show = ShowUnderWay{};
    if (m_Video != nullptr)
        m_Video->Close();
    Answer(0.0, Identity(listener), [listener, id = std::move(id), state] { listener->OnShowComplete(id, state); });
}

// Drops the queued answers and ends a running show without reporting it. The show's listener must
// still be alive here, as Identity reads the object itself.
void LocalAdNetwork::Forget(const void* listener)
{
    std::erase_if(m_Answers, [listener](const Owed& a) { return a.listener == listener; });
    if (isShowing() && Identity(m_Show.listener) == listener) {
        m_Show = ShowUnderWay{};
        if (m_Video != nullptr)
            m_Video->Close();
    }
}

void LocalAdNetwork::Update()
{
    m_Clock += static_cast<double>(Time::unscaledDeltaTime());
    // One at a time: an answer may ask for more, or make the network forget a listener.
    const long long frame = Time::frameCount();
    // The search starts afresh after each call because a callback can grow or shrink the vector,
    // which invalidates iterators. Answers queued meanwhile carry the present frame and wait for
    // the next, so the loop ends.
    for (;;) {
        auto due = std::find_if(m_Answers.begin(), m_Answers.end(),
                                [&](const Owed& a) { return a.at <= m_Clock && a.afterFrame < frame; });
        if (due == m_Answers.end())
            break;
        // Moved out and erased before it runs, so the closure stays alive whatever the callback
        // does to the queue.
        std::function<void()> call = std::move(due->call);
        m_Answers.erase(due);
        call();
    }
    // Asked only after the answers have run, since one of them may have started a show or
    // forgotten its listener.
    if (!isShowing())
        return;
    if (m_Show.started)
        m_Show.elapsed += static_cast<double>(Time::unscaledDeltaTime());
    m_Show.started = true; // the frame of the call plays nothing yet
    // The completion queued here goes out in a later frame, after the start reported for the same
    // show.
    if (m_Show.elapsed >= m_Show.endAt) {
        EndShow(m_Show.skipsAtEnd ? AdShowCompletionState::Skipped : AdShowCompletionState::Completed);
        return;
    }
    if (m_Video != nullptr)
        m_Video->Play(m_Show.elapsed, c_VideoSeconds);
}

// The closures hold plain listener pointers, so none may outlast the scene.
void LocalAdNetwork::OnDestroy()
{
    m_Answers.clear();
    m_Show = ShowUnderWay{};
}

} // namespace Engine
