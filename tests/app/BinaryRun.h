#pragma once
// Running the real binary from the end-to-end tests: a command line in, the exit code,
// stdout and stderr out; and a temporary folder that is removed with the test.
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace BinaryRun {

struct Result {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs a shell command line (its words already quoted by the test).
// The lines of a program's output, without their line breaks.
inline std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

inline Result RunCommand(const std::string& commandLine)
{
    namespace fs = std::filesystem;
    const fs::path errFile = fs::temp_directory_path() / ("sf-e2e-err-" + std::to_string(::getpid()));
    const std::string command = commandLine + " 2>'" + errFile.string() + "'";
    Result r;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr)
        return r;
    std::array<char, 4096> buffer{};
    std::size_t n = 0;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        r.out.append(buffer.data(), n);
    const int status = pclose(pipe);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(errFile);
    r.err.assign(std::istreambuf_iterator<char>(in), {});
    fs::remove(errFile);
    return r;
}

// Runs the binary with the given arguments (each already shell-quoted by the test).
inline Result Run(const std::string& args, const std::string& env = {})
{
    return RunCommand(env + " '" + std::string(SHATTERFIELD_BINARY) + "' " + args);
}

// The same with the player's program: the game as a player gets it, without the developer
// panel and the developer operations, even in a development build.
inline Result RunPlayer(const std::string& args, const std::string& env = {})
{
    return RunCommand(env + " '" + std::string(SHATTERFIELD_PLAYER_BINARY) + "' " + args);
}

// The shipped tutorial's phases: "T" at this count is a finished tutorial.
inline constexpr int c_TutorialPhases = 9;

// Prepares the store in `dataDir` as a player who has finished the tutorial leaves it (a
// first run of the player's program that saves "T" and plays one frame), for the runs
// whose premise is a game past the tutorial. `more` adds other `pref set` lines.
inline Result SeedFinishedTutorial(const std::filesystem::path& dataDir, const std::string& more = {})
{
    std::filesystem::create_directories(dataDir);
    const std::filesystem::path script = dataDir.parent_path() / (dataDir.filename().string() + "-tutorial.script");
    std::ofstream(script) << "pref set T int " << c_TutorialPhases << "\n" << more << "frames 1\n";
    return RunPlayer("script '" + script.string() + "' --data-dir '" + dataDir.string() + "'");
}

struct TempDir {
    std::filesystem::path path;
    TempDir()
    {
        path = std::filesystem::temp_directory_path() /
               ("sf-e2e-" + std::to_string(::getpid()) + "-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~TempDir() { std::filesystem::remove_all(path); }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
};

} // namespace BinaryRun
