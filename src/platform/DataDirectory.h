#pragma once
// Finds the folder for the player's store and log: the --data-dir option, else the
// SHATTERFIELD_DATA_DIR variable, else $XDG_DATA_HOME/shatterfield, else
// ~/.local/share/shatterfield. Names the files the game keeps there.
#include <optional>
#include <string>

namespace Engine {

class DataDirectory {
public:
    static constexpr const char* EnvironmentVariable = "SHATTERFIELD_DATA_DIR";
    static constexpr const char* StoreFileName = "prefs.sqlite";
    static constexpr const char* LogFileName = "shatterfield.log";
    // Locked by the running game (see DataDirectoryLock).
    static constexpr const char* LockFileName = "shatterfield.lock";

    static std::string Resolve(const std::optional<std::string>& commandLine);
};

} // namespace Engine
