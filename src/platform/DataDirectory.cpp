/*
 * Takes the data folder from the first source with a usable value; it only builds the path and
 * creates nothing.
 */
#include "DataDirectory.h"

#include <cstdlib>

namespace Engine {

std::string DataDirectory::Resolve(const std::optional<std::string>& commandLine)
{
    if (commandLine && !commandLine->empty())
        return *commandLine;
    if (const char* env = std::getenv(EnvironmentVariable); env != nullptr && *env != '\0')
        return env;
    // Only an absolute path counts: a value such as "data" falls through to HOME.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg == '/')
        return std::string(xdg) + "/shatterfield";
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0')
        return std::string(home) + "/.local/share/shatterfield";
    // Relative to the working directory, when no source gave a value.
    return ".shatterfield";
}

} // namespace Engine
