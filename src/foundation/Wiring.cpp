/*
 * Walks the scene's object tree depth first from its roots, lets each IWired component report its
 * null references into one shared list, and throws only at the end, so that a single error names
 * them all.
 */
#include "foundation/Wiring.h"

#include "foundation/IWired.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"

namespace {
void Collect(const Engine::GameObject& object, Wiring& wiring)
{
    for (const auto& component : object.components())
        if (const auto* wired = dynamic_cast<const IWired*>(component.get()))
            wired->CheckWiring(wiring);
    for (const Engine::Transform* child : object.transform().children())
        Collect(child->gameObject(), wiring);
}
} // namespace

void Wiring::Require(const char* manager, const char* field, const void* reference)
{
    if (reference == nullptr)
        m_Missing.push_back(std::string(manager) + "." + field);
}

std::string Wiring::Describe() const
{
    std::string text;
    // The text built so far doubles as the first-item test: the separator is left out only while
    // nothing has been written.
    for (const std::string& missing : m_Missing)
        text += (text.empty() ? "" : ", ") + missing;
    return text;
}

void Wiring::CheckScene(const Engine::Scene& scene)
{
    Wiring wiring;
    for (const Engine::GameObject* root : scene.RootObjects())
        Collect(*root, wiring);
    if (!wiring.complete())
        throw WiringError("the scene " + scene.name() + " is not wired: " + wiring.Describe());
}
