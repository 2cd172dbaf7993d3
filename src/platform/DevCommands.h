#pragma once
// Named operations of the developer panel that scripts (and the panel) can call by name:
// `call NAME ARGS...` in a script. Game code registers its operations when its scene is
// built; a reload registers them again. An operation answers with a short text (shown by
// the script runner) or fails with a message.
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Engine {

struct DevCommandResult {
    bool ok = true;
    std::string text;
    static DevCommandResult Ok(std::string text = {}) { return {true, std::move(text)}; }
    static DevCommandResult Fail(std::string text) { return {false, std::move(text)}; }
};

class DevCommands {
public:
    using Operation = std::function<DevCommandResult(const std::vector<std::string>& args)>;

    static void Register(const std::string& name, std::string help, Operation operation);
    static void Unregister(const std::string& name);
    static DevCommandResult Call(const std::string& name, const std::vector<std::string>& args);
    static bool Has(const std::string& name);
    // "name: help" lines, sorted by name.
    static std::vector<std::string> List();

private:
    struct Entry {
        std::string help;
        Operation operation;
    };
    static std::map<std::string, Entry>& Table();
};

} // namespace Engine
