#include "Log.h"

#include "Runtime.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace Engine {

Log::Log() = default;

Log::~Log()
{
    if (m_File != nullptr)
        std::fclose(m_File);
}

void Log::Info(std::string_view line) { Write(LogLevel::Info, line); }
void Log::Error(std::string_view line) { Write(LogLevel::Error, line); }

void Log::Write(LogLevel level, std::string_view line)
{
    const char* tag = level == LogLevel::Error ? "error" : "info";
    if ((level == LogLevel::Error && m_EchoErrors) || (level == LogLevel::Info && m_EchoInfo))
        std::fprintf(stderr, "[%s] %.*s\n", tag, static_cast<int>(line.size()), line.data());
    if (m_File != nullptr) {
        std::time_t now = std::time(nullptr);
        std::tm utc{};
        gmtime_r(&now, &utc);
        char stamp[32];
        std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%SZ", &utc);
        const int written =
            std::fprintf(m_File, "%s [%s] %.*s\n", stamp, tag, static_cast<int>(line.size()), line.data());
        std::fflush(m_File);
        m_FileBytes += written > 0 ? written : 0;
        RotateIfFull();
    }
    for (auto& [id, sink] : m_Sinks)
        sink(level, line);
}

bool Log::OpenFile(const std::string& path)
{
    if (m_File != nullptr) {
        std::fclose(m_File);
        m_File = nullptr;
    }
    m_File = std::fopen(path.c_str(), "a");
    if (m_File == nullptr)
        return false;
    m_FilePath = path;
    std::fseek(m_File, 0, SEEK_END);
    m_FileBytes = std::ftell(m_File);
    RotateIfFull();
    return true;
}

void Log::RotateIfFull()
{
    if (m_File == nullptr || m_FileBytes < m_MaxFileBytes)
        return;
    std::fclose(m_File);
    const std::string older = m_FilePath + ".1";
    std::rename(m_FilePath.c_str(), older.c_str());
    m_File = std::fopen(m_FilePath.c_str(), "a");
    m_FileBytes = 0;
}

int Log::AddSink(Sink sink)
{
    int id = m_NextSinkId++;
    m_Sinks.emplace_back(id, std::move(sink));
    return id;
}

void Log::RemoveSink(int id)
{
    std::erase_if(m_Sinks, [id](const auto& entry) { return entry.first == id; });
}

void Debug::Log(std::string_view line)
{
    if (Runtime* runtime = Runtime::Current())
        runtime->log().Info(line);
    else
        std::fprintf(stderr, "[info] %.*s\n", static_cast<int>(line.size()), line.data());
}

void Debug::LogError(std::string_view line)
{
    if (Runtime* runtime = Runtime::Current())
        runtime->log().Error(line);
    else
        std::fprintf(stderr, "[error] %.*s\n", static_cast<int>(line.size()), line.data());
}

} // namespace Engine
