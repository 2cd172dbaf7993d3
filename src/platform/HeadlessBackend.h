#pragma once
// Runs the scene with nothing drawn: either as fast as it can with a fixed frame delta
// (tests, the simulator), moving a fake wall clock along with game time so that the
// game's clock-driven features see the time pass, or paced in real time. While it drives
// the runtime, the runtime knows its frames are not drawn.
#include <functional>

namespace Engine {

class Runtime;
class FakeWallClock;

class HeadlessBackend {
public:
    struct Progress {
        long long frames = 0;
        double gameSeconds = 0.0;
        double wallSeconds = 0.0;
    };
    using ProgressCallback = std::function<void(const Progress&)>;

    explicit HeadlessBackend(Runtime& runtime, double frameDelta = 1.0 / 60.0);
    ~HeadlessBackend();
    HeadlessBackend(const HeadlessBackend&) = delete;
    HeadlessBackend& operator=(const HeadlessBackend&) = delete;

    // When set, the clock moves forward by the frame delta every frame.
    void SetSimulatedClock(FakeWallClock* clock) { m_Clock = clock; }

    // Runs frames until `gameSeconds` of frame time have passed or the game asks to quit.
    // The callback is called about every `reportEvery` wall seconds and once at the end.
    Progress RunFor(double gameSeconds, const ProgressCallback& onProgress = {}, double reportEvery = 0.1);
    // Runs exactly n frames.
    Progress RunFrames(long long frames);
    // Runs at the target frame rate in real time until `keepGoing` turns false or the
    // game asks to quit.
    Progress RunRealTime(const std::function<bool()>& keepGoing);

    double frameDelta() const { return m_FrameDelta; }

private:
    void Step();

    Runtime& m_Runtime;
    double m_FrameDelta;
    FakeWallClock* m_Clock = nullptr;
    bool m_WasDrawn = true; // the runtime's frames-drawn flag before this backend
};

} // namespace Engine
