#pragma once
// The running engine: owns the scene, time, the random generator, routines, tweens, the
// 2D physics world, the preference store, the log and the wall clock, and advances them
// one frame at a time. Backends (headless, window) call Frame() with the real time that
// passed. Exactly one Runtime is current at a time; the static facades (Time, Random,
// PlayerPrefs, Debug, Application, Physics2D) reach it through Runtime::Current().
//
// Frame order: pending starts, physics steps (fixed 0.02 s of scaled time from an
// accumulator; each runs FixedUpdate, then the routines waiting for a physics step),
// Update, routines waiting for time or the next frame, tweens, routines waiting for the
// end of the frame, deferred destructions, a requested scene reload, and last the
// preference store's transaction for the frame.
#include "Log.h"
#include "PrefStore.h"
#include "Random.h"
#include "Time.h"
#include "WallClock.h"
#include "ui/VisualQuality.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Engine {

class Scene;
class RoutineScheduler;
class TweenService;
class PhysicsWorld;
class DataDirectoryLock;

struct RuntimeOptions {
    // Where the store and the log live; empty means an in-memory store and no log file.
    std::optional<std::string> dataDir;
    std::uint64_t seed = 1;
    std::shared_ptr<WallClock> clock; // null: the machine's clock
    bool echoInfo = true;             // information lines on stderr
};

class Runtime {
public:
    explicit Runtime(RuntimeOptions options = {});
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime* Current() { return s_Current; }

    // Creates the data directory, locks it for this process (a second copy on the same
    // folder is refused), opens the log and the store. On failure returns false and sets
    // *error to a line naming the path; nothing is deleted.
    bool Open(std::string* error);

    // Tears down the current scene (if any) and builds the named one from the registry.
    // Returns false when no builder is registered under that name.
    bool LoadScene(const std::string& name);
    // Asks for a reload at the end of the current frame (what a running game uses).
    void RequestSceneLoad(const std::string& name);

    void Frame(double unscaledDelta);
    void SetFocus(bool focused);
    // Runs the quit hooks and writes the store; the runtime stays usable for inspection.
    void Quit();
    void RequestQuit() { m_QuitRequested = true; }
    bool QuitRequested() const { return m_QuitRequested; }

    // Whether the frames are drawn. On by default: a window draws every frame and a script
    // may take a screenshot after any of them. A headless backend running flat out turns it
    // off, and what exists only to be seen (the balls' trails) then skips its bookkeeping;
    // turning it back on wakes the components that stopped ticking for that reason.
    bool framesDrawn() const { return m_FramesDrawn; }
    void SetFramesDrawn(bool drawn);

    // How much of what is only seen the frames draw (set from the command line).
    VisualQuality& quality() { return m_Quality; }

    Scene& scene() { return *m_Scene; }
    TimeState& time() { return m_Time; }
    Rng& random() { return m_Random; }
    RoutineScheduler& routines() { return *m_Routines; }
    TweenService& tweens() { return *m_Tweens; }
    PhysicsWorld& physics() { return *m_Physics; }
    PrefStore& prefs() { return *m_Prefs; }
    Log& log() { return m_Log; }
    WallClock& clock() { return *m_Clock; }
    const RuntimeOptions& options() const { return m_Options; }
    const std::string& sceneName() const { return m_SceneName; }

private:
    void RunFixedStep();
    void TearDownScene();

    RuntimeOptions m_Options;
    // Declared first of the parts: released only after the store has closed.
    std::unique_ptr<DataDirectoryLock> m_Lock;
    Log m_Log;
    TimeState m_Time;
    Rng m_Random;
    std::shared_ptr<WallClock> m_Clock;
    std::unique_ptr<PrefStore> m_Prefs;
    std::unique_ptr<RoutineScheduler> m_Routines;
    std::unique_ptr<TweenService> m_Tweens;
    std::unique_ptr<PhysicsWorld> m_Physics; // outlives the scene, whose colliders it lists
    std::unique_ptr<Scene> m_Scene;
    std::string m_SceneName;
    std::optional<std::string> m_PendingScene;
    bool m_QuitRequested = false;
    bool m_FramesDrawn = true;
    VisualQuality m_Quality;
    bool m_Quit = false;
    Runtime* m_Previous = nullptr;

    static inline Runtime* s_Current = nullptr;
};

// Scene builders by name. The game registers "Game" at start.
class SceneRegistry {
public:
    using Builder = std::function<void(Scene&)>;
    static void Register(const std::string& name, Builder builder);
    static const Builder* Find(const std::string& name);
};

} // namespace Engine
