#include "Application.h"

#include "Log.h"
#include "Runtime.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <filesystem>
#include <string_view>
#include <thread>

extern char** environ;

namespace Engine {

std::string Application::version() { return SHATTERFIELD_VERSION; }

RuntimePlatform Application::platform() { return RuntimePlatform::LinuxPlayer; }

namespace {
// A property of the program, not of a runtime: set once before anything runs.
bool s_ForcedPlayerBuild = false;
} // namespace

bool Application::isDevelopmentBuild() { return SHATTERFIELD_DEVELOPMENT != 0 && !s_ForcedPlayerBuild; }

void Application::ForcePlayerBuild() { s_ForcedPlayerBuild = true; }

void Application::LoadScene(const std::string& name)
{
    if (Runtime* runtime = Runtime::Current())
        runtime->RequestSceneLoad(name);
}

void Application::Quit()
{
    if (Runtime* runtime = Runtime::Current())
        runtime->RequestQuit();
}

std::string Application::dataPath()
{
    Runtime* runtime = Runtime::Current();
    return runtime != nullptr && runtime->options().dataDir ? *runtime->options().dataDir : std::string{};
}

std::string Application::executableFolder()
{
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string{} : executable.parent_path().string();
}

bool Application::IsWebLink(std::string_view url)
{
    auto startsWith = [&](std::string_view prefix) {
        if (url.size() <= prefix.size())
            return false;
        for (std::size_t i = 0; i < prefix.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(url[i])) != prefix[i])
                return false;
        return true;
    };
    if (!startsWith("https://") && !startsWith("http://"))
        return false;
    // No control characters or spaces: the link is passed on as one argument.
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f)
            return false;
    return true;
}

bool Application::OpenURL(const std::string& url)
{
    if (!IsWebLink(url)) {
        Debug::LogError("refused to open a link that is not an http(s) address: " + url);
        return false;
    }
    // The opener gets the link as its single argument; no shell ever sees it.
    char opener[] = "xdg-open";
    std::string link = url;
    char* argv[] = {opener, link.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, opener, nullptr, nullptr, argv, environ) != 0) {
        Debug::LogError("could not start xdg-open to open " + url);
        return false;
    }
    // xdg-open hands the link to the browser and returns; reap it away from the frame.
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
    return true;
}

} // namespace Engine
