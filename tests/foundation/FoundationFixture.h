#pragma once
// Shared by the foundation tests: a runtime on a fake wall clock and a seeded generator,
// with a scene built by the test and rebuilt on request, advanced frame by frame; and a
// listener that counts the stat recalculation events while it lives.
#include "foundation/ModifierManager.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"
#include "platform/WallClock.h"

#include <chrono>
#include <functional>
#include <memory>

namespace FoundationTest {

using TimePoint = Engine::WallClock::TimePoint;

// A UTC instant from calendar fields, for readable tables.
inline TimePoint Utc(int y, unsigned mo, unsigned d, int h = 0, int mi = 0, int s = 0, int us = 0)
{
    using namespace std::chrono;
    return TimePoint{sys_days{year{y} / month{mo} / day{d}}} + hours{h} + minutes{mi} + seconds{s} + microseconds{us};
}

class SceneRun {
public:
    explicit SceneRun(std::function<void(Engine::Scene&)> build = {}, TimePoint start = Utc(2026, 1, 1, 12),
                      std::uint64_t seed = 1)
        : clock(std::make_shared<Engine::FakeWallClock>(start)), runtime(MakeOptions(clock, seed))
    {
        Engine::SceneRegistry::Register("FoundationTest", [build](Engine::Scene& s) {
            if (build)
                build(s);
        });
        runtime.LoadScene("FoundationTest");
    }

    Engine::Scene& scene() { return runtime.scene(); }
    // Tears the scene down and builds it again, as a prestige does.
    void Reload() { runtime.LoadScene("FoundationTest"); }
    void Frames(int n, double dt = 1.0 / 60.0)
    {
        for (int i = 0; i < n; ++i)
            runtime.Frame(dt);
    }
    template <class T>
    T& Get(const char* objectName)
    {
        return *scene().Find(objectName)->GetComponent<T>();
    }

    std::shared_ptr<Engine::FakeWallClock> clock;
    Engine::Runtime runtime;

private:
    static Engine::RuntimeOptions MakeOptions(std::shared_ptr<Engine::FakeWallClock> clock, std::uint64_t seed)
    {
        Engine::RuntimeOptions o;
        o.seed = seed;
        o.echoInfo = false;
        o.clock = std::move(clock);
        return o;
    }
};

class CalculationEvents {
public:
    CalculationEvents()
        : m_Id(ModifierManager::OnCalculationEvent.Add([this] {
              ++count;
              if (onEvent)
                  onEvent();
          }))
    {
    }
    ~CalculationEvents() { ModifierManager::OnCalculationEvent.Remove(m_Id); }
    CalculationEvents(const CalculationEvents&) = delete;
    CalculationEvents& operator=(const CalculationEvents&) = delete;

    int count = 0;
    std::function<void()> onEvent;

private:
    Notification::Id m_Id;
};

} // namespace FoundationTest
