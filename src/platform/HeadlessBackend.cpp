/*
 * Drives a Runtime frame by frame and reports how many frames ran, how much game time they covered
 * and how long they took. RunFor and RunFrames go through Step, which gives each frame the same
 * fixed delta and moves the simulated clock if one is set. RunRealTime calls the runtime itself
 * with measured deltas and leaves that clock alone. The loops check for a quit request before each
 * frame, so a run can end short of its target.
 */
#include "HeadlessBackend.h"

#include "Runtime.h"
#include "WallClock.h"

#include <chrono>
#include <cmath>
#include <thread>

namespace Engine {

namespace {
using SteadyClock = std::chrono::steady_clock;

double SecondsSince(SteadyClock::time_point start)
{
    return std::chrono::duration<double>(SteadyClock::now() - start).count();
}
} // namespace

// A delta that is zero, negative or NaN fails the comparison and becomes 1/60. The drawn flag is
// read in the initializer list, before the body clears it, so the destructor can put the old value
// back.
HeadlessBackend::HeadlessBackend(Runtime& runtime, double frameDelta)
    : m_Runtime(runtime), m_FrameDelta(frameDelta > 0.0 ? frameDelta : 1.0 / 60.0),
      m_WasDrawn(runtime.framesDrawn())
{
    m_Runtime.SetFramesDrawn(false);
}

HeadlessBackend::~HeadlessBackend() { m_Runtime.SetFramesDrawn(m_WasDrawn); }

void HeadlessBackend::Step()
{
    // The clock moves before the frame runs, so code in the frame already sees the time the frame
    // ends at.
    if (m_Clock != nullptr)
        m_Clock->AdvanceSeconds(m_FrameDelta);
    m_Runtime.Frame(m_FrameDelta);
}

HeadlessBackend::Progress HeadlessBackend::RunFor(double gameSeconds, const ProgressCallback& onProgress,
                                                  double reportEvery)
{
    const auto start = SteadyClock::now();
    // Rounding to the nearest frame keeps a quotient such as 59.9999 from losing a frame: 1 second
    // at 1/60 gives 60 frames. A total of zero or less runs nothing, yet the final callback still
    // comes.
    const long long total = static_cast<long long>(std::llround(gameSeconds / m_FrameDelta));
    Progress progress;
    double nextReport = reportEvery;
    for (long long frame = 0; frame < total && !m_Runtime.QuitRequested(); ++frame) {
        Step();
        progress.frames = frame + 1;
        // Reading the clock costs little next to a frame, but there is no need to do it
        // on every one.
        if (onProgress && (frame & 63) == 0) {
            const double wall = SecondsSince(start);
            if (wall >= nextReport) {
                // Multiplying the count by the delta avoids the rounding error that adding the
                // delta once per frame would pile up.
                progress.gameSeconds = static_cast<double>(progress.frames) * m_FrameDelta;
                progress.wallSeconds = wall;
                onProgress(progress);
                // The next report is timed from this one, so a long stall causes one late report
                // and not a burst of them.
                nextReport = wall + reportEvery;
            }
        }
    }
    progress.gameSeconds = static_cast<double>(progress.frames) * m_FrameDelta;
    progress.wallSeconds = SecondsSince(start);
    if (onProgress)
        onProgress(progress);
    return progress;
}

HeadlessBackend::Progress HeadlessBackend::RunFrames(long long frames)
{
    const auto start = SteadyClock::now();
    Progress progress;
    for (long long i = 0; i < frames && !m_Runtime.QuitRequested(); ++i) {
        Step();
        ++progress.frames;
    }
    progress.gameSeconds = static_cast<double>(progress.frames) * m_FrameDelta;
    progress.wallSeconds = SecondsSince(start);
    return progress;
}

HeadlessBackend::Progress HeadlessBackend::RunRealTime(const std::function<bool()>& keepGoing)
{
    const auto start = SteadyClock::now();
    auto last = start;
    Progress progress;
    while (keepGoing() && !m_Runtime.QuitRequested()) {
        // The rate is read again on each pass, so a change made by the game takes effect at the
        // next frame. Zero or a negative rate means 60.
        const int fps = m_Runtime.time().targetFrameRate > 0 ? m_Runtime.time().targetFrameRate : 60;
        const auto frameLength = std::chrono::duration<double>(1.0 / fps);
        const auto now = SteadyClock::now();
        // The first delta is close to zero, because `last` starts at the start time.
        const double delta = std::chrono::duration<double>(now - last).count();
        last = now;
        m_Runtime.Frame(delta);
        ++progress.frames;
        progress.gameSeconds += delta;
        // The wait is measured from the start of the frame, so the frame's own work counts towards
        // its length. After an overlong frame it returns at once, and the lost time shows up in
        // the next delta.
        std::this_thread::sleep_until(now + std::chrono::duration_cast<SteadyClock::duration>(frameLength));
    }
    progress.wallSeconds = SecondsSince(start);
    return progress;
}

} // namespace Engine
