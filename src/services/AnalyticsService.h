#pragma once
// The game's analytics service: a local collector. Every recorded event is written as one
// information line of the game's log ("analytics: levelPassed timePlayedInLevel=12.5 ...")
// and queued; the queue goes to a file beside the saved game, analytics.jsonl in the data
// folder, one JSON object a line with the event's name, the moment it was recorded and its
// parameters in order. The file is bounded: once the next write would take it past
// MaxFileBytes it becomes analytics.jsonl.1 (replacing the one before) and a new file starts.
// A game played in memory (no data folder) writes no file. The latest events also stay in
// memory for the developer tools and the tests.
//
// Queued events are written on the service's own schedule, once c_BatchEvents are waiting
// or c_WriteInterval seconds after the last write, and at once on Flush. A write that fails
// (a folder that cannot be written, a full disk) drops the queued events and is reported
// once in the log's errors; the game never stops for it.
//
// Lifecycle: one per runtime (Shared() is the current runtime's), kept across scene reloads.
// Initialize only asks for the start and returns at once; the collector starts on the next
// Pump (or a Flush), and events recorded before it wait in the queue. Initialize may be called
// again after a scene reload; the folder of the first call stays.
#include "services/AnalyticsEvent.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

class AnalyticsService {
public:
    static constexpr std::size_t c_KeptEvents = 256;
    static constexpr std::size_t c_BatchEvents = 20;
    static constexpr double c_WriteInterval = 30.0;
    static constexpr const char* c_FileName = "analytics.jsonl";

    // The current runtime's (a current runtime is needed).
    static AnalyticsService& Shared();

    // Asks the collector to start, writing into `folder` (empty: no file). Returns at once.
    void Initialize(const std::string& folder);
    bool IsInitialized() const { return m_State == State::Ready; }
    void RecordEvent(AnalyticsEvent event);
    // The service's own schedule: called every frame with the real seconds since the last.
    void Pump(double seconds);
    // Writes every queued event now.
    void Flush();

    const std::deque<AnalyticsEvent>& Recorded() const { return m_Recorded; }
    void Clear() { m_Recorded.clear(); }
    std::size_t Queued() const { return m_Queue.size(); }
    // The collector's file (empty for a game in memory or before Initialize).
    std::string FilePath() const;

    std::uintmax_t MaxFileBytes = 512 * 1024;

private:
    enum class State { Off, Starting, Ready };

    void Start();
    void Write();

    State m_State = State::Off;
    std::string m_Folder;
    double m_SinceWrite = 0.0;
    bool m_FailureReported = false;
    std::vector<std::string> m_Queue; // JSON lines, oldest first
    std::deque<AnalyticsEvent> m_Recorded;
};
