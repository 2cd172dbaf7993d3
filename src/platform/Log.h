#pragma once
// The engine's log. Every line goes to stderr and, once a data directory is known, to
// "shatterfield.log" beside the preference store. The file is kept to a bounded size: once it
// passes the limit it becomes "shatterfield.log.1" (replacing an older one) and a new file
// starts, so a long session of chatty balls never fills the disk. The size counts the bytes that
// reached the file: on a full disk the writes fail, the file stops growing, and the older log
// is kept instead of being replaced by a file that holds nothing. A line stays one line
// everywhere it goes: control characters in it (line breaks quoted from a damaged file)
// become spaces. Tests attach a sink to read what was said. One Log lives in the Runtime; the static Debug facade writes to the current one.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class LogLevel { Info, Error };

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    Log();
    ~Log();
    Log(const Log&) = delete;
    Log& operator=(const Log&) = delete;

    void Info(std::string_view line);
    void Error(std::string_view line);
    void Write(LogLevel level, std::string_view line);

    static constexpr long c_DefaultMaxFileBytes = 4L * 1024 * 1024;

    // Opens (appending) the log file; returns false and leaves the file closed on failure.
    bool OpenFile(const std::string& path);
    // The size past which the file is moved to "<path>.1" and started again.
    void SetMaxFileBytes(long bytes) { m_MaxFileBytes = bytes; }
    const std::string& FilePath() const { return m_FilePath; }

    // Lines at or above Error always reach stderr; information lines only when this is on.
    void SetEchoInfo(bool echo) { m_EchoInfo = echo; }
    void SetEchoErrors(bool echo) { m_EchoErrors = echo; }

    // Extra receivers (tests, the script runner). Returns an id for RemoveSink.
    int AddSink(Sink sink);
    void RemoveSink(int id);

private:
    void RotateIfFull();

    int m_File = -1; // appending

    std::string m_FilePath;
    long m_FileBytes = 0;
    long m_MaxFileBytes = c_DefaultMaxFileBytes;
    bool m_EchoInfo = true;
    bool m_EchoErrors = true;
    int m_NextSinkId = 1;
    std::vector<std::pair<int, Sink>> m_Sinks;
};

// The game-facing facade: writes to the current runtime's log (or stderr when none runs).
class Debug {
public:
    static void Log(std::string_view line);
    static void LogError(std::string_view line);
};

} // namespace Engine
