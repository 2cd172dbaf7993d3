/*
 * Gives a test a running engine and a component that logs its lifecycle. Constructing the fixture
 * builds the runtime, then registers and loads the test's scene; the test then drives time itself
 * through Frames. Recorders share one journal, so the order of hooks across objects can be
 * compared.
 */
#pragma once
// A runtime with an in-memory store and a scene built by the test itself, advanced frame
// by frame with a fixed delta.
#include "platform/Runtime.h"
#include "platform/Scene.h"

#include <functional>
#include <string>
#include <vector>

namespace TestSupport {

class EngineFixture {
public:
    explicit EngineFixture(std::function<void(Engine::Scene&)> build = {}, std::uint64_t seed = 1)
        : runtime(MakeOptions(seed))
    {
        // The lambda holds its own copy of build, so it stays valid after the constructor returns;
        // an empty build adds nothing to the scene.
        Engine::SceneRegistry::Register("Test", [build](Engine::Scene& s) {
            if (build)
                build(s);
        });
        runtime.LoadScene("Test");
    }

    Engine::Scene& scene() { return runtime.scene(); }
    void Frames(int n, double dt = 1.0 / 60.0)
    {
        // Zero or a negative n runs no frame; 60 at the default delta advance one second.
        for (int i = 0; i < n; ++i)
            runtime.Frame(dt);
    }

    Engine::Runtime runtime;

private:
    static Engine::RuntimeOptions MakeOptions(std::uint64_t seed)
    {
        Engine::RuntimeOptions o;
        o.seed = seed;
        o.echoInfo = false;
        return o;
    }
};

// Writes every hook call as "name:Hook" into a shared journal.
class Recorder : public Engine::Component {
public:
    explicit Recorder(std::vector<std::string>& journal) : m_Journal(journal) {}
    std::function<void()> onAwake, onEnable, onStart, onUpdate, onFixed;

protected:
    void Awake() override { Note("Awake", onAwake); }
    void OnEnable() override { Note("OnEnable", onEnable); }
    void Start() override { Note("Start", onStart); }
    void Update() override { Note("Update", onUpdate); }
    void FixedUpdate() override { Note("FixedUpdate", onFixed); }
    void OnDisable() override { Note("OnDisable", {}); }
    void OnDestroy() override { Note("OnDestroy", {}); }
    void OnApplicationFocus(bool focus) override { Note(focus ? "Focus" : "Blur", {}); }
    void OnApplicationQuit() override { Note("Quit", {}); }

private:
    void Note(const char* hook, const std::function<void()>& extra)
    {
        // Logged before the callback runs, so whatever the callback triggers lands after this
        // entry, as "a:Start" before "b:Awake".
        m_Journal.push_back(gameObject().name() + ":" + hook);
        if (extra)
            extra();
    }
    // Held by reference: the journal must outlive the component, as OnDestroy still writes to it.
    std::vector<std::string>& m_Journal;
};

} // namespace TestSupport
