#pragma once
// The developer operations of one runtime, by name (see DevCommands, the facade that game
// code and scripts use). Owned by the Runtime, so the operations a scene registered go with
// the runtime that ran it and a later runtime starts with none.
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

class DevCommandTable {
public:
    using Operation = std::function<DevCommandResult(const std::vector<std::string>& args)>;

    void Register(const std::string& name, std::string help, Operation operation);
    void Unregister(const std::string& name);
    DevCommandResult Call(const std::string& name, const std::vector<std::string>& args) const;
    bool Has(const std::string& name) const;
    // "name: help" lines, sorted by name.
    std::vector<std::string> List() const;

private:
    struct Entry {
        std::string help;
        Operation operation;
    };
    std::map<std::string, Entry> m_Entries;
};

} // namespace Engine
