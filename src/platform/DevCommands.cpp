#include "DevCommands.h"

namespace Engine {

std::map<std::string, DevCommands::Entry>& DevCommands::Table()
{
    static std::map<std::string, Entry> table;
    return table;
}

void DevCommands::Register(const std::string& name, std::string help, Operation operation)
{
    Table()[name] = Entry{std::move(help), std::move(operation)};
}

void DevCommands::Unregister(const std::string& name) { Table().erase(name); }

bool DevCommands::Has(const std::string& name) { return Table().count(name) != 0; }

DevCommandResult DevCommands::Call(const std::string& name, const std::vector<std::string>& args)
{
    auto it = Table().find(name);
    if (it == Table().end())
        return DevCommandResult::Fail("no operation is registered under the name " + name);
    return it->second.operation(args);
}

std::vector<std::string> DevCommands::List()
{
    std::vector<std::string> lines;
    for (const auto& [name, entry] : Table())
        lines.push_back(name + ": " + entry.help);
    return lines;
}

} // namespace Engine
