#pragma once
// Killing the player's game at chosen moments, for the tests that a purchase or a reset is
// all or nothing on disk and that a long play survives its kills: a store prepared before
// the game starts, the game run on a script (or any command line, such as a simulation)
// with its stdout on a terminal (so each line it prints arrives at once, timed from a start
// line printed just before the moments that matter), killed with SIGKILL that many seconds
// later, and the store read back afterwards without writing anything.
#include "platform/DataDirectory.h"
#include "platform/Log.h"
#include "platform/PrefStore.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <variant>
#include <vector>

extern char** environ;

namespace KillHarness {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using Value = Engine::PrefStore::Value;
using Rows = std::vector<std::pair<std::string, Value>>;

// A store in `dataDir` holding `rows`, written before the game opens it.
inline void PrepareStore(const fs::path& dataDir, const Rows& rows)
{
    fs::create_directories(dataDir);
    Engine::Log log;
    log.SetEchoErrors(false);
    std::string error;
    auto store = Engine::PrefStore::OpenFile((dataDir / Engine::DataDirectory::StoreFileName).string(), log, &error);
    ASSERT_NE(store, nullptr) << error;
    for (const auto& [key, value] : rows) {
        if (const auto* i = std::get_if<std::int32_t>(&value))
            store->SetInt(key, *i);
        else if (const auto* f = std::get_if<float>(&value))
            store->SetFloat(key, *f);
    }
    store->Flush();
}

// Every row of a store, read without writing anything.
inline std::map<std::string, Value> ReadStore(const fs::path& dataDir)
{
    Engine::Log log;
    log.SetEchoErrors(false);
    // Everything the store says as it opens is about damage: a row skipped, a key index
    // rebuilt, a file moved aside.
    std::vector<std::string> said;
    log.AddSink([&said](Engine::LogLevel level, std::string_view line) {
        if (level == Engine::LogLevel::Error)
            said.emplace_back(line);
    });
    std::string error;
    auto store = Engine::PrefStore::OpenFile((dataDir / Engine::DataDirectory::StoreFileName).string(), log, &error);
    std::map<std::string, Value> rows;
    if (store == nullptr) {
        ADD_FAILURE() << error;
        return rows;
    }
    EXPECT_TRUE(store->MovedAsidePath().empty()) << "the store was damaged: " << store->MovedAsidePath();
    for (const std::string& line : said)
        ADD_FAILURE() << "opening the store said: " << line;
    for (const std::string& key : store->Keys())
        rows.emplace(key, *store->Get(key));
    return rows;
}

struct Timed {
    std::string line;
    double seconds = 0; // since the start line, negative before it
};

struct KilledRun {
    std::vector<Timed> lines;
    int status = 0;
    double startedAfter = -1; // seconds from the game's start to its start line; -1: never printed
};

// When a run's kill clock starts: at the line `line` (the whole line, or its beginning with
// `prefix`), or, with no line, as the game is started. With `stderrToo` the game's stderr
// shares the terminal, and a carriage return ends a line as well: a simulation's progress
// bar, redrawn in place, then shows as a line at every redraw.
struct StartAt {
    std::string line;
    bool prefix = false;
    bool stderrToo = false;

    bool Matches(const std::string& printed) const
    {
        return prefix ? printed.rfind(line, 0) == 0 : printed == line;
    }
};

// Runs the player's game with the command line `args` (what follows the program's name)
// and stdout on a terminal. With `killAfter` it is killed that many seconds after the
// start (or as soon as it ends on its own).
inline KilledRun RunPlayer(const std::vector<std::string>& args, std::optional<double> killAfter, const StartAt& startAt)
{
    KilledRun run;
    const int master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) {
        ADD_FAILURE() << "no pseudo-terminal";
        return run;
    }
    const std::string slaveName = ptsname(master);
    const int slave = open(slaveName.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    termios raw{};
    tcgetattr(slave, &raw);
    cfmakeraw(&raw);
    tcsetattr(slave, TCSANOW, &raw);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, slave, STDOUT_FILENO);
    if (startAt.stderrToo)
        posix_spawn_file_actions_adddup2(&actions, slave, STDERR_FILENO);
    else
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::string program = SHATTERFIELD_PLAYER_BINARY;
    std::vector<std::string> words = args;
    std::vector<char*> argv = {program.data()};
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(slave);
    if (rc != 0) {
        ADD_FAILURE() << "cannot start " << program;
        close(master);
        return run;
    }

    const auto giveUp = Clock::now() + std::chrono::seconds(120);
    const Clock::time_point spawned = Clock::now();
    std::optional<Clock::time_point> start;
    if (startAt.line.empty()) {
        start = spawned;
        run.startedAfter = 0;
    }
    std::string pending;
    bool open = true;
    while (open && Clock::now() < giveUp) {
        int timeoutMs = 100;
        if (killAfter && start) {
            const auto killAt = *start + std::chrono::duration<double>(*killAfter);
            if (Clock::now() >= killAt)
                break;
            timeoutMs = static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(killAt - Clock::now()).count());
        }
        pollfd p{master, POLLIN, 0};
        if (poll(&p, 1, timeoutMs) <= 0)
            continue;
        char buffer[4096];
        const ssize_t n = read(master, buffer, sizeof buffer);
        if (n <= 0) {
            open = false; // the game ended: its terminal closed
            break;
        }
        const auto now = Clock::now();
        pending.append(buffer, static_cast<std::size_t>(n));
        const char* lineEnds = startAt.stderrToo ? "\n\r" : "\n";
        for (std::size_t end; (end = pending.find_first_of(lineEnds)) != std::string::npos; pending.erase(0, end + 1)) {
            std::string line = pending.substr(0, end);
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            if (!start && startAt.Matches(line)) {
                start = now;
                run.startedAfter = std::chrono::duration<double>(now - spawned).count();
            }
            run.lines.push_back({line, start ? std::chrono::duration<double>(now - *start).count() : -1.0});
        }
    }
    kill(pid, SIGKILL); // our own child, by its id; one that ended is only reaped

    waitpid(pid, &run.status, 0);
    close(master);
    return run;
}

// Runs the player's game on the script in `dataDir` with stdout on a terminal. With
// `killAfter` it is killed that many seconds after the line `startLine` (or as soon as it
// ends on its own). `extra` follows on the script's command line (such as how the store
// answers).
inline KilledRun RunGame(const fs::path& scriptPath, const fs::path& dataDir, std::optional<double> killAfter,
                         const std::string& startLine, const std::vector<std::string>& extra = {})
{
    std::vector<std::string> args = {"script", scriptPath.string(), "--seed", "1", "--data-dir", dataDir.string()};
    args.insert(args.end(), extra.begin(), extra.end());
    return RunPlayer(args, killAfter, StartAt{startLine});
}

// Whether a run ended by the kill (and not on its own).
inline bool Killed(const KilledRun& run) { return WIFSIGNALED(run.status) && WTERMSIG(run.status) == SIGKILL; }

// When (after the start line) the run printed the first line beginning with `prefix`.
inline double LineTime(const KilledRun& run, const std::string& prefix)
{
    for (const Timed& t : run.lines)
        if (t.line.rfind(prefix, 0) == 0)
            return t.seconds;
    ADD_FAILURE() << "the game never printed " << prefix;
    return 0;
}

inline std::optional<float> FloatAt(const std::map<std::string, Value>& rows, const std::string& key)
{
    const auto it = rows.find(key);
    if (it == rows.end() || !std::holds_alternative<float>(it->second))
        return std::nullopt;
    return std::get<float>(it->second);
}

inline std::optional<std::int32_t> IntAt(const std::map<std::string, Value>& rows, const std::string& key)
{
    const auto it = rows.find(key);
    if (it == rows.end() || !std::holds_alternative<std::int32_t>(it->second))
        return std::nullopt;
    return std::get<std::int32_t>(it->second);
}

inline std::string Describe(const std::map<std::string, Value>& rows)
{
    std::ostringstream out;
    for (const auto& [key, value] : rows) {
        out << ' ' << key << '=';
        std::visit([&](const auto& v) { out << v; }, value);
    }
    return out.str();
}

// Runs the game on `scriptPath` `runs` times, `atOnce` games at a time, each on its own copy
// of `saved` in dir/run<n> and killed a moment drawn evenly from 0 to `endAt` seconds after
// the start line (a generator seeded with `seed`); `check(run, index)` then reads each store
// back. A game that ends before its moment must end well; how many did is returned. Stops
// after the first batch with a failure.
template <typename Check>
int KillAtRandomMoments(const fs::path& dir, const fs::path& scriptPath, const Rows& saved, const std::string& startLine,
                        double endAt, int runs, int atOnce, std::uint32_t seed, Check check,
                        const std::vector<std::string>& extra = {})
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> moment(0.0, endAt);
    int ranToTheEnd = 0;
    for (int batch = 0; batch < runs / atOnce; ++batch) {
        std::vector<double> delays;
        std::vector<KilledRun> results(static_cast<std::size_t>(atOnce));
        std::vector<std::thread> games;
        for (int i = 0; i < atOnce; ++i) {
            delays.push_back(moment(random));
            const fs::path data = dir / ("run" + std::to_string(batch * atOnce + i));
            PrepareStore(data, saved);
            games.emplace_back([&results, i, &scriptPath, &startLine, &extra, data, delay = delays.back()] {
                results[static_cast<std::size_t>(i)] = RunGame(scriptPath, data, delay, startLine, extra);
            });
        }
        for (std::thread& game : games)
            game.join();
        for (int i = 0; i < atOnce; ++i) {
            const int index = batch * atOnce + i;
            SCOPED_TRACE("run " + std::to_string(index) + ", killed " + std::to_string(delays[static_cast<std::size_t>(i)]) +
                         " s after the start");
            const KilledRun& run = results[static_cast<std::size_t>(i)];
            const bool killed = Killed(run);
            EXPECT_TRUE(killed || (WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0)) << "status " << run.status;
            if (!killed)
                ++ranToTheEnd;
            check(run, index);
        }
        if (::testing::Test::HasFailure())
            break;
    }
    return ranToTheEnd;
}

} // namespace KillHarness
