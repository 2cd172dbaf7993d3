#pragma once
// What the game asks of the application: its version, the platform it runs on, whether
// this is a development build, reloading a scene, quitting, and opening a web link.
#include <string>
#include <string_view>

namespace Engine {

enum class RuntimePlatform { LinuxPlayer, IPhonePlayer };

class Application {
public:
    static std::string version();
    static RuntimePlatform platform();
    static bool isDevelopmentBuild();
    // Makes this process a player build whatever it was compiled as: the player program
    // that development builds ship beside the developer one (shatterfield-player) calls it
    // first thing, so tests can play the game exactly as a player gets it.
    static void ForcePlayerBuild();
    // Reloads the named scene at the end of the current frame.
    static void LoadScene(const std::string& name);
    // Asks the backend to stop after this frame (quit hooks run then).
    static void Quit();
    // The folder that holds the preference store and the log (empty when in memory).
    static std::string dataPath();
    // The folder of the running program's executable (empty when it cannot be found).
    static std::string executableFolder();
    // Whether `url` is an http(s) address with no space or control character in it: the
    // only kind of link OpenURL opens.
    static bool IsWebLink(std::string_view url);
    // Opens an http(s) link in the desktop's browser. Anything else is refused and logged.
    // Returns whether the opener was started.
    static bool OpenURL(const std::string& url);
};

} // namespace Engine
