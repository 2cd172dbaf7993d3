/*
 * Turns each logged line into a single clean line of text and hands it to stderr, the log file and
 * the attached sinks, in that order. Write is the common path behind Info and Error, and the Debug
 * calls reach it through the current runtime's log. The byte count kept beside the file descriptor
 * decides when the file is rotated, so it has to follow both opens and writes.
 */
#include "Log.h"

#include "Runtime.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <ctime>

namespace Engine {

Log::Log() = default;

namespace {

// Writes all of `text` or as much as the disk takes; returns the bytes that reached the file.
long WriteAll(int fd, std::string_view text)
{
    long done = 0;
    // A write may take only part of the text: if 40 of 100 bytes go in, the next call starts at
    // byte 40. An interrupted call is tried again, and any other failure ends the loop with the
    // count so far.
    while (done < static_cast<long>(text.size())) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - static_cast<std::size_t>(done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += n;
    }
    return done;
}

long SizeOf(int fd)
{
    struct stat info {};
    return fstat(fd, &info) == 0 ? static_cast<long>(info.st_size) : 0;
}

// A line break inside a line would make it two lines of the log, the second without a
// time stamp; what is logged often quotes names from files, which may hold any byte.
std::string OneLine(std::string_view line)
{
    std::string text(line);
    // The cast to unsigned matters where char is signed: bytes from 0x80 up would be negative
    // there, and UTF-8 text would turn into spaces. Tabs are kept.
    for (char& c : text)
        if ((static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == 0x7f)
            c = ' ';
    return text;
}

} // namespace

Log::~Log()
{
    if (m_File >= 0)
        ::close(m_File);
}

void Log::Info(std::string_view line) { Write(LogLevel::Info, line); }
void Log::Error(std::string_view line) { Write(LogLevel::Error, line); }

void Log::Write(LogLevel level, std::string_view original)
{
    const std::string flattened = OneLine(original);
    // The view points into `flattened`, which dies when Write returns, so a sink that wants to
    // keep the line must copy it.
    const std::string_view line = flattened;
    const char* tag = level == LogLevel::Error ? "error" : "info";
    if ((level == LogLevel::Error && m_EchoErrors) || (level == LogLevel::Info && m_EchoInfo))
        std::fprintf(stderr, "[%s] %.*s\n", tag, static_cast<int>(line.size()), line.data());
    if (m_File >= 0) {
        std::time_t now = std::time(nullptr);
        std::tm utc{};
        gmtime_r(&now, &utc);
        char stamp[32];
        std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%SZ", &utc);
        std::string text = stamp;
        text.append(" [").append(tag).append("] ").append(line).append("\n");
        m_FileBytes += WriteAll(m_File, text);
        // Checked after the whole line is written, so no line is split between two files and the
        // file may pass the limit by its last line.
        RotateIfFull();
    }
    // A sink must not add or remove sinks while it is being called, because that would change the
    // vector being walked.
    for (auto& [id, sink] : m_Sinks)
        sink(level, line);
}

bool Log::OpenFile(const std::string& path)
{
    if (m_File >= 0) {
        ::close(m_File);
        m_File = -1;
    }
    m_File = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (m_File < 0)
        return false;
    m_FilePath = path;
    // Appending to an existing file has to count what it already holds. One left full by an
    // earlier run is rotated right here, before its first new line.
    m_FileBytes = SizeOf(m_File);
    RotateIfFull();
    return true;
}

void Log::RotateIfFull()
{
    if (m_File < 0 || m_FileBytes < m_MaxFileBytes)
        return;
    ::close(m_File);
    const std::string older = m_FilePath + ".1";
    std::rename(m_FilePath.c_str(), older.c_str());
    m_File = ::open(m_FilePath.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    // The size is asked for and not assumed to be zero: if the rename failed, the open lands on
    // the same full file.
    m_FileBytes = m_File >= 0 ? SizeOf(m_File) : 0;
}

int Log::AddSink(Sink sink)
{
    // Ids start at 1 and are not reused after a removal, so an old id cannot remove a newer sink.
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
    // Without a runtime there is no Log to ask, so the line goes straight to stderr with the same
    // tag.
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
