// The log file stays bounded: past its size limit it moves to "<file>.1", replacing an older
// one, and starts again, and no line is lost across the move. On a full disk nothing moves:
// the older log is kept.
#include "platform/Log.h"
#include "support/SmallDisk.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {
std::string Read(const fs::path& path)
{
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}
} // namespace

TEST(LogFile, PastItsLimitTheFileMovesAsideAndStartsAgain)
{
    const fs::path dir = fs::temp_directory_path() / ("sf-log-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path file = dir / "shatterfield.log";
    std::ofstream(file.string() + ".1") << "a log from long ago\n";

    Engine::Log log;
    log.SetEchoInfo(false);
    log.SetMaxFileBytes(2000);
    ASSERT_TRUE(log.OpenFile(file.string()));
    for (int i = 0; i < 100; ++i)
        log.Info("Static Ball gained +1 charge " + std::to_string(i)); // ~60 bytes a line
    const std::string current = Read(file);
    const std::string older = Read(file.string() + ".1");
    EXPECT_LT(current.size(), 2000u);
    EXPECT_LT(older.size(), 2100u);
    EXPECT_EQ(older.find("long ago"), std::string::npos) << "the older file was replaced";
    EXPECT_NE(current.find("charge 99\n"), std::string::npos);
    // The two files hold the newest lines without a gap.
    const std::string both = older + current;
    const std::size_t first = both.find("charge ");
    const int from = std::stoi(both.substr(first + 7));
    for (int i = from; i < 100; ++i)
        EXPECT_NE(both.find("charge " + std::to_string(i) + "\n"), std::string::npos) << i;

    // A file already past the limit when it is opened moves aside at once.
    Engine::Log reopened;
    reopened.SetMaxFileBytes(100);
    ASSERT_TRUE(reopened.OpenFile(file.string()));
    EXPECT_EQ(fs::file_size(file), 0u);
    fs::remove_all(dir);
}

namespace {
// Writes as the game would with lines that cannot reach the disk: the older log and what the
// current file held must both still be there.
void ExpectNothingReplacedOnAFullDisk(const fs::path& dir, long maxBytes, const std::function<void()>& makeFull,
                                      const std::function<void()>& endFull)
{
    const fs::path file = dir / "shatterfield.log";
    std::ofstream(file.string() + ".1") << "a log from long ago\n";
    std::ofstream(file) << "the start of this session\n";

    Engine::Log log;
    log.SetEchoInfo(false);
    log.SetEchoErrors(false);
    log.SetMaxFileBytes(maxBytes);
    ASSERT_TRUE(log.OpenFile(file.string()));
    makeFull();
    for (int i = 0; i < 200; ++i)
        log.Error("Could not write the preference store: the disk is full " + std::to_string(i));
    endFull();
    EXPECT_EQ(Read(file.string() + ".1"), "a log from long ago\n");
    EXPECT_EQ(Read(file).rfind("the start of this session\n", 0), 0u) << Read(file);
}
} // namespace

TEST(LogFile, WhenNothingReachesTheFileTheOlderLogIsKept)
{
    const fs::path dir = fs::temp_directory_path() / ("sf-log-cap-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    // A cap on file sizes at what the file holds: every later write fails as on a full disk.
    rlimit old{};
    void (*oldHandler)(int) = std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &old);
    ExpectNothingReplacedOnAFullDisk(
        dir, 2000,
        [&] {
            rlimit capped = old;
            capped.rlim_cur = fs::file_size(dir / "shatterfield.log");
            setrlimit(RLIMIT_FSIZE, &capped);
        },
        [&] { setrlimit(RLIMIT_FSIZE, &old); });
    std::signal(SIGXFSZ, oldHandler);
    fs::remove_all(dir);
}

TEST(LogFile, OnARealFullDiskTheOlderLogIsKept)
{
    TestSupport::SmallDisk disk(512 * 1024);
    if (!disk.ok())
        GTEST_SKIP() << "no small disk to fill on this machine: " << disk.why();
    // The file's last page still takes a few lines; the limit lies beyond it.
    ExpectNothingReplacedOnAFullDisk(disk.path(), 3 * 4096, [&] { disk.Fill(); }, [] {});
}

TEST(LogFile, ALineThatQuotesLineBreaksStaysOneLine)
{
    // What is logged quotes names from files (a damaged save's table names), which may hold
    // any byte: each event must still be one time-stamped line in the file, on stderr and
    // in every sink.
    const fs::path dir = fs::temp_directory_path() / ("sf-log-lines-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path file = dir / "shatterfield.log";
    Engine::Log log;
    log.SetEchoInfo(false);
    log.SetEchoErrors(false);
    std::vector<std::string> sunk;
    log.AddSink([&](Engine::LogLevel, std::string_view line) { sunk.emplace_back(line); });
    ASSERT_TRUE(log.OpenFile(file.string()));
    const std::string quoted[] = {"index 'p\refs' is damaged", "two\nlines", "crlf\r\nend", "vertical\vtab\fform"};
    for (const std::string& line : quoted)
        log.Error(line);
    log.Info("a\ttab stays");

    std::istringstream lines(Read(file));
    std::vector<std::string> written;
    for (std::string line; std::getline(lines, line);)
        written.push_back(line);
    ASSERT_EQ(written.size(), std::size(quoted) + 1);
    ASSERT_EQ(sunk.size(), std::size(quoted) + 1);
    for (std::size_t i = 0; i < written.size(); ++i) {
        EXPECT_NE(written[i].find("Z ["), std::string::npos) << written[i]; // the time stamp
        EXPECT_EQ(written[i].find_first_of("\r\v\f"), std::string::npos) << written[i];
        EXPECT_EQ(sunk[i].find_first_of("\r\n\v\f"), std::string::npos) << sunk[i];
    }
    EXPECT_NE(written[1].find("two lines"), std::string::npos) << written[1];
    EXPECT_EQ(sunk[4], "a\ttab stays");
    fs::remove_all(dir);
}
