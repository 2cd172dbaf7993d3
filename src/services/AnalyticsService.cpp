/*
 * Collects events into two bounded stores: m_Recorded keeps the events themselves for reading
 * back, and m_Queue keeps finished JSON lines for the file. The state moves from Off to Starting
 * in Initialize and on to Ready in the next Pump or Flush. Pump decides by queue length and
 * elapsed time when Write empties the queue. Nothing here locks, so calls must come from one
 * thread.
 */
#include "services/AnalyticsService.h"

#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/WallClock.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace {
// The current runtime's clock (the fake one of tests and scripts), else the machine's.
Engine::WallClock::TimePoint Now()
{
    if (Engine::Runtime* runtime = Engine::Runtime::Current())
        return runtime->clock().UtcNow();
    return Engine::SystemWallClock().UtcNow();
}
} // namespace

AnalyticsService& AnalyticsService::Shared()
{
    return Engine::Runtime::Require("the analytics service").services().Get<AnalyticsService>();
}

void AnalyticsService::Initialize(const std::string& folder)
{
    if (m_State != State::Off)
        return;
    m_Folder = folder;
    m_State = State::Starting;
}

std::string AnalyticsService::FilePath() const
{
    return m_Folder.empty() ? std::string{} : (std::filesystem::path(m_Folder) / c_FileName).string();
}

void AnalyticsService::RecordEvent(AnalyticsEvent event)
{
    Engine::Debug::Log("analytics: " + event.Describe());
    // While the state is Off or there is no folder, an event reaches only the log and m_Recorded.
    if (m_State != State::Off && !m_Folder.empty()) {
        // Formatted now so the line carries the moment of recording, not of writing, and before
        // the event is moved away below.
        m_Queue.push_back(event.JsonLine(Now()));
        // However long the collector cannot write, the queue stays bounded.
        if (m_Queue.size() > c_KeptEvents)
            m_Queue.erase(m_Queue.begin());
    }
    m_Recorded.push_back(std::move(event));
    while (m_Recorded.size() > c_KeptEvents)
        m_Recorded.pop_front();
}

void AnalyticsService::Start()
{
    m_State = State::Ready;
    m_SinceWrite = 0.0;
}

void AnalyticsService::Pump(double seconds)
{
    if (m_State == State::Off)
        return;
    if (m_State == State::Starting)
        Start();
    m_SinceWrite += seconds;
    // Twenty queued lines are written at once. A single one waits until 30 seconds have passed
    // since the last write, so after 40 quiet seconds it goes out on the next Pump.
    if (m_Queue.size() >= c_BatchEvents || (!m_Queue.empty() && m_SinceWrite >= c_WriteInterval))
        Write();
}

void AnalyticsService::Flush()
{
    if (m_State == State::Off)
        return;
    if (m_State == State::Starting)
        Start();
    Write();
}

void AnalyticsService::Write()
{
    m_SinceWrite = 0.0;
    if (m_Queue.empty() || m_Folder.empty())
        return;
    std::string text;
    for (const std::string& line : m_Queue)
        text += line + '\n';
    // Emptied before the file is touched, so a failed write is not tried again with the same
    // lines.
    m_Queue.clear();

    const std::filesystem::path path = FilePath();
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    // A missing file sets error and skips this. With the default limit of 524288 bytes, a file of
    // 524000 and a batch of 400 moves the file aside first.
    if (!error && size > 0 && size + text.size() > MaxFileBytes) {
        std::filesystem::path older = path;
        older += ".1";
        std::filesystem::rename(path, older, error);
    }
    // Cleared so that an older error is not reported as the cause; if it stays 0, EIO stands in.
    errno = 0;
    std::FILE* file = std::fopen(path.string().c_str(), "ab");
    bool written = file != nullptr;
    int reason = errno;
    if (file != nullptr) {
        written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
        reason = errno;
        // fclose writes out the buffered rest, so a full disk may show only here.
        written = std::fclose(file) == 0 && written;
        if (reason == 0)
            reason = errno;
    }
    if (!written && !m_FailureReported) {
        m_FailureReported = true;
        Engine::Debug::LogError("analytics: cannot write " + path.string() + ": " +
                                std::strerror(reason != 0 ? reason : EIO) + "; its events are dropped");
    }
}
