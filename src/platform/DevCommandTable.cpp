/*
 * Keeps operations in a map by name and runs them on request. Registering a name again replaces
 * its help and operation, so a rebuilt scene can register over its old entries; unregistering an
 * unknown name does nothing.
 */
#include "DevCommandTable.h"

namespace Engine {

void DevCommandTable::Register(const std::string& name, std::string help, Operation operation)
{
    m_Entries[name] = Entry{std::move(help), std::move(operation)};
}

void DevCommandTable::Unregister(const std::string& name) { m_Entries.erase(name); }

bool DevCommandTable::Has(const std::string& name) const { return m_Entries.count(name) != 0; }

DevCommandResult DevCommandTable::Call(const std::string& name, const std::vector<std::string>& args) const
{
    auto it = m_Entries.find(name);
    if (it == m_Entries.end())
        return DevCommandResult::Fail("no operation is registered under the name " + name);
    // The callable runs in place inside the map, so an operation must not unregister or replace
    // its own name while it runs.
    return it->second.operation(args);
}

std::vector<std::string> DevCommandTable::List() const
{
    std::vector<std::string> lines;
    // The map iterates in key order, which gives the sorted list.
    for (const auto& [name, entry] : m_Entries)
        lines.push_back(name + ": " + entry.help);
    return lines;
}

} // namespace Engine
