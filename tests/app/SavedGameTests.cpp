// End-to-end tests of the real binary on a saved game in trouble: a second copy started on
// the folder a first copy plays in, a disk that is full, a store file that is read-only, a
// store file that is no usable store.
#include "app/BinaryRun.h"
#include "support/ImmutableFile.h"
#include "support/SmallDisk.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

extern char** environ;

namespace fs = std::filesystem;
using BinaryRun::Result;
using BinaryRun::TempDir;

namespace {

std::string Quoted(const fs::path& path) { return "'" + path.string() + "'"; }

std::string Read(const fs::path& path)
{
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A copy of the game playing on `dataDir` in the background until killed.
class RunningCopy {
public:
    explicit RunningCopy(const fs::path& dataDir)
    {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        std::string program = SHATTERFIELD_BINARY;
        std::string dir = dataDir.string();
        std::string simulate = "simulate", seconds = "--seconds", forever = "259200", idle = "--idle",
                    data = "--data-dir";
        char* argv[] = {program.data(), simulate.data(), seconds.data(), forever.data(), idle.data(),
                        data.data(),    dir.data(),      nullptr};
        if (posix_spawn(&m_Pid, program.c_str(), &actions, nullptr, argv, environ) != 0)
            m_Pid = -1;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~RunningCopy()
    {
        if (m_Pid > 0) {
            kill(m_Pid, SIGKILL);
            waitpid(m_Pid, nullptr, 0);
        }
    }
    RunningCopy(const RunningCopy&) = delete;
    RunningCopy& operator=(const RunningCopy&) = delete;

    pid_t pid() const { return m_Pid; }

    // Waits until the copy holds the folder's lock (its lock file names it); false if it
    // never does.
    bool WaitForLock(const fs::path& dataDir) const
    {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (std::chrono::steady_clock::now() < giveUp) {
            if (Read(dataDir / "shatterfield.lock") == std::to_string(m_Pid) + "\n")
                return true;
            if (waitpid(m_Pid, nullptr, WNOHANG) != 0)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }

private:
    pid_t m_Pid = -1;
};

} // namespace

TEST(DataFolder, ASecondCopyOnTheFolderOfARunningGameIsRefusedAndNamesIt)
{
    TempDir dir;
    const fs::path data = dir.path / "save";
    RunningCopy first(data);
    ASSERT_GT(first.pid(), 0);
    ASSERT_TRUE(first.WaitForLock(data));

    const fs::path script = dir.path / "wait.script";
    std::ofstream(script) << "wait 1\n";
    for (const std::string& command : {"simulate --seconds 1 --data-dir " + Quoted(data),
                                       "script " + Quoted(script) + " --data-dir " + Quoted(data)}) {
        SCOPED_TRACE(command);
        const Result second = BinaryRun::Run(command);
        EXPECT_EQ(second.exitCode, 1);
        EXPECT_NE(second.err.find("already running with the data folder " + data.string()), std::string::npos)
            << second.err;
        EXPECT_NE(second.err.find("process " + std::to_string(first.pid())), std::string::npos) << second.err;
    }
    // What needs no saved game runs beside it, and so does a game on another folder.
    EXPECT_EQ(BinaryRun::Run("validate-content").exitCode, 0);
    EXPECT_EQ(BinaryRun::Run("--help").exitCode, 0);
    EXPECT_EQ(BinaryRun::Run("--version").exitCode, 0);
    EXPECT_EQ(BinaryRun::Run("simulate --seconds 1 --data-dir " + Quoted(dir.path / "other")).exitCode, 0);
    // The refused copies wrote nothing: the log holds no line of theirs.
    EXPECT_EQ(Read(data / "shatterfield.log").find("already running"), std::string::npos);
}

TEST(DataFolder, TheLockGoesWithTheGameHoweverItEnds)
{
    TempDir dir;
    const fs::path data = dir.path / "save";
    {
        RunningCopy killed(data);
        ASSERT_TRUE(killed.WaitForLock(data));
    } // killed with SIGKILL
    const Result next = BinaryRun::Run("simulate --seconds 1 --data-dir " + Quoted(data));
    EXPECT_EQ(next.exitCode, 0) << next.err;
}

TEST(FullDisk, ARunThatCouldNotSaveEndsWithAMessageAndAnErrorCode)
{
    TestSupport::SmallDisk disk(2 << 20);
    if (!disk.ok())
        GTEST_SKIP() << "no small disk to fill on this machine: " << disk.why();
    const fs::path data = disk.path() / "save";
    const std::string run = "simulate --seconds 20 --data-dir " + Quoted(data);
    ASSERT_EQ(BinaryRun::Run(run).exitCode, 0);

    // Room for the store's shared index (32 KB) and hardly a page more: no frame's
    // writes fit.
    disk.Fill(36 * 1024);
    const Result full = BinaryRun::Run(run);
    EXPECT_EQ(full.exitCode, 1) << full.err;
    EXPECT_NE(full.err.find("progress was not saved to '" + (data / "prefs.sqlite").string() + "': the disk is full"),
              std::string::npos)
        << full.err;

    disk.Free();
    const Result freed = BinaryRun::Run(run);
    EXPECT_EQ(freed.exitCode, 0) << freed.err;
}

TEST(ReadOnlySave, ARunOnAReadOnlySaveLoadsItAndEndsWithAMessageAndAnErrorCode)
{
    TempDir dir;
    const fs::path data = dir.path / "save";
    const fs::path script = dir.path / "level.script";
    std::ofstream(script) << "pref set Level int 7\nwait 1\n";
    ASSERT_EQ(BinaryRun::Run("script " + Quoted(script) + " --data-dir " + Quoted(data)).exitCode, 0);
    TestSupport::ImmutableFile readOnly((data / "prefs.sqlite").string());
    if (!readOnly.ok())
        GTEST_SKIP() << "no read-only file on this machine: " << readOnly.why();

    std::ofstream(script, std::ios::trunc) << "expect-pref Level 7\nwait 1\n";
    struct Case {
        const char* name;
        std::string args;
    };
    const Case cases[] = {
        {"simulate", "simulate --seconds 5 --data-dir " + Quoted(data)},
        {"script", "script " + Quoted(script) + " --data-dir " + Quoted(data)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Result r = BinaryRun::Run(c.args);
        EXPECT_EQ(r.exitCode, 1) << r.out << r.err;
        EXPECT_NE(r.err.find("progress was not saved to '" + (data / "prefs.sqlite").string() +
                             "': the save file is read-only"),
                  std::string::npos)
            << r.err;
        // The saved game loaded: only the script's own check could have failed.
        EXPECT_EQ((r.out + r.err).find("level.script:"), std::string::npos) << r.out << r.err;
    }
    readOnly.Release();
    const Result mended = BinaryRun::Run(cases[1].args);
    EXPECT_EQ(mended.exitCode, 0) << mended.out << mended.err;
}

TEST(DamagedSave, AGameStartsOnASaveThatIsNoUsableStoreAndKeepsTheProgressMadeAfter)
{
    // Store files kept from fuzzing: on the first three the game once refused to start,
    // every time; on the last it played and saved, and only the next start found the
    // damage and moved the file aside, with the session's progress in it.
    const char* files[] = {"unsupported-schema-format.sqlite", "damaged-but-looks-empty.sqlite",
                           "header-says-read-only.sqlite", "damaged-header-accepted-as-new.sqlite"};
    for (const char* file : files) {
        SCOPED_TRACE(file);
        TempDir dir;
        const fs::path data = dir.path / "save";
        fs::create_directories(data);
        fs::copy_file(fs::path(SHATTERFIELD_STORE_FILES) / file, data / "prefs.sqlite");
        auto movedAside = [&] {
            int count = 0;
            for (const auto& entry : fs::directory_iterator(data)) {
                const std::string name = entry.path().filename().string();
                count += name.starts_with("prefs.sqlite.damaged-") && !name.ends_with("-wal") &&
                                 !name.ends_with("-shm") && !name.ends_with("-journal")
                             ? 1
                             : 0;
            }
            return count;
        };
        const fs::path script = dir.path / "level.script";
        std::ofstream(script) << "pref set Level int 7\nwait 1\n";
        const std::string run = "script " + Quoted(script) + " --data-dir " + Quoted(data);
        const Result first = BinaryRun::Run(run);
        EXPECT_EQ(first.exitCode, 0) << first.out << first.err;
        EXPECT_EQ(movedAside(), 1);

        std::ofstream(script, std::ios::trunc) << "expect-pref Level 7\nwait 1\n";
        const Result second = BinaryRun::Run(run);
        EXPECT_EQ(second.exitCode, 0) << second.out << second.err;
        EXPECT_EQ(movedAside(), 1);
    }
}
