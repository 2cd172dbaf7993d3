/*
 * Forwards each call to the table of the current runtime, looked up afresh every time, so nothing
 * is kept here between runtimes. Without a runtime, Register relies on Require, while the others
 * do nothing or return a negative or empty answer.
 */
#include "DevCommands.h"

#include "Runtime.h"

namespace Engine {

void DevCommands::Register(const std::string& name, std::string help, Operation operation)
{
    Runtime::Require("a developer operation").devCommands().Register(name, std::move(help), std::move(operation));
}

void DevCommands::Unregister(const std::string& name)
{
    if (Runtime* runtime = Runtime::Current())
        runtime->devCommands().Unregister(name);
}

bool DevCommands::Has(const std::string& name)
{
    const Runtime* runtime = Runtime::Current();
    return runtime != nullptr && runtime->devCommands().Has(name);
}

DevCommandResult DevCommands::Call(const std::string& name, const std::vector<std::string>& args)
{
    const Runtime* runtime = Runtime::Current();
    if (runtime == nullptr)
        return DevCommandResult::Fail("no game is running to call " + name + " on");
    // An unknown name fails inside the table, with a message different from the one for no
    // runtime.
    return runtime->devCommands().Call(name, args);
}

std::vector<std::string> DevCommands::List()
{
    const Runtime* runtime = Runtime::Current();
    return runtime != nullptr ? runtime->devCommands().List() : std::vector<std::string>{};
}

} // namespace Engine
