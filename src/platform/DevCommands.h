#pragma once
// Named operations of the developer panel that scripts (and the panel) can call by name:
// `call NAME ARGS...` in a script. Game code registers its operations when its scene is
// built; a reload registers them again. An operation answers with a short text (shown by
// the script runner) or fails with a message. The operations live in the current
// runtime's table (DevCommandTable); registering needs a current runtime.
#include "DevCommandTable.h"

#include <string>
#include <vector>

namespace Engine {

class DevCommands {
public:
    using Operation = DevCommandTable::Operation;

    static void Register(const std::string& name, std::string help, Operation operation);
    static void Unregister(const std::string& name);
    static DevCommandResult Call(const std::string& name, const std::vector<std::string>& args);
    static bool Has(const std::string& name);
    // "name: help" lines, sorted by name.
    static std::vector<std::string> List();
};

} // namespace Engine
