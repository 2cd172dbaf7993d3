#pragma once
// The running engine: owns the scene, time, the random generator, routines, tweens, the
// 2D physics world, the preference store, the log and the wall clock, and advances them
// one frame at a time. Backends (headless, window) call Frame() with the real time that
// passed. Exactly one Runtime is current at a time; the static facades (Time, Random,
// PlayerPrefs, Debug, Application, Physics2D) reach it through Runtime::Current().
// Everything a run keeps between frames lives here, nothing in the process around it: the
// registered scenes, the textures, the developer operations, the enabled cameras, the
// devices the backend lends it (pointers, sound, font) and the services of the game above
// the engine (services()). The facades of those (SceneRegistry, TextureRegistry::Shared,
// DevCommands, Camera::main, InputState::Current, AudioDevice::Current, Fonts) reach this
// runtime too, so a runtime made after another one starts with nothing of it.
//
// Frame order: pending starts, physics steps (fixed 0.02 s of scaled time from an
// accumulator; each runs FixedUpdate, then the routines waiting for a physics step),
// Update, routines waiting for time or the next frame, tweens, routines waiting for the
// end of the frame, deferred destructions, a requested scene reload, and last the
// preference store's transaction for the frame.
#include "Log.h"
#include "PrefStore.h"
#include "Random.h"
#include "ServiceStore.h"
#include "Time.h"
#include "WallClock.h"
#include "ui/VisualQuality.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

class Scene;
class RoutineScheduler;
class TweenService;
class PhysicsWorld;
class DataDirectoryLock;
class TextureRegistry;
class DevCommandTable;
class AudioDevice;
class HeadlessAudioDevice;
class InputState;
class IFontMetrics;
class GlyphSource;
class Camera;

using SceneBuilder = std::function<void(Scene&)>;

// What the backend lends the runtime while it runs, each to be reset to null before it
// goes: its pointers, its sound device and its font. Null means none: no pointers (the
// interface routes nothing), the runtime's silent sound device, the approximate font.
struct BackendDevices {
    InputState* input = nullptr;
    AudioDevice* audio = nullptr;
    const IFontMetrics* fontMetrics = nullptr;
    GlyphSource* glyphs = nullptr;
};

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
    // The current runtime for what cannot work without one (`what` names it); without a
    // current runtime it says so on stderr and aborts.
    static Runtime& Require(const char* what);

    // Creates the data directory, locks it for this process (a second copy on the same
    // folder is refused), opens the log and the store. On failure returns false and sets
    // *error to a line naming the path; nothing is deleted.
    bool Open(std::string* error);

    // The scenes this runtime can load, by name (SceneRegistry registers into the current
    // runtime). Registering a name again replaces its builder.
    void RegisterScene(const std::string& name, SceneBuilder builder);
    const SceneBuilder* FindScene(const std::string& name) const;

    // Tears down the current scene (if any) and builds the named one from the registry.
    // Returns false when no builder is registered under that name, or when the builder
    // throws (it refuses the scene); the error is logged and no scene is left.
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
    // The game's own per-runtime services.
    ServiceStore& services() { return m_Services; }
    const RuntimeOptions& options() const { return m_Options; }
    TextureRegistry& textures() { return *m_Textures; }
    DevCommandTable& devCommands() { return *m_DevCommands; }
    const DevCommandTable& devCommands() const { return *m_DevCommands; }
    BackendDevices& devices() { return m_Devices; }
    const BackendDevices& devices() const { return m_Devices; }
    // The backend's sound device, or this runtime's silent one.
    AudioDevice& audio();
    // The enabled cameras, first enabled first (Camera::main is the front one).
    std::vector<Camera*>& cameras() { return m_Cameras; }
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
    ServiceStore m_Services;                 // outlives the scene, whose components use them
    std::map<std::string, SceneBuilder> m_SceneBuilders;
    std::unique_ptr<TextureRegistry> m_Textures;
    std::unique_ptr<DevCommandTable> m_DevCommands;
    std::unique_ptr<HeadlessAudioDevice> m_SilentAudio;
    BackendDevices m_Devices;
    std::vector<Camera*> m_Cameras;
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

// Scene builders by name, in the current runtime (a current runtime is needed). The game
// registers "Game" at start.
class SceneRegistry {
public:
    using Builder = SceneBuilder;
    static void Register(const std::string& name, Builder builder);
    static const Builder* Find(const std::string& name);
};

} // namespace Engine
