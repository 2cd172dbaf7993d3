/*
 * Holds the lifetime of an engine instance and its frame loop. Construction makes the instance
 * current and destruction restores the previous one, so nested runtimes must be destroyed in
 * reverse order. Open replaces the in-memory preferences with a file store, LoadScene builds a
 * scene from its registered builder, and Frame then advances clocks, physics, routines and tweens
 * in a fixed order. The phases share m_Time, which is updated in place.
 */
#include "Runtime.h"

#include "DataDirectory.h"
#include "DataDirectoryLock.h"
#include "DevCommandTable.h"
#include "RoutineScheduler.h"
#include "Scene.h"
#include "TweenService.h"
#include "audio/HeadlessAudioDevice.h"
#include "physics/PhysicsWorld.h"
#include "ui/TextureRegistry.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <system_error>

namespace Engine {

void SceneRegistry::Register(const std::string& name, Builder builder)
{
    Runtime::Require("registering a scene").RegisterScene(name, std::move(builder));
}

const SceneRegistry::Builder* SceneRegistry::Find(const std::string& name)
{
    // Unlike Register, which aborts without a current runtime, a lookup then just finds nothing.
    const Runtime* runtime = Runtime::Current();
    return runtime != nullptr ? runtime->FindScene(name) : nullptr;
}

Runtime& Runtime::Require(const char* what)
{
    if (s_Current == nullptr) {
        std::fprintf(stderr, "%s needs a running engine, and no runtime is current\n", what);
        std::abort();
    }
    return *s_Current;
}

Runtime::Runtime(RuntimeOptions options)
    : m_Options(std::move(options)), m_Random(m_Options.seed), m_Clock(m_Options.clock),
      m_Prefs(PrefStore::OpenInMemory()), m_Routines(std::make_unique<RoutineScheduler>()),
      m_Tweens(std::make_unique<TweenService>()), m_Physics(std::make_unique<PhysicsWorld>(m_Time)),
      m_Textures(std::make_unique<TextureRegistry>()), m_DevCommands(std::make_unique<DevCommandTable>()),
      m_SilentAudio(std::make_unique<HeadlessAudioDevice>())
{
    if (m_Clock == nullptr)
        m_Clock = std::make_shared<SystemWallClock>();
    m_Log.SetEchoInfo(m_Options.echoInfo);
    m_Previous = s_Current;
    s_Current = this;
    // The Time facade reads through its own pointer, which has to move together with s_Current
    // here and in the destructor.
    Time::s_State = &m_Time;
}

Runtime::~Runtime()
{
    // Teardown runs while this runtime is still current, so scene code can still reach it through
    // the static facades. The flush follows, to include preferences changed during teardown.
    TearDownScene();
    if (m_Prefs != nullptr)
        m_Prefs->Flush();
    s_Current = m_Previous;
    Time::s_State = m_Previous != nullptr ? &m_Previous->m_Time : &Time::s_Idle;
}

bool Runtime::Open(std::string* error)
{
    if (!m_Options.dataDir)
        return true;
    namespace fs = std::filesystem;
    const fs::path dir(*m_Options.dataDir);
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec || !fs::is_directory(dir)) {
        if (error != nullptr)
            *error = "cannot create the data directory " + dir.string() + ": " +
                     (ec ? ec.message() : std::string("a file of that name is in the way"));
        return false;
    }
    // Before anything in the folder is touched: a second copy must not even rotate the log.
    m_Lock = DataDirectoryLock::Acquire(dir.string(), error);
    if (m_Lock == nullptr)
        return false;
    const std::string logPath = (dir / DataDirectory::LogFileName).string();
    if (!m_Log.OpenFile(logPath)) {
        if (error != nullptr)
            *error = "cannot write in the data directory " + dir.string() + ": " + std::error_code(errno, std::generic_category()).message();
        return false;
    }
    // A lock object can exist without being held; that is reported but does not stop the opening.
    // The report waits until here because the log file has only just been opened.
    if (!m_Lock->held())
        m_Log.Error(m_Lock->warning());
    std::string storeError;
    auto store = PrefStore::OpenFile((dir / DataDirectory::StoreFileName).string(), m_Log, &storeError);
    if (store == nullptr) {
        if (error != nullptr)
            *error = storeError;
        return false;
    }
    // Replaced only once the file store has opened, so a failed Open leaves the in-memory store in
    // use.
    m_Prefs = std::move(store);
    return true;
}

void Runtime::RegisterScene(const std::string& name, SceneBuilder builder) { m_SceneBuilders[name] = std::move(builder); }

const SceneBuilder* Runtime::FindScene(const std::string& name) const
{
    auto it = m_SceneBuilders.find(name);
    // The pointer stays valid while other scenes are registered, since std::map does not move its
    // elements.
    return it == m_SceneBuilders.end() ? nullptr : &it->second;
}

AudioDevice& Runtime::audio() { return m_Devices.audio != nullptr ? *m_Devices.audio : *m_SilentAudio; }

bool Runtime::LoadScene(const std::string& name)
{
    // Looked up before the teardown, so an unknown name leaves the current scene running.
    const SceneBuilder* builder = FindScene(name);
    if (builder == nullptr) {
        m_Log.Error("no scene is registered under the name " + name);
        return false;
    }
    TearDownScene();
    m_SceneName = name;
    m_Scene = std::make_unique<Scene>(*this, name);
    // Every object of the scene wakes and enables before any of them starts; the starts
    // run at the beginning of the next frame.
    m_Scene->BeginConstruction();
    try {
        (*builder)(*m_Scene);
    } catch (const std::exception& e) {
        // A builder that refuses its scene (a reference it could not wire): nothing of it runs.
        m_Log.Error("the scene " + name + " cannot be built: " + e.what());
        // Also drops the routines and tweens the half-built scene had started.
        TearDownScene();
        m_SceneName.clear();
        return false;
    }
    m_Scene->EndConstruction();
    return true;
}

// Only the latest request is kept: a second one in the same frame replaces the first.
void Runtime::RequestSceneLoad(const std::string& name) { m_PendingScene = name; }

void Runtime::TearDownScene()
{
    if (m_Scene == nullptr)
        return;
    m_Scene->TearDown();
    m_Routines->Clear();
    m_Tweens->KillAll();
    // The scene object goes last, so it still exists while routine frames and tweens are being
    // destroyed.
    m_Scene.reset();
}

void Runtime::RunFixedStep()
{
    m_Time.inFixedStep = true;
    ++m_Time.fixedStepCount;
    // The phase number changes on entering the step and again on leaving it; a frame with two
    // steps raises it by five, counting the one at the frame's start.
    ++m_Time.phase;
    m_Time.fixedTime += TimeState::FixedStep;
    m_Scene->FixedUpdate();
    m_Routines->ResumePhysicsStep(m_Time);
    m_Time.inFixedStep = false;
    ++m_Time.phase;
}

void Runtime::Frame(double unscaledDelta)
{
    // Without a scene nothing advances, and a pending scene request is not served either.
    if (m_Scene == nullptr)
        return;
    if (unscaledDelta < 0.0)
        unscaledDelta = 0.0;
    // Limits how many physics steps a long stall can cause in one frame at a given time scale.
    if (unscaledDelta > TimeState::MaximumDelta)
        unscaledDelta = TimeState::MaximumDelta;

    // Clocks move before any phase runs. ResumeFrame depends on the new frame number to tell waits
    // begun in earlier frames from those begun in this one.
    ++m_Time.frameCount;
    ++m_Time.phase;
    m_Time.unscaledDeltaTime = unscaledDelta;
    m_Time.deltaTime = unscaledDelta * m_Time.timeScale;
    m_Time.unscaledTime += unscaledDelta;
    m_Time.time += m_Time.deltaTime;

    m_Scene->RunPendingStarts();
    m_Time.accumulator += m_Time.deltaTime;
    // A little slack so that 0.02 s frames are one step each despite rounding.
    while (m_Time.accumulator >= TimeState::FixedStep - 1e-9) {
        // An accumulator of 0.05 s runs two steps of 0.02 s and carries 0.01 s into the next
        // frame.
        m_Time.accumulator -= TimeState::FixedStep;
        RunFixedStep();
    }
    // The slack can admit a step that is a hair short, leaving a tiny negative remainder.
    if (m_Time.accumulator < 0.0)
        m_Time.accumulator = 0.0;

    m_Scene->Update();
    m_Routines->ResumeFrame(m_Time);
    m_Tweens->Advance(static_cast<float>(m_Time.deltaTime), static_cast<float>(unscaledDelta));
    m_Routines->ResumeEndOfFrame(m_Time);
    m_Scene->ProcessDestroyed();
    m_Routines->Compact();

    if (m_PendingScene) {
        std::string name = std::move(*m_PendingScene);
        // The request is cleared before loading, so one made by the scene's builder survives for
        // the next frame. Loading waits until here so that no phase is left working on a scene
        // that has been torn down.
        m_PendingScene.reset();
        LoadScene(name);
    }
    m_Prefs->Flush();
}

void Runtime::SetFramesDrawn(bool drawn)
{
    if (drawn == m_FramesDrawn)
        return;
    m_FramesDrawn = drawn;
    if (drawn && m_Scene != nullptr)
        m_Scene->ResumeUpdates();
}

void Runtime::SetFocus(bool focused)
{
    if (m_Scene != nullptr)
        m_Scene->BroadcastFocus(focused);
    // Comes after the broadcast, so preferences changed by the focus handlers are written too.
    if (!focused)
        m_Prefs->Flush();
}

void Runtime::Quit()
{
    if (m_Quit)
        return;
    // Set before the broadcast, so a quit handler that calls Quit again returns at once instead of
    // broadcasting a second time.
    m_Quit = true;
    if (m_Scene != nullptr)
        m_Scene->BroadcastQuit();
    m_Prefs->Flush();
}

} // namespace Engine
