// A headless run killed with SIGKILL in the middle of writing, many times over, always
// reopens with a consistent store that lost at most its last frame.
#include "platform/DataDirectory.h"
#include "platform/Log.h"
#include "platform/PrefStore.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <vector>

extern char** environ;

namespace fs = std::filesystem;

namespace {

struct KilledRun {
    std::vector<int> printed; // the frames the run reported as finished
    int status = 0;
};

// Appends what the pipe holds to `text`, waiting at most `timeoutMs`; false at end of file.
bool ReadSome(int fd, std::string& text, int timeoutMs)
{
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, timeoutMs) <= 0)
        return true;
    char buffer[4096];
    ssize_t n = read(fd, buffer, sizeof buffer);
    if (n <= 0)
        return false;
    text.append(buffer, static_cast<std::size_t>(n));
    return true;
}

// Starts the child on the data directory, lets it run (first until it has finished a
// frame, when asked), kills it after `runFor` and collects every frame it printed.
KilledRun RunAndKill(const fs::path& dataDir, bool waitForFirstFrame, std::chrono::milliseconds runFor)
{
    using Clock = std::chrono::steady_clock;
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0)
        ADD_FAILURE() << "pipe2 failed";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    std::string program = PREFS_CRASH_CHILD;
    std::string dir = dataDir.string();
    char* argv[] = {program.data(), dir.data(), nullptr};
    pid_t pid = 0;
    int rc = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    KilledRun run;
    if (rc != 0) {
        ADD_FAILURE() << "cannot start " << program;
        close(fds[0]);
        return run;
    }

    std::string text;
    bool open = true;
    if (waitForFirstFrame) {
        const auto giveUp = Clock::now() + std::chrono::seconds(20);
        while (open && text.find('\n') == std::string::npos && Clock::now() < giveUp)
            open = ReadSome(fds[0], text, 50);
    }
    const auto killAt = Clock::now() + runFor;
    for (auto now = Clock::now(); open && now < killAt; now = Clock::now())
        open = ReadSome(fds[0], text,
                        static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(killAt - now).count()));
    kill(pid, SIGKILL);
    waitpid(pid, &run.status, 0);
    while (ReadSome(fds[0], text, -1)) {
    }
    close(fds[0]);

    // A line cut short by the kill was never completely reported, so it does not count.
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        run.printed.push_back(std::stoi(text.substr(start, end - start)));
    return run;
}

TEST(PrefsCrash, AKilledRunReopensConsistentAndLosesAtMostItsLastFrame)
{
    std::string pattern = (fs::path(::testing::TempDir()) / "prefscrash-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const fs::path root = pattern;
    // Removes the folder however the test ends.
    struct Cleanup {
        fs::path path;
        ~Cleanup() { fs::remove_all(path); }
    } cleanup{root};
    const fs::path dataDir = root / "data";
    const std::string storePath = (dataDir / Engine::DataDirectory::StoreFileName).string();

    Engine::Log log;
    log.SetEchoErrors(false);
    std::vector<std::string> errors;
    log.AddSink([&](Engine::LogLevel level, std::string_view line) {
        if (level == Engine::LogLevel::Error)
            errors.emplace_back(line);
    });

    std::mt19937 random(20261222);
    const int rounds = 30;
    int stored = 0;
    int roundsWithFrames = 0;
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // Most rounds are killed while frames are being written; every fifth one may be
        // killed while the run is still opening its store.
        const bool waitForFirstFrame = round % 5 != 4;
        std::uniform_int_distribution<int> delay(waitForFirstFrame ? 1 : 0, waitForFirstFrame ? 100 : 30);
        const KilledRun run = RunAndKill(dataDir, waitForFirstFrame, std::chrono::milliseconds(delay(random)));
        ASSERT_TRUE(WIFSIGNALED(run.status) && WTERMSIG(run.status) == SIGKILL)
            << "the child ended on its own, status " << run.status;

        const int previous = stored;
        std::string error;
        auto store = Engine::PrefStore::OpenFile(storePath, log, &error);
        ASSERT_NE(store, nullptr) << error;
        EXPECT_TRUE(store->MovedAsidePath().empty()) << store->MovedAsidePath();
        EXPECT_TRUE(errors.empty()) << errors.front();
        for (const auto& entry : fs::directory_iterator(dataDir))
            EXPECT_EQ(entry.path().filename().string().find("damaged"), std::string::npos) << entry.path();

        stored = store->GetInt("frame", 0);
        if (stored == 0) {
            EXPECT_EQ(store->Count(), 0u);
        } else {
            EXPECT_EQ(store->Count(), 54u);
            EXPECT_EQ(store->GetInt("frameCopy", -1), stored);
            EXPECT_EQ(store->GetString("frameText"), std::to_string(stored));
            EXPECT_EQ(store->GetFloat("half", -1.0f), static_cast<float>(stored) / 2.0f);
            for (int i = 0; i < 50; ++i)
                EXPECT_EQ(store->GetInt(std::string("k").append(std::to_string(i)), -1), stored) << "k" << i;
        }
        EXPECT_GE(stored, previous);
        if (!run.printed.empty()) {
            ++roundsWithFrames;
            // The run went on from the stored frame, one frame after another.
            EXPECT_EQ(run.printed.front(), previous + 1);
            EXPECT_EQ(run.printed.back(), run.printed.front() + static_cast<int>(run.printed.size()) - 1);
            EXPECT_LE(run.printed.back(), stored);
            EXPECT_LE(stored, run.printed.back() + 1);
        }
        if (::testing::Test::HasFailure())
            break;
    }
    EXPECT_GE(roundsWithFrames, rounds / 2);
}

} // namespace
